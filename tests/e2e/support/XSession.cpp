#include "tests/e2e/support/XSession.h"

#include "tests/support/ChildProcess.h"
#include "tests/support/Waiting.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/shape.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

std::string WindowTitle(Display* display, Window window)
{
    const Atom netWmName = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    std::string title;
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
    int fds[2];
    if (pipe(fds) != 0)
        throw std::runtime_error("pipe failed");
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    std::vector<std::string> command {"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", screen};
    if (screens == Screens::Two)
        command.insert(command.end(), {"-screen", "1", screen});
    command.insert(command.end(), {"-nolisten", "tcp", "+extension", "SHAPE"});
    FServer = SpawnChild(command, {}, -1);
    close(fds[1]);
    std::string number;
    char c;
    while (read(fds[0], &c, 1) == 1 && c != '\n')
        number += c;
    close(fds[0]);
    if (number.empty())
        throw std::runtime_error("Xvfb did not start");
    FDisplayName = ":" + number + (screens == Screens::Two ? ".1" : "");
    XSetErrorHandler(ignoreXError);
    FDisplay = XOpenDisplay(FDisplayName.c_str());
    if (FDisplay == nullptr)
        throw std::runtime_error("cannot open display " + FDisplayName);
    if (wm == WindowManager::Openbox)
        StartWindowManager();
}

void XSession::StartWindowManager()
{
    if (FWindowManager > 0)
        return;
    FWindowManager = SpawnChild({"openbox", "--sm-disable"}, {{"DISPLAY", FDisplayName}});
    // A window manager names its check window on the root once it manages the screen.
    constexpr const char* check = "_NET_SUPPORTING_WM_CHECK";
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

bool XSession::KillWindowManager(int signal)
{
    if (FWindowManager <= 0)
        return false;
    const std::string selection = "WM_S" + std::to_string(DefaultScreen(FDisplay));
    const Atom owned = XInternAtom(FDisplay, selection.c_str(), False);
    kill(FWindowManager, signal);
    waitpid(FWindowManager, nullptr, 0);
    FWindowManager = -1;
    return WaitFor([&] { return XGetSelectionOwner(FDisplay, owned) == 0; }, std::chrono::seconds(5),
                   std::chrono::milliseconds(10));
}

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
    StopChild(FWindowManager);
    StopChild(FServer);
}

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

int XSession::StackingIndex(Window window)
{
    XSync(FDisplay, False);
    const Window rootWindow = DefaultRootWindow(FDisplay);
    // Up to the child of the root that holds the window.
    for (;;) {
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

std::pair<int, int> XSession::Position(Window window)
{
    int x = 0, y = 0;
    Window child;
    XTranslateCoordinates(FDisplay, window, DefaultRootWindow(FDisplay), 0, 0, &x, &y, &child);
    return {x, y};
}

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
    RunWithDisplay(*this, "import -window root '" + path + "'");
}

namespace {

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

int RunWithDisplay(const XSession& session, const std::string& command)
{
    const std::string full = "DISPLAY=" + session.DisplayName() + " " + command;
    const int status = std::system(full.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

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
