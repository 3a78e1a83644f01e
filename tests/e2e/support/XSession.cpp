/*
 * Starts a private X server, Xvfb or the XWayland of a headless Weston, and reads back from it the
 * windows, properties, shapes, focus and pixels that tests compare. Both constructors start the
 * server as a child process, learn the display number it chose, and only then open the one
 * connection that the queries share. A window manager or compositor is a further child on the same
 * display name, counted as ready or gone by what it leaves on the X server rather than by a delay.
 * Windows may vanish between two requests, so X errors are swallowed and failed calls show up as
 * 0, false, -1 or empty results. The connection is closed before the server is stopped.
 */
#include "tests/e2e/support/XSession.h"

#include "tests/support/ChildProcess.h"
#include "tests/support/Waiting.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/shape.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

// Prefers the UTF-8 _NET_WM_NAME and falls back to the older WM_NAME when that is missing, of
// another type or empty. A window that has neither, or is already gone, gives an empty string.
std::string WindowTitle(Display* display, Window window)
{
    const Atom netWmName = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    std::string title;
    // Xlib counts the length in 32-bit units, so 1024 reads at most 4096 bytes of the title.
    if (XGetWindowProperty(display, window, netWmName, 0, 1024, False, utf8, &type, &format, &count, &after, &data)
            == Success
        && data != nullptr) {
        title.assign(reinterpret_cast<char*>(data), count);
        XFree(data);
    }
    if (title.empty()) {
        char* name = nullptr;
        if (XFetchName(display, window, &name) && name != nullptr) {
            title = name;
            XFree(name);
        }
    }
    return title;
}

namespace {

// Searches depth first and stops at the first match. XQueryTree lists siblings from bottom to top,
// so of two matching siblings the lower one is returned. A parent that has vanished simply gives
// 0, and the search goes on with its siblings.
Window findMapped(Display* display, Window parent, const std::string& title)
{
    Window root, parentOut;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, parent, &root, &parentOut, &children, &count))
        return 0;
    Window found = 0;
    for (unsigned int i = 0; i < count && found == 0; ++i) {
        XWindowAttributes attributes;
        // IsViewable also requires every ancestor to be mapped, so a mapped window inside an
        // unmapped frame does not count.
        if (XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable
            && WindowTitle(display, children[i]) == title)
            found = children[i];
        else
            found = findMapped(display, children[i], title);
    }
    if (children != nullptr)
        XFree(children);
    return found;
}

// Unlike findMapped, this also descends into windows that match. A window manager's frame and the
// client inside it are therefore both listed when they carry the same title, the outer one first.
void collectMapped(Display* display, Window parent, const std::string& title, std::vector<Window>& found)
{
    Window root, parentOut;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, parent, &root, &parentOut, &children, &count))
        return;
    for (unsigned int i = 0; i < count; ++i) {
        XWindowAttributes attributes;
        if (XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable
            && WindowTitle(display, children[i]) == title)
            found.push_back(children[i]);
        collectMapped(display, children[i], title, found);
    }
    if (children != nullptr)
        XFree(children);
}

} // namespace

// Reads a property that holds a single window id. The result is empty when the property is
// missing, is not of type WINDOW, or the target is gone.
std::optional<Window> WindowProperty(XSession& Session, Window Target, const char* Name)
{
    Display* display = Session.Connection();
    const Atom property = XInternAtom(display, Name, False);
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    std::optional<Window> value;
    if (XGetWindowProperty(display, Target, property, 0, 1, False, XA_WINDOW, &type, &format, &count, &after, &data)
            == Success
        && data != nullptr) {
        // Xlib delivers format 32 items as longs, even where a long has 64 bits. Window is an
        // unsigned long too, so the cast reads exactly one item.
        if (count == 1 && format == 32)
            value = *reinterpret_cast<const Window*>(data);
        XFree(data);
    }
    return value;
}

namespace {

// Windows come and go while the tests walk the tree; Xlib's default handler
// would end the test process on the first BadWindow.
int ignoreXError(Display*, XErrorEvent*)
{
    return 0;
}

} // namespace

