// Micro-benchmark: the X server's own CPU for one walking tick's requests,
// made by a bare Xlib client with the stored frames' rectangles, with a round
// trip each, on a private Xvfb. It gives the server's floor for those
// requests, not what the program costs while walking (bench_walk measures
// that).
//   bench_micro_xtick [TICKS] [--paced SECONDS]
// --paced also runs the main rows at the walk's own pace, a tick every
// 100 ms for SECONDS each, where the server sleeps between ticks as it does
// in the walk (its caches go cold), instead of back to back.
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

// The X server's share of one walking tick, without the program: a bare
// Xlib client makes the same requests with the left-facing frames' stored
// rectangles, as fast as round trips allow.
struct ServerCost {
    std::string what;
    double msPerTick = 0;
};

enum Step {
    Reshape = 1,
    ReshapeUnsorted = 2,
    Move = 4,
    PutImage = 8,
    TwoShapes = 16,
    ClippedImage = 32,
    // The frame's picture kept in a server pixmap as the window's background,
    // switched before the reshape; the server paints what is uncovered.
    BackgroundPicture = 64,
    // Then the whole window repainted from that background.
    ClearFromBackground = 128,
    // The frame's picture copied from its server pixmap, no background.
    CopyFromPicture = 256,
    // One window per frame, each shaped once: a step places the next one
    // while it is unmapped, maps it, copies its picture and unmaps the last.
    SwitchWindows = 512,
};

// Margin > 0: the window is that much larger on every side than the frame,
// and a step moves the frame's shape and picture inside it; the window
// itself moves only when the frame would leave it, recentring the frame.
ServerCost serverCost(const std::string& what, int steps, int ticks, int margin = 0,
                      std::chrono::milliseconds pace = {})
{
    XSession session;
    Display* display = session.Connection();
    XSetWindowAttributes attributes {};
    attributes.background_pixmap = None;
    const Window window = XCreateWindow(display, DefaultRootWindow(display), 300 - margin, 200 - margin,
                                        unsigned(189 + 2 * margin), unsigned(271 + 2 * margin), 0, CopyFromParent,
                                        InputOutput, CopyFromParent, CWBackPixmap, &attributes);
    std::vector<std::vector<XRectangle>> frames;
    for (int frame = 5; frame <= 8; ++frame) {
        std::vector<XRectangle> rects;
        for (const ShapeRect& r : FrameArt::Get().Rects(frame))
            rects.push_back({short(r.x), short(r.y), (unsigned short)r.width, (unsigned short)r.height});
        frames.push_back(std::move(rects));
    }
    XShapeCombineRectangles(display, window, ShapeBounding, margin, margin, frames[0].data(), int(frames[0].size()),
                            ShapeSet, YXBanded);
    XMapWindow(display, window);
    std::vector<char> pixels(189 * 271 * 4, '\x40');
    XImage* image = XCreateImage(display, DefaultVisual(display, DefaultScreen(display)), 24, ZPixmap, 0, pixels.data(),
                                 189, 271, 32, 0);
    const GC gc = XCreateGC(display, window, 0, nullptr);
    std::vector<Pixmap> pictures;
    for (int frame = 0; frame < 4; ++frame) {
        pictures.push_back(XCreatePixmap(display, window, 189, 271, 24));
        XPutImage(display, pictures.back(), gc, image, 0, 0, 0, 0, 189, 271);
    }
    std::vector<Window> frameWindows;
    if (steps & SwitchWindows)
        for (const std::vector<XRectangle>& rects : frames) {
            frameWindows.push_back(XCreateWindow(display, DefaultRootWindow(display), 300, 200, 189, 271, 0,
                                                 CopyFromParent, InputOutput, CopyFromParent, CWBackPixmap,
                                                 &attributes));
            XShapeCombineRectangles(display, frameWindows.back(), ShapeBounding, 0, 0,
                                    const_cast<XRectangle*>(rects.data()), int(rects.size()), ShapeSet, YXBanded);
        }
    if (!frameWindows.empty()) {
        XUnmapWindow(display, window);
        XMapWindow(display, frameWindows[0]);
    }
    XSync(display, False);

    const double server0 = preciseCpuSeconds(session.ServerPid());
    int x = 300;
    int inside = margin; // the frame's left edge inside the window
    auto next = Clock::now();
    for (int i = 0; i < ticks; ++i) {
        if (pace.count() > 0) {
            next += pace;
            std::this_thread::sleep_until(next);
        }
        if (!frameWindows.empty()) {
            x += (i / 40) % 2 == 0 ? -8 : 8;
            const Window shown = frameWindows[std::size_t(i % 4)], next = frameWindows[std::size_t((i + 1) % 4)];
            XMoveWindow(display, next, x, 200);
            XMapWindow(display, next);
            XCopyArea(display, pictures[std::size_t((i + 1) % 4)], next, gc, 0, 0, 189, 271, 0, 0);
            XUnmapWindow(display, shown);
            XSync(display, False);
            continue;
        }
        if (margin > 0) {
            const int step = (i / 40) % 2 == 0 ? -8 : 8;
            x += step;
            inside += step;
            if (inside < 0 || inside > 2 * margin) {
                inside = margin;
                XMoveWindow(display, window, x - margin, 200 - margin);
            }
            const std::vector<XRectangle>& rects = frames[std::size_t(i % 4)];
            XShapeCombineRectangles(display, window, ShapeBounding, inside, margin,
                                    const_cast<XRectangle*>(rects.data()), int(rects.size()), ShapeSet, YXBanded);
            XCopyArea(display, pictures[std::size_t(i % 4)], window, gc, 0, 0, 189, 271, inside, margin);
            XSync(display, False);
            continue;
        }
        if (steps & BackgroundPicture)
            XSetWindowBackgroundPixmap(display, window, pictures[std::size_t(i % 4)]);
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
            x += (i / 40) % 2 == 0 ? -8 : 8; // back and forth, on the screen
            XMoveWindow(display, window, x, 200);
        }
        if (steps & (PutImage | ClippedImage))
            XPutImage(display, window, gc, image, 0, 0, 0, 0, 189, 271);
        if (steps & CopyFromPicture)
            XCopyArea(display, pictures[std::size_t(i % 4)], window, gc, 0, 0, 189, 271, 0, 0);
        if (steps & ClearFromBackground)
            XClearArea(display, window, 0, 0, 0, 0, False);
        XSync(display, False);
    }
    const double spent = preciseCpuSeconds(session.ServerPid()) - server0;
    for (const Pixmap picture : pictures)
        XFreePixmap(display, picture);
    image->data = nullptr; // the vector owns the pixels
    XDestroyImage(image);
    XFreeGC(display, gc);
    return {what, 1000 * spent / ticks};
}

