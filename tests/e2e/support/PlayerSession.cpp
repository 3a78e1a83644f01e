/*
 * Drives the player from outside, through X requests and xdotool, and judges it by its window's
 * outline and by the pixels on the screen. PlayerSession starts the program in a folder of its
 * own; its start methods get past the first dialog and store the character window, which the
 * pointing, menu and sound methods then need. FrameArt holds the sixteen reference frames that
 * screen grabs and window samples are compared with. Nearly everything that depends on the
 * program's timing is polled through WaitFor, and failures mostly come back as text, false or a
 * zero window, so that a test can report them.
 */
#include "tests/e2e/support/PlayerSession.h"

#include "region/RgnData.h"
#include "tests/support/Waiting.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/shape.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <functional>

namespace {

// Throws if the file can't be opened. An empty file gives an empty vector, which the
// bounds-checked reads in readPicture then reject.
std::vector<std::uint8_t> readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Puts the four bytes together lowest first, whatever the host's byte order: A5 00 00 00 gives
// 165. A file cut short ends in std::out_of_range from at(), not in a read past the end.
std::uint32_t le32(const std::vector<std::uint8_t>& b, std::size_t at)
{
    return std::uint32_t(b.at(at)) | std::uint32_t(b.at(at + 1)) << 8 | std::uint32_t(b.at(at + 2)) << 16
           | std::uint32_t(b.at(at + 3)) << 24;
}

// The frames are uncompressed 8-bit bottom-up BMPs; read here directly so
// the comparison does not go through the program's own reader.
std::vector<std::uint32_t> readPicture(const std::string& path)
{
    const std::vector<std::uint8_t> b = readFile(path);
    // Offsets 10, 14, 18 and 22 of a BMP hold the start of the pixels, the size of the second
    // header, the width and the height.
    const std::uint32_t pixelsAt = le32(b, 10);
    const std::uint32_t headerSize = le32(b, 14);
    const int width = int(le32(b, 18));
    const int height = int(le32(b, 22));
    // A top-down BMP stores its height as a negative number, so it fails here as well; the row
    // flip below relies on that. Offset 28 is the bit depth and 30 the compression, 0 for none.
    if (width != FrameArt::Width || height != FrameArt::Height || b.at(28) != 8 || le32(b, 30) != 0)
        throw std::runtime_error(path + " is not a 165 x 231 8-bit picture");
    // The palette follows the 14-byte file header and the second header; with a 40-byte second
    // header it starts at 54.
    const std::size_t paletteAt = 14 + headerSize;
    // BMP rows are padded to a multiple of four bytes: 165 pixels take 168.
    const std::size_t stride = (std::size_t(width) + 3) / 4 * 4;
    std::vector<std::uint32_t> colours(std::size_t(width * height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // The bottom row comes first in the file, so y = 0 reads row 230, which is 230 * 168 =
            // 38640 bytes after the start of the pixels.
            const std::size_t index = b.at(pixelsAt + std::size_t(height - 1 - y) * stride + std::size_t(x));
            const std::size_t entry = paletteAt + 4 * index; // blue, green, red, unused
            // Packed as 0xRRGGBB, the form GrabScreen gives its pixels, so the two can be compared
            // as plain numbers.
            colours[std::size_t(y * width + x)] =
                std::uint32_t(b.at(entry + 2)) << 16 | std::uint32_t(b.at(entry + 1)) << 8 | b.at(entry);
        }
    return colours;
}

// Turns left, top, right and bottom edges into position and size, the form a window's bounding
// shape is read in. Right and bottom are exclusive: edges 10 and 15 make a width of 5.
std::vector<ShapeRect> readBlock(const std::string& path)
{
    const std::vector<std::uint8_t> block = readFile(path);
    const RgnDataContents contents = DecodeRgnData(block.data(), std::int32_t(block.size()));
    std::vector<ShapeRect> rects;
    for (const RgnRect& r : contents.rects)
        rects.push_back({r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top});
    return rects;
}

} // namespace

// The files are read at the first call and kept until the program ends. If loading throws, the
// static stays unbuilt and the next call tries again.
const FrameArt& FrameArt::Get()
{
    static const FrameArt art;
    return art;
}

// Frames are numbered from 1 in file names and in calls, but stored from 0: Rgn1 goes to slot 0
// and Rgn16 to slot 15. Outlines are kept as pixel sets because the same area can be cut into
// rectangles in several ways.
FrameArt::FrameArt()
{
    for (int i = 0; i < 16; ++i) {
        const std::string base = std::string(ZELVANO_ASSETS_DIR) + "/Rgn" + std::to_string(i + 1);
        FRects[std::size_t(i)] = readBlock(base + ".rgn");
        FOutlines[std::size_t(i)] = PixelsOf(FRects[std::size_t(i)]);
        FPictures[std::size_t(i)] = readPicture(base + ".bmp");
    }
}

// Expects a frame from 1 to 16 and a point inside the 165 x 231 picture. CompareWithFrame walks a
// larger box, so it asks InOutline first and takes a colour only for points of the outline.
std::uint32_t FrameArt::Colour(int frame, int x, int y) const
{
    return FPictures[std::size_t(frame - 1)][std::size_t(y * Width + x)];
}

bool FrameArt::InOutline(int frame, int x, int y) const
{
    // The binary search needs the outline sorted by x and then y, the order in which std::pair
    // compares.
    const PixelSet& outline = Outline(frame);
    return std::binary_search(outline.begin(), outline.end(), std::pair {x, y});
}

// Gives a set because an outline alone may not tell two frames apart. It is empty when the pixels
// match no frame exactly.
std::set<int> FrameArt::FramesWithOutline(const PixelSet& pixels) const
{
    std::set<int> frames;
    for (int frame = 1; frame <= 16; ++frame)
        if (Outline(frame) == pixels)
            frames.insert(frame);
    return frames;
}

// The area asked for is cut to the screen, so the result can start elsewhere and be smaller: left
// -10 with width 189 becomes left 0 with width 179. Callers must take the position and size from
// the returned area. Pixels are stored row by row from the top.
ScreenArea GrabScreen(XSession& session, int left, int top, int width, int height)
{
    Display* display = session.Connection();
    const int screenWidth = DisplayWidth(display, DefaultScreen(display));
    const int screenHeight = DisplayHeight(display, DefaultScreen(display));
    ScreenArea area;
    area.left = std::max(left, 0);
    area.top = std::max(top, 0);
    area.width = std::min(left + width, screenWidth) - area.left;
    area.height = std::min(top + height, screenHeight) - area.top;
    // Nothing of the area is on the screen. XGetImage would answer such a request with an X error,
    // so an empty area is returned instead.
    if (area.width <= 0 || area.height <= 0) {
        area.width = area.height = 0;
        return area;
    }
    if (session.UnderWeston()) {
        // XWayland's root holds nothing of what Weston shows.
        int shotWidth = 0, shotHeight = 0;
        const std::vector<std::uint32_t> screen = session.WestonScreen(shotWidth, shotHeight);
        area.pixels.reserve(std::size_t(area.width * area.height));
        // Weston's picture need not be as large as the X screen; places beyond its edge count as
        // 0.
        for (int y = area.top; y < area.top + area.height; ++y)
            for (int x = area.left; x < area.left + area.width; ++x)
                area.pixels.push_back(x < shotWidth && y < shotHeight ? screen[std::size_t(y * shotWidth + x)] : 0);
        return area;
    }
    XImage* image = XGetImage(display, DefaultRootWindow(display), area.left, area.top, unsigned(area.width),
                              unsigned(area.height), AllPlanes, ZPixmap);
    if (image == nullptr)
        throw std::runtime_error("XGetImage failed");
    area.pixels.reserve(std::size_t(area.width * area.height));
    // The mask leaves the 24 colour bits, without which anything in the upper byte would make
    // equal colours differ from those of FrameArt.
    for (int y = 0; y < area.height; ++y)
        for (int x = 0; x < area.width; ++x)
            area.pixels.push_back(std::uint32_t(XGetPixel(image, x, y)) & 0xFFFFFF);
    XDestroyImage(image);
    return area;
}

// Inside the frame's outline the picture's colour is expected, elsewhere in the 189 x 271 box the
// desktop's. Only the part on the screen is counted, so a box wholly outside it gives no
// mismatches but also a compared count of 0.
PictureCheck CompareWithFrame(XSession& session, int windowX, int windowY, int frame, std::uint32_t desktop, int scale)
{
    constexpr int boxWidth = 189, boxHeight = 271;
    const FrameArt& art = FrameArt::Get();
    const ScreenArea area = GrabScreen(session, windowX, windowY, boxWidth * scale, boxHeight * scale);
    PictureCheck check;
    for (int y = area.top; y < area.top + area.height; ++y)
        for (int x = area.left; x < area.left + area.width; ++x) {
            // Clipping only moves the left and top edges inward, so these offsets are never
            // negative. At scale 2 the screen columns 10 and 11 both belong to picture column 5.
            const int wx = x - windowX, wy = y - windowY;
            const int px = wx / scale, py = wy / scale;
            const std::uint32_t expected = art.InOutline(frame, px, py) ? art.Colour(frame, px, py) : desktop;
            const std::uint32_t shown = area.At(x, y);
            ++check.compared;
            if (shown == expected)
                continue;
            // Every mismatch is counted but only the first five are described, which keeps a
            // failure message short even when the whole box is wrong.
            if (++check.mismatches <= 5) {
                char line[96];
                std::snprintf(line, sizeof line, "(%d, %d) shows 0x%06X not 0x%06X; ", wx, wy, shown, expected);
                check.firstMismatches += line;
            }
        }
    return check;
}

// Returns the last comparison made, so after a timeout the caller still has the count and the
// first wrong pixels to report.
PictureCheck WaitForFrameOnScreen(XSession& session, int windowX, int windowY, int frame, std::uint32_t desktop,
                                  std::chrono::milliseconds timeout, int scale)
{
    PictureCheck check;
    WaitFor(
        [&] {
            check = CompareWithFrame(session, windowX, windowY, frame, desktop, scale);
            return check.mismatches == 0;
        },
        timeout, 20ms);
    return check;
}

void SetRootColour(XSession& session, std::uint32_t rgb)
{
    Display* display = session.Connection();
    // The 24-bit TrueColor visual of Xvfb: the pixel value is the colour.
    const Window root = DefaultRootWindow(display);
    // Setting the background doesn't repaint what is already shown; the clear after it does.
    XSetWindowBackground(display, root, rgb);
    XClearWindow(display, root);
    // A compositing manager paints the desktop from the root's picture, as
    // desktop-setting programs name it; the pixmap lives as long as the
    // test's connection.
    const Pixmap picture = XCreatePixmap(display, root, 1, 1, unsigned(DefaultDepth(display, DefaultScreen(display))));
    GC context = XCreateGC(display, picture, 0, nullptr);
    XSetForeground(display, context, rgb);
    XFillRectangle(display, picture, context, 0, 0, 1, 1);
    XFreeGC(display, context);
    // Xlib reads property data of format 32 as an array of C longs, the size of a Pixmap, so the
    // address of the id can be passed as it is.
    for (const char* name : {"_XROOTPMAP_ID", "_XSETROOT_ID"})
        XChangeProperty(display, root, XInternAtom(display, name, False), XA_PIXMAP, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(&picture), 1);
    XSync(display, False);
}

// Really moves the pointer and leaves it there. The result is a direct child of the root: under a
// window manager that may be the frame around a program's window, and it is 0 over the bare
// desktop.
Window WindowUnderPointer(XSession& session, int x, int y)
{
    Display* display = session.Connection();
    const Window root = DefaultRootWindow(display);
    XWarpPointer(display, None, root, 0, 0, 0, 0, x, y);
    XSync(display, False);
    Window rootOut, child;
    int rootX, rootY, winX, winY;
    unsigned int mask;
    XQueryPointer(display, root, &rootOut, &child, &rootX, &rootY, &winX, &winY, &mask);
    return child;
}

// Sends the message a window manager sends for its close button, so the program can run its own
// closing code instead of losing the window. With an empty event mask the event goes to the client
// that created the window.
void RequestClose(XSession& session, Window window)
{
    Display* display = session.Connection();
    XEvent event {};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XSync(display, False);
}

// Looks through the root's direct children for a visible menu and returns the first one found, or
// 0 after the timeout.
Window WaitForPopupMenu(XSession& session, std::chrono::milliseconds timeout)
{
    Display* display = session.Connection();
    Window found = 0;
    WaitFor(
        [&] {
            Window root, parent;
            Window* children = nullptr;
            unsigned int count = 0;
            if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) {
                for (unsigned int i = 0; i < count && found == 0; ++i) {
                    XWindowAttributes attributes;
                    Window owner = 0;
                    // Qt's menus are override-redirect windows transient for another; a
                    // window manager's own (openbox's 1 x 1 check window) are not.
                    if (XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable
                        && attributes.override_redirect && attributes.width > 1
                        && XGetTransientForHint(display, children[i], &owner))
                        found = children[i];
                }
                if (children != nullptr)
                    XFree(children);
            }
            return found != 0;
        },
        timeout);
    return found;
}

