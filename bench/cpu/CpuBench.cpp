// CPU time of the real program and of its X server (Xvfb) while standing and
// walking, beside oneko standing and chasing the cursor, each on its own
// Xvfb and measured over the same span, scaled to a minute.
//   bench_cpu [SECONDS] [--server-only]
#include "tests/e2e/support/PlayerSession.h"

#include <X11/Xutil.h>
#include <X11/extensions/shape.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// utime + stime of a process, all its threads, in seconds.
double cpuSeconds(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Fields after the command name, which is in parentheses and may hold spaces.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    long long utime = 0, stime = 0;
    for (int i = 3; fields >> field; ++i) {
        if (i == 14)
            utime = std::stoll(field);
        if (i == 15) {
            stime = std::stoll(field);
            break;
        }
    }
    return double(utime + stime) / double(sysconf(_SC_CLK_TCK));
}

// Time on a CPU of all threads now alive, in seconds, to the nanosecond:
// finer than the clock ticks of /proc/PID/stat, but it forgets threads that
// have ended, so it serves only for processes whose threads stay (Xvfb).
double preciseCpuSeconds(pid_t pid)
{
    double total = 0;
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    for (const auto& task : std::filesystem::directory_iterator(tasks)) {
        std::ifstream in(task.path() / "schedstat");
        long long onCpu = 0;
        in >> onCpu;
        total += double(onCpu) / 1e9;
    }
    return total;
}

long peakRssKb(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::atol(line.c_str() + 6);
    return 0;
}

struct Figures {
    std::string what;
    double program = 0, server = 0;   // % of one core
    long rssKb = 0;
};

// The cursor jumps between far corners once a second, so a follower never
// quite catches up.
void moveCursorAround(XSession& session, int second)
{
    static const std::pair<int, int> corners[] = {{980, 720}, {40, 720}, {980, 40}, {40, 40}};
    const auto [x, y] = corners[second % 4];
    XWarpPointer(session.Connection(), None, DefaultRootWindow(session.Connection()), 0, 0, 0, 0, x, y);
    XFlush(session.Connection());
}

// Runs `drive` once a second for the span and measures both processes.
Figures measure(const std::string& what, XSession& session, pid_t program, int seconds,
                const std::function<void(int)>& drive)
{
    std::this_thread::sleep_for(std::chrono::seconds(1));   // past start-up
    const double program0 = cpuSeconds(program), server0 = cpuSeconds(session.ServerPid());
    const Clock::time_point start = Clock::now();
    for (int s = 0; s < seconds; ++s) {
        drive(s);
        std::this_thread::sleep_until(start + std::chrono::seconds(s + 1));
    }
    const double span = std::chrono::duration<double>(Clock::now() - start).count();
    Figures f;
    f.what = what;
    f.program = 100 * (cpuSeconds(program) - program0) / span;
    f.server = 100 * (cpuSeconds(session.ServerPid()) - server0) / span;
    f.rssKb = peakRssKb(program);
    return f;
}

Figures zelvano(const std::string& what, int seconds, bool walking, bool mouse)
{
    XSession session;
    PlayerSession player(session);
    std::string failure;
    if (!player.StartPastDialog(failure)) {
        std::fprintf(stderr, "%s\n", failure.c_str());
        std::exit(1);
    }
    if (mouse) {
        player.OpenMenuAt(82, 120);
        player.ChooseMenuItem(2);
    }
    // A rectangle walked by the keyboard, so the window stays on the screen.
    static const char* const legs[] = {"Right", "Right", "Right", "Down", "Down",
                                       "Left",  "Left",  "Left",  "Up",   "Up"};
    std::string held;
    const Figures f = measure(what, session, player.Process().Pid(), seconds, [&](int s) {
        if (mouse)
            moveCursorAround(session, s);
        else if (walking && held != legs[s % 10]) {
            if (!held.empty())
                player.Xdotool("keyup " + held);
            held = legs[s % 10];
            player.Xdotool("keydown " + held);
        }
    });
    if (!held.empty())
        player.Xdotool("keyup " + held);
    return f;
}

Figures oneko(const std::string& what, int seconds, bool chasing)
{
    XSession session;
    ChildProcess cat({"/usr/games/oneko"}, {{"DISPLAY", session.DisplayName()}});
    return measure(what, session, cat.Pid(), seconds, [&](int s) {
        if (chasing)
            moveCursorAround(session, s);
    });
}

// The X server's share of one walking tick, without the program: a bare
// Xlib client makes the same requests with the left-facing frames' stored
// rectangles, as fast as round trips allow.
struct ServerCost {
    std::string what;
    double msPerTick = 0;
};

enum Step { Reshape = 1, ReshapeUnsorted = 2, Move = 4, PutImage = 8, TwoShapes = 16, ClippedImage = 32 };

