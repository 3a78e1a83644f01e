#include "tests/e2e/support/XSession.h"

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
#include <thread>
#include <unistd.h>

namespace {

pid_t spawn(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env, int stdoutFd = -1)
{
    const pid_t pid = fork();
    if (pid < 0)
        throw std::runtime_error("fork failed");
    if (pid == 0) {
        setpgid(0, 0);
        // A test that crashes must not leave its server or program behind.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        for (const auto& [name, value] : env)
            setenv(name.c_str(), value.c_str(), 1);
        if (stdoutFd >= 0)
            dup2(stdoutFd, 1);
        const int devNull = open("/dev/null", O_RDONLY);
        dup2(devNull, 0);
        std::vector<char*> args;
        for (const std::string& a : argv)
            args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        execvp(args[0], args.data());
        _exit(127);
    }
    return pid;
}

void stop(pid_t pid)
{
    if (pid <= 0)
        return;
    kill(-pid, SIGTERM);
    for (int i = 0; i < 50; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    kill(-pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

std::string windowTitle(Display* display, Window window)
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
            && windowTitle(display, children[i]) == title)
            found = children[i];
        else
            found = findMapped(display, children[i], title);
    }
    if (children != nullptr)
        XFree(children);
    return found;
}

// Windows come and go while the tests walk the tree; Xlib's default handler
// would end the test process on the first BadWindow.
int ignoreXError(Display*, XErrorEvent*)
{
    return 0;
}

} // namespace

XSession::XSession(WindowManager wm, int width, int height)
{
    int fds[2];
    if (pipe(fds) != 0)
        throw std::runtime_error("pipe failed");
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    FServer = spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", screen, "-nolisten", "tcp",
                     "+extension", "SHAPE"},
                    {}, -1);
    close(fds[1]);
    std::string number;
    char c;
    while (read(fds[0], &c, 1) == 1 && c != '\n')
        number += c;
    close(fds[0]);
    if (number.empty())
        throw std::runtime_error("Xvfb did not start");
    FDisplayName = ":" + number;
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
    FWindowManager = spawn({"openbox", "--sm-disable"}, {{"DISPLAY", FDisplayName}});
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
}

void XSession::StopWindowManager()
{
    stop(FWindowManager);
    FWindowManager = -1;
}

XSession::~XSession()
{
    if (FDisplay != nullptr)
        XCloseDisplay(FDisplay);
    stop(FWindowManager);
    stop(FServer);
}

Window XSession::WaitForWindow(const std::string& title, std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline) {
        XSync(FDisplay, False);
        if (Window w = findMapped(FDisplay, DefaultRootWindow(FDisplay), title))
            return w;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return 0;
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

ChildProcess::ChildProcess(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env)
    : FPid(spawn(argv, env))
{
}

ChildProcess::~ChildProcess()
{
    if (!FReaped)
        stop(FPid);
}

std::optional<int> ChildProcess::WaitForExit(std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline) {
        int status = 0;
        if (waitpid(FPid, &status, WNOHANG) == FPid) {
            FReaped = true;
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return std::nullopt;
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
