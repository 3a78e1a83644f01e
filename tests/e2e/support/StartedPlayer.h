#pragma once
// The usual start of an end-to-end test: a private X server, with or without
// a window manager, its desktop in one colour, and the program started and
// past its start dialog (cancelled), its window found and holding the focus.
#include <gtest/gtest.h>

#include "tests/e2e/support/PlayerSession.h"

#include <map>
#include <memory>
#include <string>

// In none of the frames' pictures: what the window leaves uncovered shows it.
inline constexpr std::uint32_t kStartedDesktop = 0xFF00FF;

template <class Base = ::testing::Test>
class StartedPlayer : public Base {
protected:
    explicit StartedPlayer(XSession::WindowManager Manager = XSession::WindowManager::Absent) : FX(Manager) {}

    void SetUp() override
    {
        SetRootColour(FX, kStartedDesktop);
        BeforeStart();
        FPlayer = std::make_unique<PlayerSession>(FX, FEnvironment);
        std::string failure;
        ASSERT_TRUE(FPlayer->StartPastDialog(failure)) << failure;
        FWindow = FPlayer->CharacterWindow();
    }

    // What a test wants done on the desktop before the program starts.
    virtual void BeforeStart() {}

    XSession FX;
    // More environment for the program (the window path it takes).
    std::map<std::string, std::string> FEnvironment;
    std::unique_ptr<PlayerSession> FPlayer;
    Window FWindow = 0;
};