bool WaitForPopupMenuClosed(XSession& session, std::chrono::milliseconds timeout)
{
    // The inner wait gets no time of its own, so the outer one alone decides how long to go on
    // looking.
    return WaitFor([&] { return WaitForPopupMenu(session, 0ms) == 0; }, timeout);
}

// Succeeds when two grabs in a row are equal and show more than one colour. The first grab can't
// succeed, since there is nothing to compare it with. Position and size are read once, so the
// window must stay where it is during the wait.
bool WaitForSteadyPicture(XSession& session, Window window, std::chrono::milliseconds timeout)
{
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(session.Connection(), window, &attributes))
        return false;
    const auto [x, y] = session.Position(window);
    std::vector<std::uint32_t> before;
    return WaitFor(
        [&] {
            std::vector<std::uint32_t> now = GrabScreen(session, x, y, attributes.width, attributes.height).pixels;
            // Looks for two neighbouring pixels that differ. A window still filled with one colour
            // has none and doesn't count as painted, however steady it is.
            const bool painted = std::adjacent_find(now.begin(), now.end(), std::not_equal_to<>()) != now.end();
            const bool steady = painted && now == before;
            before = std::move(now);
            return steady;
        },
        timeout, 50ms);
}

// Finds the root's child under the pointer, then climbs from the window through its parents until
// it meets that child. It is false when another top-level window lies in between, and true over
// the window manager's border around this one.
bool PointerOn(XSession& session, Window window)
{
    Display* display = session.Connection();
    Window root, child;
    int rootX, rootY, winX, winY;
    unsigned int mask;
    if (!XQueryPointer(display, DefaultRootWindow(display), &root, &child, &rootX, &rootY, &winX, &winY, &mask)
        || child == 0)
        return false;
    // With a window manager the root's child is the frame around the window.
    for (Window w = window; w != 0 && w != root;) {
        if (w == child)
            return true;
        Window parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(display, w, &root, &parent, &children, &count))
            return false;
        // The list of children isn't needed, but Xlib allocates it with each query and the caller
        // has to free it.
        if (children != nullptr)
            XFree(children);
        w = parent;
    }
    return false;
}