XSession::XSession(WindowManager wm, int width, int height, Screens screens)
{
    // Xvfb picks a free display number itself and writes it to this pipe, so sessions running side
    // by side do not compete for a fixed number.
    int fds[2];
    if (pipe(fds) != 0)
        throw std::runtime_error("pipe failed");
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    std::vector<std::string> command {"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", screen};
    if (screens == Screens::Two)
        command.insert(command.end(), {"-screen", "1", screen});
    command.insert(command.end(), {"-nolisten", "tcp", "+extension", "SHAPE"});
    FServer = SpawnChild(command, {}, -1);
    // The parent's copy of the write end must go before the read loop. While it is open, a server
    // that dies without writing would never cause an end of file, and the loop would wait forever.
    close(fds[1]);
    std::string number;
    char c;
    while (read(fds[0], &c, 1) == 1 && c != '\n')
        number += c;
    close(fds[0]);
    if (number.empty())
        throw std::runtime_error("Xvfb did not start");
    // A reply of "12" and a newline gives ":12", or ":12.1" with two screens. The suffix makes
    // screen 1 the default of this connection and of every program given the name, so the root
    // window used throughout is the second screen's.
    FDisplayName = ":" + number + (screens == Screens::Two ? ".1" : "");
    // Xlib keeps one error handler for the whole process, not one per display.
    XSetErrorHandler(ignoreXError);
    FDisplay = XOpenDisplay(FDisplayName.c_str());
    if (FDisplay == nullptr)
        throw std::runtime_error("cannot open display " + FDisplayName);
    // This comes last because the start needs the display name for the child and the open
    // connection to see when it is ready.
    if (wm == WindowManager::Openbox)
        StartWindowManager();
}

// Runs Weston with its configuration, log and socket in a fresh folder, which is also its
// XDG_RUNTIME_DIR. X clients reach it through XWayland, while WestonScreen asks Weston itself for
// the picture.
XSession::XSession(const OnWeston& Weston)
{
    char pattern[] = "/tmp/zelvano-weston-XXXXXX";
    if (mkdtemp(pattern) == nullptr) // mode 700, as Wayland wants its runtime folder
        throw std::runtime_error("mkdtemp failed");
    FRuntimeDir = pattern;
    FWaylandSocket = "zelvano-weston";
    const std::string config = FRuntimeDir + "/weston.ini";
    char colour[16];
    // The mask drops anything above 24 bits and the fixed ff makes the colour opaque: 0xFF00FF
    // becomes "0xffff00ff".
    std::snprintf(colour, sizeof colour, "0xff%06x", unsigned(Weston.Desktop & 0xFFFFFF));
    // No panel: the desktop is its colour alone. (Turning off the idle
    // time or the screen lock here keeps Weston from giving new windows the
    // focus.)
    std::ofstream(config) << "[shell]\nbackground-color=" << colour << "\npanel-position=none\n";
    const std::string log = FRuntimeDir + "/weston.log";
    FServer = SpawnChild({"weston", "--config=" + config, "--backend=headless-backend.so", "--xwayland", "--use-pixman",
                          "--debug", "--socket=" + FWaylandSocket, "--width=" + std::to_string(Weston.Width),
                          "--height=" + std::to_string(Weston.Height), "--log=" + log},
                         {{"XDG_RUNTIME_DIR", FRuntimeDir}});
    // Weston names the display its XWayland listens on once it does.
    constexpr std::string_view listening = "xserver listening on display :";
    std::string number;
    // The whole log is read again on each try. A timeout is noticed through number, which then is
    // still empty.
    WaitFor(
        [&] {
            std::ifstream in(log);
            const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            const std::size_t at = text.find(listening);
            if (at == std::string::npos)
                return false;
            for (std::size_t i = at + listening.size(); i < text.size() && std::isdigit(text[i]) != 0; ++i)
                number += text[i];
            // The text may be in the log before its digits are; the next try then looks again.
            return !number.empty();
        },
        std::chrono::seconds(10), std::chrono::milliseconds(20));
    if (number.empty())
        throw std::runtime_error("Weston's XWayland did not start; see " + log);
    FDisplayName = ":" + number;
    XSetErrorHandler(ignoreXError);
    // The first client starts XWayland.
    FDisplay = XOpenDisplay(FDisplayName.c_str());
    if (FDisplay == nullptr)
        throw std::runtime_error("cannot open Weston's XWayland display " + FDisplayName);
}