ServerCost serverCost(const std::string& what, int steps, int ticks)
{
    XSession session;
    Display* display = session.Connection();
    XSetWindowAttributes attributes {};
    attributes.background_pixmap = None;
    const Window window = XCreateWindow(display, DefaultRootWindow(display), 300, 200, 189, 271, 0, CopyFromParent,
                                        InputOutput, CopyFromParent, CWBackPixmap, &attributes);
    std::vector<std::vector<XRectangle>> frames;
    for (int frame = 5; frame <= 8; ++frame) {
        std::vector<XRectangle> rects;
        for (const ShapeRect& r : FrameArt::Get().Rects(frame))
            rects.push_back({short(r.x), short(r.y), (unsigned short)r.width, (unsigned short)r.height});
        frames.push_back(std::move(rects));
    }
    XShapeCombineRectangles(display, window, ShapeBounding, 0, 0, frames[0].data(), int(frames[0].size()), ShapeSet,
                            YXBanded);
    XMapWindow(display, window);
    std::vector<char> pixels(189 * 271 * 4, '\x40');
    XImage* image = XCreateImage(display, DefaultVisual(display, DefaultScreen(display)), 24, ZPixmap, 0,
                                 pixels.data(), 189, 271, 32, 0);
    const GC gc = XCreateGC(display, window, 0, nullptr);
    XSync(display, False);

    const double server0 = preciseCpuSeconds(session.ServerPid());
    int x = 300;
    for (int i = 0; i < ticks; ++i) {
        // A diagonal step while following the mouse shows two frames.
        for (int shape = 0; shape < ((steps & TwoShapes) ? 2 : 1); ++shape)
            if (steps & (Reshape | ReshapeUnsorted)) {
                const std::vector<XRectangle>& rects = frames[std::size_t((i + shape) % 4)];
                XShapeCombineRectangles(display, window, ShapeBounding, 0, 0, const_cast<XRectangle*>(rects.data()),
                                        int(rects.size()), ShapeSet, (steps & Reshape) ? YXBanded : Unsorted);
            }
        // A widget's mask makes Qt clip each repaint to the frame's rectangles.
        if (steps & ClippedImage) {
            const std::vector<XRectangle>& rects = frames[std::size_t(i % 4)];
            XSetClipRectangles(display, gc, 0, 0, const_cast<XRectangle*>(rects.data()), int(rects.size()), Unsorted);
        }
        if (steps & Move) {
            x += (i / 40) % 2 == 0 ? -8 : 8;   // back and forth, on the screen
            XMoveWindow(display, window, x, 200);
        }
        if (steps & (PutImage | ClippedImage))
            XPutImage(display, window, gc, image, 0, 0, 0, 0, 189, 271);
        XSync(display, False);
    }
    const double spent = preciseCpuSeconds(session.ServerPid()) - server0;
    image->data = nullptr;   // the vector owns the pixels
    XDestroyImage(image);
    XFreeGC(display, gc);
    return {what, 1000 * spent / ticks};
}

void programsBesideOneko(int seconds)
{
    std::vector<Figures> all {
        zelvano("zelvano-player standing", seconds, false, false),
        zelvano("zelvano-player walking (keyboard)", seconds, true, false),
        zelvano("zelvano-player following the mouse", seconds, true, true),
        oneko("oneko standing", seconds, false),
        oneko("oneko chasing the mouse", seconds, true),
    };
    std::printf("CPU over %d s each, on Xvfb, %ld cores (%% of one core; CPU s per minute)\n", seconds,
                sysconf(_SC_NPROCESSORS_ONLN));
    std::printf("  %-38s %9s %9s %9s %9s %8s\n", "", "program", "Xvfb", "together", "s/min", "peak RSS");
    for (const Figures& f : all)
        std::printf("  %-38s %8.2f%% %8.2f%% %8.2f%% %9.2f %6ld MB\n", f.what.c_str(), f.program, f.server,
                    f.program + f.server, 0.6 * (f.program + f.server), f.rssKb / 1024);
    const double walking = std::max(all[1].program + all[1].server, all[2].program + all[2].server);
    const double standing = all[0].program + all[0].server;
    const double onekoStanding = all[3].program + all[3].server;
    std::printf("goal: walking < 2 %% of a core together: %s\n", walking < 2 ? "met" : "missed");
    std::printf("goal: standing <= oneko standing: %s\n", standing <= onekoStanding ? "met" : "missed");
}

void serverShare()
{
    const int ticks = 1000;
    const ServerCost costs[] = {
        serverCost("reshape (banded rectangles)", Reshape, ticks),
        serverCost("reshape (unsorted, as Qt sends them)", ReshapeUnsorted, ticks),
        serverCost("move 8 px", Move, ticks),
        serverCost("reshape + move", ReshapeUnsorted | Move, ticks),
        serverCost("reshape + move + 189 x 271 image", ReshapeUnsorted | Move | PutImage, ticks),
        serverCost("two reshapes + move + image (diagonal)", ReshapeUnsorted | TwoShapes | Move | PutImage, ticks),
        serverCost("189 x 271 image alone", PutImage, ticks),
        serverCost("the image through the frame as a clip", ClippedImage, ticks),
    };
    std::printf("\nXvfb's own CPU per tick for a bare client's requests (%d ticks; x 10 = %% of a core at 10 Hz)\n",
                ticks);
    for (const ServerCost& c : costs)
        std::printf("  %-38s %6.2f ms\n", c.what.c_str(), c.msPerTick);
}

} // namespace

int main(int argc, char** argv)
{
    // bench_cpu [SECONDS] [--server-only]
    const int seconds = argc > 1 ? std::max(3, std::atoi(argv[1])) : 15;
    if (!(argc > 2 && std::string(argv[2]) == "--server-only"))
        programsBesideOneko(seconds);
    serverShare();
    return 0;
}