WindowSample SampleWindow(XSession& session, Window window)
{
    Display* display = session.Connection();
    WindowSample sample;
    // While the server is grabbed no other client's requests are handled, so outline and position
    // belong to the same moment. Without it the window could move or change frame between the two
    // reads.
    XGrabServer(display);
    sample.when = std::chrono::steady_clock::now();
    const std::vector<ShapeRect> shape = session.BoundingShape(window);
    std::tie(sample.x, sample.y) = session.Position(window);
    XUngrabServer(display);
    // The release waits in Xlib's buffer until it is flushed. Without this the other clients would
    // stay halted during the outline comparison below.
    XFlush(display);
    sample.frames = FrameArt::Get().FramesWithOutline(PixelsOf(shape));
    return sample;
}

// The words of the launcher come before the program on the command line, so it can run under
// another command.
PlayerSession::PlayerSession(XSession& session, const std::map<std::string, std::string>& extraEnvironment,
                             const std::vector<std::string>& launcher)
    : FSession(session)
{
    char pattern[] = "/tmp/zelvano-e2e-XXXXXX";
    if (mkdtemp(pattern) == nullptr) // mode 700, as Qt wants its runtime folder
        throw std::runtime_error("mkdtemp failed");
    FRuntimeDir = pattern;
    // ZELVANO_PLAYER runs another build of the program, for comparing figures.
    const char* program = std::getenv("ZELVANO_PLAYER");
    std::map<std::string, std::string> environment = extraEnvironment;
    // Set after the extra environment is copied, so a test can't override these three.
    environment["DISPLAY"] = session.DisplayName();
    environment["XDG_RUNTIME_DIR"] = FRuntimeDir;
    environment["QT_QPA_PLATFORM"] = "xcb";
    std::vector<std::string> command = launcher;
    // An empty variable counts as unset.
    command.push_back(program != nullptr && *program != '\0' ? program : ZELVANO_PLAYER_PATH);
    FProcess = std::make_unique<ChildProcess>(command, environment);
}

