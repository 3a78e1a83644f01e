#pragma once
// A private X server for end-to-end tests, and the few queries the tests make
// of it: windows by name, their shape, their state, the screen's pixels.
#include "tests/support/ChildProcess.h"

#include <X11/Xlib.h>
#include <sys/types.h>

#include <cstdint>

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct ShapeRect {
    int x, y, width, height;
};

// A running Xvfb on a display of its own, with a connection to it.
class XSession {
public:
    // Starts Xvfb with the given screen size; with a window manager when asked.
    // With two screens of that size, the session is the second one's: its
    // display name, the connection's default screen and the window manager;
    // the first is there for the pointer to go to.
    enum class WindowManager { Absent, Openbox };
    enum class Screens { One, Two };
    explicit XSession(WindowManager wm = WindowManager::Absent, int width = 1024, int height = 768,
                      Screens screens = Screens::One);
    // Starts Weston (headless, pixman, its debug protocol on for screenshots)
    // on a private Wayland socket with a desktop of one colour (0xRRGGBB);
    // the session's X server is Weston's XWayland. Its headless back-end has
    // no seat: moving the pointer crashes that XWayland, so tests there use
    // keys only.
    struct OnWeston {
        std::uint32_t Desktop;
        int Width = 800, Height = 600;
    };
    explicit XSession(const OnWeston& Weston);
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    const std::string& DisplayName() const { return FDisplayName; }
    ::Display* Connection() const { return FDisplay; }
    // The Xvfb process, for measuring what the server spends on a client.
    pid_t ServerPid() const { return FServer; }
    // Starts openbox on the running server (waits until it has settled) or
    // stops it again, so one server can be measured with and without it.
    void StartWindowManager();
    void StopWindowManager();
    // Sends the window manager this signal (SIGKILL: as a crash would) and
    // returns once the server has let it go: its screen's WM_Sn selection
    // has no owner, so what the windows' owners hear of it is on its way.
    // False when that did not come in time.
    bool KillWindowManager(int signal);
    // Kills the X server outright, as a crash would; the test's own
    // connection is closed first, so only the program sees it break.
    void KillServer();
    // Starts a compositing manager (picom) on the running Xvfb, or stops it;
    // each returns once the screen's _NET_WM_CM_Sn selection is owned, or
    // free again, false when that did not come in time.
    bool StartCompositingManager();
    bool StopCompositingManager();
    // True when the X server is Weston's XWayland.
    bool UnderWeston() const { return !FWaylandSocket.empty(); }
    // The screen as shown, 0xRRGGBB row by row: Weston's own screenshot,
    // which alone holds what the compositor drew.
    std::vector<std::uint32_t> WestonScreen(int& Width, int& Height);

    // The window manager's process, -1 when none runs.
    pid_t WindowManagerPid() const { return FWindowManager; }

    // Waits until a top-level window with this title is mapped; 0 if none came.
    Window WaitForWindow(const std::string& title, std::chrono::milliseconds timeout);
    // Every mapped window with this title, in no particular order.
    std::vector<Window> MappedWindows(const std::string& title);
    // Where the window (or the frame a window manager put it in) stands among
    // the screen's top-level windows, 0 the bottom; -1 if it is gone.
    int StackingIndex(Window window);
    // Position of the window's top-left corner on the screen.
    std::pair<int, int> Position(Window window);
    // Bounding shape in window coordinates, as the X server holds it.
    std::vector<ShapeRect> BoundingShape(Window window);
    // Atom names in _NET_WM_STATE.
    std::vector<std::string> WindowState(Window window);
    // One screen pixel as 0xRRGGBB.
    std::uint32_t ScreenPixel(int x, int y);
    // Saves the whole screen as a PNG (through ImageMagick's import, or
    // Weston's screenshooter).
    void SaveScreenshot(const std::string& path);

private:
    pid_t FServer = -1;
    pid_t FWindowManager = -1;
    pid_t FCompositingManager = -1;
    std::string FDisplayName;
    // Weston's: its socket, and the runtime folder it and its clients share.
    std::string FWaylandSocket;
    std::string FRuntimeDir;
    ::Display* FDisplay = nullptr;
};

// Waits until the keyboard focus is in the window or one of its children
// (keys typed before that go elsewhere); false if it did not come in time.
bool WaitForFocus(XSession& Session, Window Target, std::chrono::milliseconds Timeout);
// A window's property of type WINDOW (such as _NET_ACTIVE_WINDOW on the
// root); nothing when it has none.
std::optional<Window> WindowProperty(XSession& Session, Window Target, const char* Name);
// Mapped and viewable now.
bool IsMapped(XSession& Session, Window Target);
// The window's _NET_WM_NAME, else its WM_NAME; empty when it has neither.
std::string WindowTitle(::Display* Connection, Window Target);

// Runs a shell command with DISPLAY set; returns its exit status.
int RunWithDisplay(const XSession& session, const std::string& command);

// Pixels covered by a list of shape rectangles, as "x,y" keys, so shapes
// compare independently of how the server banded them.
std::vector<std::pair<int, int>> PixelsOf(const std::vector<ShapeRect>& rects);
