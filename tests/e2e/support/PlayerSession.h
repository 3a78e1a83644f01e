#pragma once
// The real program on a private X server, and what the tests compare it with:
// the stored frames' outlines and pictures, read straight from assets/.
#include "tests/e2e/support/XSession.h"

#include <array>
#include <map>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace std::chrono_literals;

using PixelSet = std::vector<std::pair<int, int>>; // sorted (x, y)

// The sixteen frames as stored: outline pixels and picture colours.
class FrameArt {
public:
    static constexpr int Width = 165;
    static constexpr int Height = 231;

    static const FrameArt& Get();
    // Frame 1..16.
    const PixelSet& Outline(int frame) const { return FOutlines[std::size_t(frame - 1)]; }
    // The stored block's rectangles, as the program hands them to the server.
    const std::vector<ShapeRect>& Rects(int frame) const { return FRects[std::size_t(frame - 1)]; }
    std::uint32_t Colour(int frame, int x, int y) const;
    bool InOutline(int frame, int x, int y) const;
    // Every frame whose outline is exactly these pixels (two share an outline
    // in the back and front views); empty when none is.
    std::set<int> FramesWithOutline(const PixelSet& pixels) const;

private:
    FrameArt();
    std::array<PixelSet, 16> FOutlines;
    std::array<std::vector<ShapeRect>, 16> FRects;
    std::array<std::vector<std::uint32_t>, 16> FPictures; // row-major, top row first
};

// A rectangle of the screen as 0xRRGGBB, clipped to the screen.
struct ScreenArea {
    int left = 0, top = 0, width = 0, height = 0;
    std::vector<std::uint32_t> pixels;
    bool Contains(int x, int y) const { return x >= left && y >= top && x < left + width && y < top + height; }
    std::uint32_t At(int x, int y) const { return pixels[std::size_t((y - top) * width + (x - left))]; }
};
ScreenArea GrabScreen(XSession& session, int left, int top, int width, int height);

// The window's box on screen against a frame: the frame's picture inside its
// outline and the desktop colour everywhere else in the box. Only the part
// of the box that lies on the screen is compared. At a scale of 2 or more
// the box is that many times larger, each picture pixel a square.
struct PictureCheck {
    int compared = 0;
    int mismatches = 0;
    std::string firstMismatches; // "(x, y) shows 0x... not 0x..." for a few
};
PictureCheck CompareWithFrame(XSession& session, int windowX, int windowY, int frame, std::uint32_t desktop,
                              int scale = 1);
// Repeats the comparison until it matches (painting lags the shape a little).
PictureCheck WaitForFrameOnScreen(XSession& session, int windowX, int windowY, int frame, std::uint32_t desktop,
                                  std::chrono::milliseconds timeout, int scale = 1);

// Paints the desktop in one colour, so that whatever the window leaves
// uncovered is recognisable in a screenshot.
void SetRootColour(XSession& session, std::uint32_t rgb);

// The top-level window under the pointer at this screen point (None for the
// desktop itself); the X server decides it from the windows' shapes.
Window WindowUnderPointer(XSession& session, int x, int y);

// A plain application window over the top-left 400 x 400 of the screen,
// raised and given the focus as a window manager does for a user's click;
// 0 if it did not appear.
Window OpenCoveringWindow(XSession& session, std::uint32_t colour);

// Waits until the cover has been activated (by the window manager, when one
// runs) and the character stands above it; false if it did not in time.
bool WaitForCoverSettled(XSession& session, Window character, Window cover, std::chrono::milliseconds timeout);

// Opens a covering window (as OpenCoveringWindow) and checks that the
// character ends up above it, its frame 1 whole on screen over the cover;
// saves a screenshot there. Failure is empty when all of it held.
struct CoverCheck {
    std::string failure;
    std::pair<int, int> position;
};
CoverCheck CoverTheCharacter(XSession& session, Window character, const std::string& screenshotPath);

// Asks the window to close, as a window manager's close button does.
void RequestClose(XSession& session, Window window);

// Waits for a mapped popup menu window; 0 if none came.
Window WaitForPopupMenu(XSession& session, std::chrono::milliseconds timeout);

// Waits until no popup menu is mapped; false if one stayed.
bool WaitForPopupMenuClosed(XSession& session, std::chrono::milliseconds timeout);

// Waits until the window's picture on screen is painted (not one colour)
// and two looks in a row find it unchanged; false if it never settled.
bool WaitForSteadyPicture(XSession& session, Window window, std::chrono::milliseconds timeout);

// Whether the pointer is over this top-level window, or the frame a window
// manager put it in (its shape decides).
bool PointerOn(XSession& session, Window window);

// Presses Return until the file dialog closes (the name field's completion
// list may take the first), at most three times.
void AcceptWithReturn(XSession& session, Window dialog);