// The process is dropped before its runtime folder is deleted, so the folder isn't taken from
// under it. The error code keeps remove_all from throwing for a file system error inside a
// destructor.
PlayerSession::~PlayerSession()
{
    FProcess.reset();
    std::error_code ignored;
    std::filesystem::remove_all(FRuntimeDir, ignored);
}

// Waits for the focus as well as the window, because xdotool's keys go to whatever window has the
// focus. Returns 0 and fills in the failure text if either doesn't come.
Window PlayerSession::FocusedStartDialog(std::string& failure)
{
    const Window dialog = FSession.WaitForWindow(DialogTitle, 10s);
    if (dialog == 0) {
        failure = "the start dialog did not appear";
        return 0;
    }
    if (!WaitForFocus(FSession, dialog, 3s)) {
        failure = "the start dialog did not take the keyboard focus";
        return 0;
    }
    return dialog;
}

bool PlayerSession::CharacterWindowFocused(std::string& failure)
{
    if (!WaitForFocus(FSession, FWindow, 3s)) {
        failure = "the character window did not take the keyboard focus";
        return false;
    }
    return true;
}

// Leaves the dialog with Escape, choosing no sound. On success FWindow is set and has the focus.
bool PlayerSession::StartPastDialog(std::string& failure)
{
    if (FocusedStartDialog(failure) == 0)
        return false;
    Xdotool("key Escape");
    FWindow = FSession.WaitForWindow(WindowTitle, 5s);
    if (FWindow == 0) {
        failure = "the character window did not appear after Escape";
        return false;
    }
    return CharacterWindowFocused(failure);
}