// Gives Weston's output as 0xRRGGBB, row by row from the top. If the screenshot or its conversion
// fails, the result is empty and both sizes are 0. A successful call also leaves the picture as
// last-screenshot.png in the runtime folder, where SaveScreenshot picks it up.
std::vector<std::uint32_t> XSession::WestonScreen(int& Width, int& Height)
{
    Width = Height = 0;
    char pattern[] = "/tmp/zelvano-weston-shot-XXXXXX";
    if (mkdtemp(pattern) == nullptr)
        throw std::runtime_error("mkdtemp failed");
    const std::filesystem::path folder = pattern;
    // The screenshooter writes into its current folder, named by the time.
    const std::string shoot = "cd '" + folder.string() + "' && WAYLAND_DISPLAY=" + FWaylandSocket + " XDG_RUNTIME_DIR='"
                              + FRuntimeDir + "' weston-screenshooter >/dev/null 2>&1";
    std::vector<std::uint32_t> pixels;
    if (std::system(shoot.c_str()) == 0)
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.path().extension() != ".png")
                continue;
            const std::string png = entry.path().string(), raw = (folder / "screen.rgb").string();
            const std::string size = (folder / "size").string();
            // One run writes both the size and the raw pixels, three bytes each with no header, so
            // the size has to come from a file of its own.
            const std::string convert =
                "convert '" + png + "' -format '%w %h' -write info:'" + size + "' -depth 8 rgb:'" + raw + "'";
            if (std::system(convert.c_str()) != 0)
                break;
            std::ifstream(size) >> Width >> Height;
            std::ifstream in(raw, std::ios::binary);
            const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            // A short or surplus file would shift or cut the rows, so the byte count must fit
            // exactly: 100 x 50 pixels need 15000 bytes.
            if (Width <= 0 || Height <= 0 || bytes.size() != std::size_t(Width) * std::size_t(Height) * 3) {
                Width = Height = 0;
                break;
            }
            pixels.reserve(std::size_t(Width) * std::size_t(Height));
            // The step through uint8_t matters where char is signed: a byte FF would otherwise
            // widen to 0xFFFFFFFF and flood the other channels. The bytes FF 00 FF give 0xFF00FF.
            for (std::size_t i = 0; i + 2 < bytes.size(); i += 3)
                pixels.push_back(std::uint32_t(std::uint8_t(bytes[i])) << 16
                                 | std::uint32_t(std::uint8_t(bytes[i + 1])) << 8 | std::uint8_t(bytes[i + 2]));
            // Copied out because the temporary folder is removed below.
            std::filesystem::copy_file(png, std::filesystem::path(FRuntimeDir) / "last-screenshot.png",
                                       std::filesystem::copy_options::overwrite_existing);
            break;
        }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return pixels;
}

// A second call while one is recorded starts nothing and only waits. The result is false if no
// compositor has shown up within 10 seconds.
bool XSession::StartCompositingManager()
{
    if (FCompositingManager <= 0)
        // No configuration file: no shadows and no fading, the pixels as the windows give them.
        FCompositingManager =
            SpawnChild({"picom", "--config", "/dev/null", "--backend", "xrender"}, {{"DISPLAY", FDisplayName}});
    // A compositor announces itself by owning the selection named after its screen, _NET_WM_CM_S0
    // on screen 0.
    const Atom owned = XInternAtom(FDisplay, ("_NET_WM_CM_S" + std::to_string(DefaultScreen(FDisplay))).c_str(), False);
    return WaitFor([&] { return XGetSelectionOwner(FDisplay, owned) != 0; }, std::chrono::seconds(10));
}

bool XSession::StopCompositingManager()
{
    StopChild(FCompositingManager);
    // With the id cleared, StartCompositingManager can start a new one.
    FCompositingManager = -1;
    const Atom owned = XInternAtom(FDisplay, ("_NET_WM_CM_S" + std::to_string(DefaultScreen(FDisplay))).c_str(), False);
    // The server frees the selection when its owner's connection ends, which may be seen a little
    // later than the end of the process.
    return WaitFor([&] { return XGetSelectionOwner(FDisplay, owned) == 0; }, std::chrono::seconds(5));
}

void XSession::StartWindowManager()
{
    if (FWindowManager > 0)
        return;
    FWindowManager = SpawnChild({"openbox", "--sm-disable"}, {{"DISPLAY", FDisplayName}});
    // A window manager names its check window on the root once it manages the screen.
    constexpr const char* check = "_NET_SUPPORTING_WM_CHECK";
    // The root's property must name a window that names itself in the same property. The second
    // look rules out a value left by a manager that was killed, since its check window is gone.
    // The wait ends after 10 seconds in either case.
    WaitFor(
        [&] {
            const std::optional<Window> window = WindowProperty(*this, DefaultRootWindow(FDisplay), check);
            return window && WindowProperty(*this, *window, check) == window;
        },
        std::chrono::seconds(10));
}