// The character window once mapped: the one of the frame box's size, as
// untitled windows of the program (a completion list) carry its name too.
Window WaitForCharacterWindow(XSession& session, std::chrono::milliseconds timeout);

// The window's state as one sample: where it is and which frames its
// outline matches. Read under a server grab so both belong to one moment.
struct WindowSample {
    std::chrono::steady_clock::time_point when;
    int x = 0, y = 0;
    std::set<int> frames;
};
WindowSample SampleWindow(XSession& session, Window window);
// "at (20, 36) showing Rgn5", for a failure's message.
std::string Describe(const WindowSample& sample);

// zelvano-player started on the session with a private runtime folder.
class PlayerSession {
public:
    static constexpr const char* WindowTitle = "Zelvano-Player";
    static constexpr const char* DialogTitle = "ＹＥＡＨ！ホットなサウンド聴かせてくれヨっ！";

    // Extra environment reaches the program too (a sound server's address).
    // A launcher, when given, runs the program (for example setpriv, to start
    // it without the privileges the tests run with).
    explicit PlayerSession(XSession& session, const std::map<std::string, std::string>& extraEnvironment = {},
                           const std::vector<std::string>& launcher = {});
    ~PlayerSession();

    // Waits for the start dialog and cancels it with Escape, then waits for
    // the character window; false (with the reason) when either did not come.
    bool StartPastDialog(std::string& failure);
    // The same, but types this sound file's path into the dialog and accepts it.
    bool StartWithSound(const std::string& path, std::string& failure);
    // Types the path into the start dialog and accepts it, then waits for the
    // character window, but not for where the focus goes (a box may take it).
    bool StartChoosing(const std::string& path, std::string& failure);
    Window CharacterWindow() const { return FWindow; }
    ChildProcess& Process() { return *FProcess; }

    // xdotool with DISPLAY set; its exit status.
    int Xdotool(const std::string& arguments);
    // Clicks the figure, waits for the sound dialog, types the path and
    // accepts it; false when the dialog did not come or did not close. The
    // program's answer (a box, or nothing) is left to the caller to see.
    bool ChooseSound(const std::string& path, std::string& failure);
    // Waits until the file dialog is gone; false if it stayed.
    bool WaitForDialogClosed(std::chrono::milliseconds timeout);
    // The sound dialog ChooseSound last opened (0 before).
    Window LastDialog() const { return FDialog; }
    // Puts the pointer on this window-relative point of the figure and waits
    // until the window stands still under it; false if it did not.
    bool PointAt(int windowX, int windowY);
    // Right-clicks this window-relative point and waits for the menu.
    bool OpenMenuAt(int windowX, int windowY);
    // Moves down the menu to the item at this position (separators do not
    // count) and chooses it.
    void ChooseMenuItem(int index);
    // Switches to mouse control from the menu opened on this window-relative
    // point (the torso by default) and waits for the menu to close; the
    // failure, empty when it closed.
    std::string ChooseMouseControl(int windowX = 82, int windowY = 120);

private:
    // The start dialog once it has the keyboard focus, or 0 with failure set.
    Window FocusedStartDialog(std::string& failure);
    // Waits for the character window, found already, to take the focus.
    bool CharacterWindowFocused(std::string& failure);
    XSession& FSession;
    std::string FRuntimeDir;
    std::unique_ptr<ChildProcess> FProcess;
    Window FWindow = 0;
    Window FDialog = 0;
};

// A folder under the build tree for screenshots a person can look at.
std::string ArtifactPath(const std::string& name);

// A launcher for PlayerSession that appends the program's standard error to
// this file; followed by more launcher words when given.
std::vector<std::string> StandardErrorTo(const std::string& path, const std::vector<std::string>& then = {});
// The messages of the error boxes the program has shown, from its standard
// error (a box's text cannot be read back from the X server).
std::vector<std::string> ShownErrors(const std::string& standardErrorPath);

// Shell quoting for a word handed to RunWithDisplay or Xdotool.
std::string ShellQuoted(const std::string& word);

// The program's message boxes now on screen (no window manager): mapped
// top-level windows that are neither the character, the given file dialog, a
// popup nor the invisible group leader. The file dialog's own warnings carry
// its title, so the dialog is told by its window, not by its title.
std::vector<Window> MessageBoxes(XSession& session, Window character, Window dialog = 0);

// Waits until exactly the given number of message boxes show; the boxes
// then on screen (possibly more or fewer than asked when the time ran out).
std::vector<Window> WaitForMessageBoxes(XSession& session, Window character, std::size_t count,
                                        std::chrono::milliseconds timeout, Window dialog = 0);

// The program's error box on any desktop (with a window manager the
// top-level windows are its frames): a mapped window with the program's
// title that is neither the character, the invisible group leader nor a
// popup; 0 if none came.
Window WaitForErrorBox(XSession& session, Window character, std::chrono::milliseconds timeout);

// Gives the box the focus and presses its default button.
void DismissMessageBox(XSession& session, Window box);
