#pragma once
// zelvano-design show on a private X server: a stored form as a live window,
// driven with xdotool, and the event lines the tool prints
// ("NAME.EVENT Down=... state"), which are all it tells of its controls.
// GoogleTest before Xlib, whose macros (None, Bool) would break its headers.
#include <gtest/gtest.h>

#include "tests/e2e/support/PlayerSession.h"

#include <memory>
#include <string>
#include <vector>

class DesignShow {
public:
    // A spot in the form's client coordinates.
    struct Spot {
        int x, y;
    };

    explicit DesignShow(XSession::WindowManager Desktop = XSession::WindowManager::Absent) : FX(Desktop) {}
    ~DesignShow();
    DesignShow(const DesignShow&) = delete;
    DesignShow& operator=(const DesignShow&) = delete;

    // Starts the tool on the description from its folder; true once the
    // form's window, titled Title, is mapped and painted.
    bool Start(const std::string& Description, const std::string& Title);

    XSession& X() { return FX; }
    const Window& FormWindow() const { return FWindow; }
    ChildProcess& Tool() { return *FShow; }
    // The folder the tool runs with, removed afterwards; a test may put files there.
    const std::string& Folder() const { return FFolder; }

    // Runs xdotool with the arguments; false when it failed.
    bool Xdotool(const std::string& Arguments);
    // The pointer to a spot of the form, then the log settled.
    void MoveTo(Spot At);
    void ClickAt(Spot At);
    // Waits until the log grew and then stayed as it is for 250 ms, longer
    // than the shine buttons' 200 ms check of the mouse, whose enter comes
    // that much after the move.
    void SettledLog();
    // The lines printed since the last call, once Last has come (or the time is up).
    std::vector<std::string> NewLines(const std::string& Last);
    // The screen pixel at a spot of the form, 0xRRGGBB.
    std::uint32_t PixelAt(Spot At);

private:
    XSession FX;
    std::string FFolder;
    std::string FOutput;
    std::unique_ptr<ChildProcess> FShow;
    Window FWindow = 0;
    int FLeft = 0, FTop = 0;
    std::size_t FSeen = 0;
};

// The lines, one an indented line, for a failure's message.
std::string Joined(const std::vector<std::string>& Lines);