void XSession::StopWindowManager()
{
    StopChild(FWindowManager);
    FWindowManager = -1;
}

// Ends the window manager with the given signal, for tests of a manager that goes away abruptly.
// False means that none was running or that its selection was still owned after 5 seconds.
bool XSession::KillWindowManager(int signal)
{
    if (FWindowManager <= 0)
        return false;
    // A window manager holds WM_S0 on screen 0. Once it is free, a successor can claim it.
    const std::string selection = "WM_S" + std::to_string(DefaultScreen(FDisplay));
    const Atom owned = XInternAtom(FDisplay, selection.c_str(), False);
    kill(FWindowManager, signal);
    // Reaps the child, and blocks until it has ended, so the signal must be one that ends it.
    waitpid(FWindowManager, nullptr, 0);
    FWindowManager = -1;
    return WaitFor([&] { return XGetSelectionOwner(FDisplay, owned) == 0; }, std::chrono::seconds(5),
                   std::chrono::milliseconds(10));
}

// Closes the connection before the kill, because Xlib ends the whole process when it finds a
// connection broken. No query may be made on this session afterwards. FServer keeps its value for
// the destructor's StopChild.
void XSession::KillServer()
{
    if (FDisplay != nullptr)
        XCloseDisplay(FDisplay);
    FDisplay = nullptr;
    if (FServer > 0)
        kill(FServer, SIGKILL);
}

XSession::~XSession()
{
    if (FDisplay != nullptr)
        XCloseDisplay(FDisplay);
    // The clients go before the server they are connected to, and the runtime folder goes last
    // because Weston's socket and log are in it.
    StopChild(FCompositingManager);
    StopChild(FWindowManager);
    StopChild(FServer);
    if (!FRuntimeDir.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(FRuntimeDir, ignored);
    }
}

// Returns the first viewable window with exactly this title, looking every 20 ms, or 0 when the
// time is up.
Window XSession::WaitForWindow(const std::string& title, std::chrono::milliseconds timeout)
{
    Window found = 0;
    WaitFor(
        [&] {
            XSync(FDisplay, False);
            found = findMapped(FDisplay, DefaultRootWindow(FDisplay), title);
            return found != 0;
        },
        timeout, std::chrono::milliseconds(20));
    return found;
}

std::vector<Window> XSession::MappedWindows(const std::string& title)
{
    XSync(FDisplay, False);
    std::vector<Window> found;
    collectMapped(FDisplay, DefaultRootWindow(FDisplay), title, found);
    return found;
}

// The window's place among the root's children, with 0 at the bottom, so the higher of two indexes
// is the window on top. It is -1 when the window is gone.
int XSession::StackingIndex(Window window)
{
    XSync(FDisplay, False);
    const Window rootWindow = DefaultRootWindow(FDisplay);
    // Up to the child of the root that holds the window.
    for (;;) {
        // Under a window manager the client sits inside a frame, and only the frame is stacked
        // among the root's children. Without one, the first pass already ends the climb.
        Window root, parent;
        Window* children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(FDisplay, window, &root, &parent, &children, &count))
            return -1;
        if (children != nullptr)
            XFree(children);
        if (parent == rootWindow)
            break;
        window = parent;
    }
    Window root, parent;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(FDisplay, rootWindow, &root, &parent, &children, &count))
        return -1;
    int index = -1;
    for (unsigned int i = 0; i < count; ++i)
        if (children[i] == window)
            index = int(i);
    if (children != nullptr)
        XFree(children);
    return index;
}

// Translates the window's own origin to root coordinates, because the position in its attributes
// would be relative to a frame. A window that is gone gives (0, 0).
std::pair<int, int> XSession::Position(Window window)
{
    int x = 0, y = 0;
    Window child;
    XTranslateCoordinates(FDisplay, window, DefaultRootWindow(FDisplay), 0, 0, &x, &y, &child);
    return {x, y};
}

// The rectangles are relative to the window, not the screen. A window that was never shaped gives
// one rectangle covering all of it.
std::vector<ShapeRect> XSession::BoundingShape(Window window)
{
    int count = 0, ordering = 0;
    XRectangle* rects = XShapeGetRectangles(FDisplay, window, ShapeBounding, &count, &ordering);
    std::vector<ShapeRect> result;
    for (int i = 0; i < count; ++i)
        result.push_back({rects[i].x, rects[i].y, rects[i].width, rects[i].height});
    if (rects != nullptr)
        XFree(rects);
    return result;
}