void pacedServerShare(int seconds)
{
    using namespace std::chrono_literals;
    const int ticks = seconds * 10;
    const ServerCost costs[] = {
        serverCost("reshape + move + copy from a pixmap, banded", Reshape | Move | CopyFromPicture, ticks, 0, 100ms),
        serverCost("reshape + copy, banded (no move)", Reshape | CopyFromPicture, ticks, 0, 100ms),
        serverCost("move + copy (no reshape)", Move | CopyFromPicture, ticks, 0, 100ms),
        serverCost("shape at an offset, 64 px margin, copy", 0, ticks, 64, 100ms),
        serverCost("one window per frame: place, map, unmap", SwitchWindows, ticks, 0, 100ms),
        serverCost("nothing but a round trip", 0, ticks, 0, 100ms),
    };
    std::printf("\nThe same at the walk's pace, a tick every 100 ms (%d ticks; x 10 = %% of a core)\n", ticks);
    for (const ServerCost& c : costs)
        std::printf("  %-44s %6.2f ms\n", c.what.c_str(), c.msPerTick);
}

void serverShare(int ticks)
{
    const ServerCost costs[] = {
        serverCost("reshape (banded rectangles)", Reshape, ticks),
        serverCost("reshape (unsorted, as Qt sends them)", ReshapeUnsorted, ticks),
        serverCost("move 8 px", Move, ticks),
        serverCost("reshape + move", ReshapeUnsorted | Move, ticks),
        serverCost("reshape + move + 189 x 271 image", ReshapeUnsorted | Move | PutImage, ticks),
        serverCost("two reshapes + move + image (diagonal)", ReshapeUnsorted | TwoShapes | Move | PutImage, ticks),
        serverCost("reshape + move, banded", Reshape | Move, ticks),
        serverCost("background + reshape + move, banded", BackgroundPicture | Reshape | Move, ticks),
        serverCost("background + reshape + move + clear", BackgroundPicture | Reshape | Move | ClearFromBackground,
                   ticks),
        serverCost("reshape + move + copy from a pixmap, banded", Reshape | Move | CopyFromPicture, ticks),
        serverCost("189 x 271 image alone", PutImage, ticks),
        serverCost("189 x 271 copy from a pixmap alone", CopyFromPicture, ticks),
        serverCost("189 x 271 clear from background alone", BackgroundPicture | ClearFromBackground, ticks),
        serverCost("the image through the frame as a clip", ClippedImage, ticks),
        serverCost("shape at an offset, 16 px margin, copy", 0, ticks, 16),
        serverCost("shape at an offset, 32 px margin, copy", 0, ticks, 32),
        serverCost("shape at an offset, 64 px margin, copy", 0, ticks, 64),
        serverCost("shape at an offset, 128 px margin, copy", 0, ticks, 128),
        serverCost("one window per frame: place, map, unmap", SwitchWindows, ticks),
        serverCost("nothing but a round trip", 0, ticks),
    };
    std::printf("\nXvfb's own CPU per tick for a bare client's requests (%d ticks; x 10 = %% of a core at 10 Hz)\n",
                ticks);
    for (const ServerCost& c : costs)
        std::printf("  %-44s %6.2f ms\n", c.what.c_str(), c.msPerTick);
}

} // namespace

int main(int argc, char** argv)
{
    int ticks = 1000, pacedSeconds = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--paced" && i + 1 < argc)
            pacedSeconds = std::max(1, std::atoi(argv[++i]));
        else
            ticks = std::max(1, std::atoi(argv[i]));
    }
    serverShare(ticks);
    if (pacedSeconds > 0)
        pacedServerShare(pacedSeconds);
    return 0;
}
