#pragma once
// The two desktops end-to-end tests run on, as rows named after them: with
// no window manager and with openbox.
#include "tests/e2e/support/XSession.h"

#include <ostream>

struct DesktopCase {
    const char* Name;
    XSession::WindowManager Manager;
};

inline constexpr DesktopCase kDesktops[] = {{"NoWindowManager", XSession::WindowManager::Absent},
                                            {"Openbox", XSession::WindowManager::Openbox}};

inline void PrintTo(const DesktopCase& c, std::ostream* os)
{
    *os << c.Name;
}