// The names of the atoms in _NET_WM_STATE, at most 64 of them. The list is empty when the property
// is not set.
std::vector<std::string> XSession::WindowState(Window window)
{
    const Atom state = XInternAtom(FDisplay, "_NET_WM_STATE", False);
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    std::vector<std::string> names;
    if (XGetWindowProperty(FDisplay, window, state, 0, 64, False, XA_ATOM, &type, &format, &count, &after, &data)
            == Success
        && data != nullptr) {
        const Atom* atoms = reinterpret_cast<const Atom*>(data);
        for (unsigned long i = 0; i < count; ++i) {
            char* name = XGetAtomName(FDisplay, atoms[i]);
            names.emplace_back(name);
            XFree(name);
        }
        XFree(data);
    }
    return names;
}

// A point off the screen makes XGetImage fail and gives 0, the same value as black. The mask keeps
// the 24 colour bits.
std::uint32_t XSession::ScreenPixel(int x, int y)
{
    XImage* image = XGetImage(FDisplay, DefaultRootWindow(FDisplay), x, y, 1, 1, AllPlanes, ZPixmap);
    if (image == nullptr)
        return 0;
    const std::uint32_t pixel = std::uint32_t(XGetPixel(image, 0, 0)) & 0xFFFFFF;
    XDestroyImage(image);
    return pixel;
}

void XSession::SaveScreenshot(const std::string& path)
{
    if (!UnderWeston()) {
        RunWithDisplay(*this, "import -window root '" + path + "'");
        return;
    }
    int width = 0, height = 0;
    // After a failed shot last-screenshot.png may still be that of an earlier call, so nothing is
    // copied.
    if (WestonScreen(width, height).empty())
        return;
    std::error_code ignored;
    std::filesystem::copy_file(std::filesystem::path(FRuntimeDir) / "last-screenshot.png", path,
                               std::filesystem::copy_options::overwrite_existing, ignored);
}

namespace {

// Climbs from the window towards the root, looking for the ancestor. The focus may also be None or
// PointerRoot, which are no windows and end the loop at once. The climb stops below the root, so
// the root as ancestor matches only itself.
bool isSelfOrDescendant(Display* display, Window window, Window ancestor)
{
    while (window != 0 && window != PointerRoot) {
        if (window == ancestor)
            return true;
        Window root, parent;
        Window* children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(display, window, &root, &parent, &children, &count))
            return false;
        if (children != nullptr)
            XFree(children);
        window = parent == root ? 0 : parent;
    }
    return false;
}

} // namespace

// The focus may rest on a child of the target, as toolkits and input methods arrange it, so any
// descendant counts.
bool WaitForFocus(XSession& Session, Window Target, std::chrono::milliseconds Timeout)
{
    return WaitFor(
        [&] {
            Window focus = 0;
            int revert = 0;
            XGetInputFocus(Session.Connection(), &focus, &revert);
            return isSelfOrDescendant(Session.Connection(), focus, Target);
        },
        Timeout);
}

bool IsMapped(XSession& Session, Window Target)
{
    XWindowAttributes attributes;
    XSync(Session.Connection(), False);
    return XGetWindowAttributes(Session.Connection(), Target, &attributes) && attributes.map_state == IsViewable;
}

// Returns the command's exit status, or -1 when the shell was ended by a signal or could not be
// started. The shell applies the DISPLAY prefix to the first simple command only, so in "a && b"
// just a receives it.
int RunWithDisplay(const XSession& session, const std::string& command)
{
    const std::string full = "DISPLAY=" + session.DisplayName() + " " + command;
    const int status = std::system(full.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Expands rectangles to pixels in the order of PixelSet, by x and then y, so that two outlines can
// be compared with ==. A 2 x 1 rectangle at (2, 5) and a 1 x 1 at (2, 6) give (2, 5), (2, 6), (3,
// 5). Pixels of overlapping rectangles appear more than once, and empty rectangles add none.
std::vector<std::pair<int, int>> PixelsOf(const std::vector<ShapeRect>& rects)
{
    std::vector<std::pair<int, int>> pixels;
    for (const ShapeRect& r : rects)
        for (int y = r.y; y < r.y + r.height; ++y)
            for (int x = r.x; x < r.x + r.width; ++x)
                pixels.emplace_back(x, y);
    std::sort(pixels.begin(), pixels.end());
    return pixels;
}