// The focus is tested only after StartChoosing succeeds, so the failure text names the first step
// that went wrong. StartChoosing alone doesn't look at the focus.
bool PlayerSession::StartWithSound(const std::string& path, std::string& failure)
{
    return StartChoosing(path, failure) && CharacterWindowFocused(failure);
}

bool PlayerSession::StartChoosing(const std::string& path, std::string& failure)
{
    const Window dialog = FocusedStartDialog(failure);
    if (dialog == 0)
        return false;
    Xdotool("type --delay 2 '" + path + "'");
    AcceptWithReturn(FSession, dialog);
    // The window comes once the sound is open; the first open in a fresh
    // home folder also builds GStreamer's registry, slow on a loaded machine.
    FWindow = WaitForCharacterWindow(FSession, 15s);
    if (FWindow == 0) {
        failure = "the character window did not appear after the sound was chosen";
        return false;
    }
    return true;
}

// Presses Return up to three times, waiting up to 1.5 seconds after each for the dialog to go. The
// test before each press keeps a spare Return from reaching the next window. Nothing is returned,
// so callers must check for themselves whether the dialog closed.
void AcceptWithReturn(XSession& session, Window dialog)
{
    // The name field's completion list may take the first Return.
    for (int attempt = 0; attempt < 3 && IsMapped(session, dialog); ++attempt) {
        RunWithDisplay(session, "xdotool key Return");
        WaitFor([&] { return !IsMapped(session, dialog); }, 1500ms, 20ms);
    }
}

