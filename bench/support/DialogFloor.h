#pragma once
// The floor for start-up and idle memory, bench_dialog_floor (a Qt program
// that only shows Qt's file dialog as ours shows its start dialog), started
// on a session as PlayerSession starts ours: the same environment, a
// private runtime folder of its own.
#include "tests/e2e/support/PlayerSession.h"
#include "tests/support/Waiting.h"

#include <X11/Xlib.h>
#include <stdlib.h>

#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

class DialogFloorSession {
public:
    // The floor's dialog carries the start dialog's title.
    static constexpr const char* DialogTitle = PlayerSession::DialogTitle;

    explicit DialogFloorSession(XSession& Session, const std::map<std::string, std::string>& ExtraEnvironment = {})
        : FSession(Session)
    {
        char pattern[] = "/tmp/zelvano-floor-XXXXXX";
        if (mkdtemp(pattern) == nullptr)
            throw std::runtime_error("mkdtemp failed");
        FRuntimeDir = pattern;
        std::map<std::string, std::string> environment = ExtraEnvironment;
        environment["DISPLAY"] = Session.DisplayName();
        environment["XDG_RUNTIME_DIR"] = FRuntimeDir;
        environment["QT_QPA_PLATFORM"] = "xcb";
        FProcess = std::make_unique<ChildProcess>(std::vector<std::string> {ZELVANO_DIALOG_FLOOR}, environment);
    }

    ~DialogFloorSession()
    {
        FProcess.reset();
        std::error_code ignored;
        std::filesystem::remove_all(FRuntimeDir, ignored);
    }

    DialogFloorSession(const DialogFloorSession&) = delete;
    DialogFloorSession& operator=(const DialogFloorSession&) = delete;

    // Waits for the dialog, gives it the keyboard focus (ours takes it
    // itself; Qt alone does not without a window manager) and cancels it
    // with Escape; false (with the reason) when it did not appear or close.
    bool PastDialog(std::string& Failure)
    {
        const Window dialog = FSession.WaitForWindow(DialogTitle, std::chrono::seconds(10));
        if (dialog == 0) {
            Failure = "the floor's dialog did not appear";
            return false;
        }
        XSetInputFocus(FSession.Connection(), dialog, RevertToParent, CurrentTime);
        XSync(FSession.Connection(), False);
        if (!WaitForFocus(FSession, dialog, std::chrono::seconds(3))) {
            Failure = "the floor's dialog did not take the keyboard focus";
            return false;
        }
        RunWithDisplay(FSession, "xdotool key Escape");
        if (!WaitFor([&] { return !IsMapped(FSession, dialog); }, std::chrono::seconds(5))) {
            Failure = "the floor's dialog did not close on Escape";
            return false;
        }
        return true;
    }

    ChildProcess& Process() { return *FProcess; }

private:
    XSession& FSession;
    std::string FRuntimeDir;
    std::unique_ptr<ChildProcess> FProcess;
};