// The title isn't enough, since WaitForErrorBox looks for its boxes under the same one; the size
// of 189 x 271 tells the character's window apart.
Window WaitForCharacterWindow(XSession& session, std::chrono::milliseconds timeout)
{
    Window found = 0;
    WaitFor(
        [&] {
            for (const Window window : session.MappedWindows(PlayerSession::WindowTitle)) {
                XWindowAttributes attributes;
                if (XGetWindowAttributes(session.Connection(), window, &attributes) && attributes.width == 189
                    && attributes.height == 271)
                    found = window;
            }
            return found != 0;
        },
        timeout, 20ms);
    return found;
}

int PlayerSession::Xdotool(const std::string& arguments)
{
    return RunWithDisplay(FSession, "xdotool " + arguments);
}

// The result of PointAt isn't used: whether a menu appears decides.
bool PlayerSession::OpenMenuAt(int windowX, int windowY)
{
    PointAt(windowX, windowY);
    Xdotool("click 3");
    return WaitForPopupMenu(FSession, 3s) != 0;
}

bool PlayerSession::PointAt(int windowX, int windowY)
{
    // A window that follows the mouse stops once the cursor is in its dead
    // box; a step already under way moves it less than the box's margin
    // around a point of the torso, so the pointer stays on the figure.
    return WaitFor(
        [&] {
            // Each round reads the position anew, since the window may be moving. With the window
            // at (300, 200), the point (82, 120) puts the pointer at (382, 320). The round counts
            // only if the window is still there afterwards and under the pointer.
            const auto [x, y] = FSession.Position(FWindow);
            // Without --screen, xdotool moves the pointer on the first screen.
            Xdotool("mousemove --screen " + std::to_string(DefaultScreen(FSession.Connection())) + " "
                    + std::to_string(x + windowX) + " " + std::to_string(y + windowY));
            return FSession.Position(FWindow) == std::pair(x, y) && PointerOn(FSession, FWindow);
        },
        5s, 20ms);
}

// The index counts from 0 and the first Down selects the first item, so one more Down than the
// index is sent: index 2 gives Down Down Down Return.
void PlayerSession::ChooseMenuItem(int index)
{
    std::string keys;
    for (int i = 0; i <= index; ++i)
        keys += " Down";
    Xdotool("key" + keys + " Return");
}

// Returns an empty string on success and the reason otherwise. It waits for the menu to close so
// that the next click or key doesn't land in it.
std::string PlayerSession::ChooseMouseControl(int windowX, int windowY)
{
    constexpr int kMouseItem = 2;
    if (!OpenMenuAt(windowX, windowY))
        return "no menu";
    ChooseMenuItem(kMouseItem);
    return WaitForPopupMenuClosed(FSession, std::chrono::seconds(5)) ? "" : "the menu stayed";
}

// Creates the folder if needed, but not the file.
std::string ArtifactPath(const std::string& name)
{
    std::filesystem::create_directories(ZELVANO_E2E_ARTIFACTS);
    return std::string(ZELVANO_E2E_ARTIFACTS) + "/" + name;
}

// A plain application window over the character's place, raised and given
// the focus the way a window manager does for a user's click; 0 if it did
// not appear.
Window OpenCoveringWindow(XSession& session, std::uint32_t colour)
{
    Display* display = session.Connection();
    const Window cover = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 400, 400, 0, 0, colour);
    XSizeHints hints {};
    // Marks the position as chosen by the user, which asks a window manager to leave the window at
    // (0, 0) and not place it by its own rules.
    hints.flags = USPosition | PPosition;
    XSetWMNormalHints(display, cover, &hints);
    XStoreName(display, cover, "cover");
    XMapRaised(display, cover);
    XSync(display, False);
    if (session.WaitForWindow("cover", 3s) == 0)
        return 0;
    XEvent activate {};
    activate.xclient.type = ClientMessage;
    activate.xclient.window = cover;
    activate.xclient.message_type = XInternAtom(display, "_NET_ACTIVE_WINDOW", False);
    activate.xclient.format = 32;
    activate.xclient.data.l[0] = 2; // from a pager: no focus-stealing rules apply
    // A window manager listens on the root with these event masks, so this is how the request
    // reaches it.
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask,
               &activate);
    // With no window manager nobody acts on the message above, and this call does the raising.
    XRaiseWindow(display, cover);
    XSync(display, False);
    return cover;
}

// Waits until the character is above the cover again. Under a window manager the cover must first
// have become active: before that the character could still be on top simply because the raise
// hasn't been handled. With none running there is no active window to read, so only the stacking
// order counts.
bool WaitForCoverSettled(XSession& session, Window character, Window cover, std::chrono::milliseconds timeout)
{
    const Window root = DefaultRootWindow(session.Connection());
    const auto activated = [&] {
        return session.WindowManagerPid() <= 0 || WindowProperty(session, root, "_NET_ACTIVE_WINDOW") == cover;
    };
    return WaitFor([&] { return activated() && session.StackingIndex(character) > session.StackingIndex(cover); },
                   timeout, 20ms);
}

// Checks that the character stays on top of another window and that this window shows around its
// outline. The character must be showing frame 1, and the 400 x 400 cover must reach behind its
// whole 189 x 271 box: with the cover at (0, 0), that holds for positions up to (211, 129).
CoverCheck CoverTheCharacter(XSession& session, Window character, const std::string& screenshotPath)
{
    constexpr std::uint32_t kCover = 0x2040C0;
    const Window cover = OpenCoveringWindow(session, kCover);
    if (cover == Window(0))
        return {"the covering window did not appear", {}};
    if (!WaitForCoverSettled(session, character, cover, 3s))
        return {"the cover stayed above the character", {}};
    const auto [x, y] = session.Position(character);
    const PictureCheck check = WaitForFrameOnScreen(session, x, y, 1, kCover, 3s);
    // Taken whether or not the picture matched, so a failed test leaves something to look at.
    session.SaveScreenshot(screenshotPath);
    return {check.mismatches == 0 ? std::string() : check.firstMismatches, {x, y}};
}

// Builds a launcher for PlayerSession. The last "sh" becomes $0, so "$@" starts with the words
// that follow: those of the second launcher, then the program. exec replaces the shell, so the
// process started is the program itself, and >> keeps the errors of earlier runs in the file.
std::vector<std::string> StandardErrorTo(const std::string& path, const std::vector<std::string>& then)
{
    std::vector<std::string> launcher {"sh", "-c", "exec \"$@\" 2>>" + ShellQuoted(path), "sh"};
    launcher.insert(launcher.end(), then.begin(), then.end());
    return launcher;
}

// Keeps the lines that begin with the mark, without it; other output is ignored. A file that can't
// be opened gives an empty list, the same as no errors.
std::vector<std::string> ShownErrors(const std::string& standardErrorPath)
{
    std::ifstream in(standardErrorPath);
    std::vector<std::string> errors;
    const std::string mark = "zelvano-player: error: ";
    for (std::string line; std::getline(in, line);)
        if (line.rfind(mark, 0) == 0)
            errors.push_back(line.substr(mark.size()));
    return errors;
}

// Nothing is special to the shell within single quotes except the quote itself, so each one closes
// the string, adds an escaped quote and opens it again: it's becomes 'it'\''s'. An empty word
// becomes '' and still counts as an argument.
std::string ShellQuoted(const std::string& word)
{
    std::string quoted = "'";
    for (const char c : word)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

bool PlayerSession::WaitForDialogClosed(std::chrono::milliseconds timeout)
{
    return WaitFor([&] { return FSession.MappedWindows(DialogTitle).empty(); }, timeout, 20ms);
}

// Clicks the character to open the dialog, enters the path and accepts it. The character window
// must already be known from one of the start methods.
bool PlayerSession::ChooseSound(const std::string& path, std::string& failure)
{
    // The torso lies inside the dead box: a following character stands still there.
    PointAt(82, 120);
    Xdotool("click 1");
    const Window dialog = FSession.WaitForWindow(DialogTitle, 5s);
    FDialog = dialog;
    if (dialog == 0) {
        failure = "the sound dialog did not appear";
        return false;
    }
    if (!WaitForFocus(FSession, dialog, 3s)) {
        failure = "the sound dialog did not take the keyboard focus";
        return false;
    }
    // Typed while the folder still loads, the name's completion list would come and go under the keys.
    WaitForSteadyPicture(FSession, dialog, 5s);
    // Bytes from 0x80 up belong to characters outside ASCII. Where char is signed, such a byte is
    // negative and would pass the comparison without the cast.
    const bool ascii = std::all_of(path.begin(), path.end(), [](char c) { return (unsigned char)c < 0x80; });
    if (ascii) {
        Xdotool("type --delay 5 " + ShellQuoted(path));
    } else {
        // xdotool types characters outside the keyboard map by remapping a
        // key for each, and drops some; pasting gives the name whole.
        const std::string file = FRuntimeDir + "/typed-name.txt";
        // The unnamed stream is closed at the end of this statement, so the file is complete
        // before xclip reads it.
        std::ofstream(file, std::ios::binary) << path;
        RunWithDisplay(FSession, "xclip -selection clipboard -i " + ShellQuoted(file));
        // xclip serves the clipboard from a process of its own once it holds it.
        WaitFor(
            [&] {
                // cmp ends with 0 only when the clipboard holds exactly the bytes of the file, so
                // an older clipboard text isn't taken for the new one.
                return RunWithDisplay(FSession,
                                      "xclip -selection clipboard -o 2>/dev/null | cmp -s - " + ShellQuoted(file))
                       == 0;
            },
            3s, 20ms);
        Xdotool("key ctrl+v");
    }
    AcceptWithReturn(FSession, dialog);
    if (IsMapped(FSession, dialog)) {
        failure = "the sound dialog did not accept " + path;
        return false;
    }
    return true;
}

// Goes through the root's children without looking at titles, so it counts each visible window a
// window manager would handle, other than the two passed in. Override-redirect windows such as
// menus, and windows one pixel wide, are left out.
std::vector<Window> MessageBoxes(XSession& session, Window character, Window dialog)
{
    Display* display = session.Connection();
    XSync(display, False);
    Window root, parent;
    Window* children = nullptr;
    unsigned int count = 0;
    std::vector<Window> boxes;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
        return boxes;
    for (unsigned int i = 0; i < count; ++i) {
        const Window w = children[i];
        XWindowAttributes attributes;
        if (w == character || w == dialog || !XGetWindowAttributes(display, w, &attributes)
            || attributes.map_state != IsViewable || attributes.override_redirect || attributes.width <= 1)
            continue;
        boxes.push_back(w);
    }
    if (children != nullptr)
        XFree(children);
    return boxes;
}

// Waits for exactly this many boxes; a count of 0 waits until all are gone. After a timeout it
// returns those last seen, so the caller has to check the size.
std::vector<Window> WaitForMessageBoxes(XSession& session, Window character, std::size_t count,
                                        std::chrono::milliseconds timeout, Window dialog)
{
    std::vector<Window> boxes;
    WaitFor(
        [&] {
            boxes = MessageBoxes(session, character, dialog);
            return boxes.size() == count;
        },
        timeout, 50ms);
    return boxes;
}

// Finds the box by the title it shares with the character, whose own window is therefore left out
// by its id. Returns 0 if none appears in time.
Window WaitForErrorBox(XSession& session, Window character, std::chrono::milliseconds timeout)
{
    Window box = 0;
    WaitFor(
        [&] {
            for (const Window w : session.MappedWindows(PlayerSession::WindowTitle)) {
                XWindowAttributes attributes;
                if (w != character && session.StackingIndex(w) >= 0
                    && XGetWindowAttributes(session.Connection(), w, &attributes) && attributes.width > 1
                    && !attributes.override_redirect)
                    box = w;
            }
            return box != 0;
        },
        timeout, 50ms);
    return box;
}

void DismissMessageBox(XSession& session, Window box)
{
    const std::string w = std::to_string(box);
    // Both steps go in one xdotool call, so Return is sent only after the box has the focus. If
    // the focus never comes, timeout ends the wait after 3 seconds and no key is sent to another
    // window.
    RunWithDisplay(session, "timeout 3 xdotool windowfocus --sync " + w + " key Return");
}

// Makes text for failure messages, such as "at (300, 200) showing Rgn3 Rgn7", or "showing no
// frame" when the outline matched none.
std::string Describe(const WindowSample& sample)
{
    std::string frames;
    for (int f : sample.frames)
        frames += " Rgn" + std::to_string(f);
    return "at (" + std::to_string(sample.x) + ", " + std::to_string(sample.y) + ") showing"
           + (frames.empty() ? " no frame" : frames);
}
