// Start-up of the real program on Xvfb: from the launch to the start dialog
// on screen, and from Escape on that dialog to the first painted frame;
// beside it, in the same rounds, the floor (a Qt program that only shows the
// file dialog) from its launch to its dialog on screen, told the same way,
// and oneko from its launch to its window mapped.
//   bench_startup [RUNS] [--quick]      default 10 runs; --quick: 1, no warm-up
#include "bench/support/DialogFloor.h"
#include "tests/e2e/support/PlayerSession.h"

#include <X11/Xutil.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
constexpr std::uint32_t kDesktop = 0xFF00FF;
// Where the character window is expected on the screen; added to a point in the window, it gives
// the screen pixel to read.
constexpr int kStartX = 20, kStartY = 20;

double msBetween(Clock::time_point a, Clock::time_point b)
{
    return std::chrono::duration<double, std::milli>(b - a).count();
}

// Waits for a top-level MapNotify of a window whose title satisfies `wanted`.
Window waitForMap(XSession& session, const std::string& wanted, Clock::time_point deadline)
{
    // XPending keeps XNextEvent from blocking, so the deadline is still checked when no event
    // comes. Events that don't match are taken off the queue and lost to later calls. On timeout
    // the result is 0, which is no valid window id.
    Display* display = session.Connection();
    while (Clock::now() < deadline) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && WindowTitle(display, event.xmap.window) == wanted)
                return event.xmap.window;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return 0;
}

// The condition is tested before the first sleep, so one that already holds costs no wait. Once
// the deadline has passed, the result is false without another test.
template <class Ready>
bool pollUntil(Ready ready, Clock::time_point deadline)
{
    while (Clock::now() < deadline) {
        if (ready())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

struct Run {
    // Milliseconds, with -1 for a stage not reached. The stages are filled in this order and a
    // failed wait returns at once, so a framePainted of 0 or more means the other three are set
    // too.
    double dialogMapped = -1, dialogPainted = -1, frameMapped = -1, framePainted = -1;
};

// A fresh server with the desktop in one colour, its root window watched
// for maps.
void PrepareDesktop(XSession& session)
{
    SetRootColour(session, kDesktop);
    Display* display = session.Connection();
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);
}

// From the launch to the start dialog mapped, and painted: the middle of the
// dialog no longer shows the desktop. False when either did not come.
bool WaitForDialogOnScreen(XSession& session, Clock::time_point launched, Clock::time_point deadline, Run& run)
{
    Display* display = session.Connection();
    const Window dialog = waitForMap(session, PlayerSession::DialogTitle, deadline);
    if (dialog == 0)
        return false;
    run.dialogMapped = msBetween(launched, Clock::now());
    XWindowAttributes attributes;
    XGetWindowAttributes(display, dialog, &attributes);
    int dx = 0, dy = 0;
    Window child;
    XTranslateCoordinates(display, dialog, DefaultRootWindow(display), attributes.width / 2, attributes.height / 2, &dx,
                          &dy, &child);
    if (!pollUntil([&] { return session.ScreenPixel(dx, dy) != kDesktop; }, deadline))
        return false;
    run.dialogPainted = msBetween(launched, Clock::now());
    return true;
}

Run measureOnce()
{
    XSession session;
    PrepareDesktop(session);
    Run run;
    const Clock::time_point launched = Clock::now();
    PlayerSession player(session);
    const Clock::time_point deadline = launched + std::chrono::seconds(15);
    if (!WaitForDialogOnScreen(session, launched, deadline, run))
        return run;

    // The first frame: its torso shows the picture and a shadow hole the desktop.
    std::this_thread::sleep_for(std::chrono::milliseconds(300)); // the dialog takes the focus
    const Clock::time_point escaped = Clock::now();
    player.Xdotool("key Escape");
    if (waitForMap(session, PlayerSession::WindowTitle, deadline) == 0)
        return run;
    run.frameMapped = msBetween(escaped, Clock::now());
    const FrameArt& art = FrameArt::Get();
    const int tx = 82, ty = 120;
    if (!pollUntil([&] { return session.ScreenPixel(kStartX + tx, kStartY + ty) == art.Colour(1, tx, ty); }, deadline))
        return run;
    run.framePainted = msBetween(escaped, Clock::now());
    return run;
}

Run measureFloorOnce()
{
    XSession session;
    PrepareDesktop(session);
    Run run;
    const Clock::time_point launched = Clock::now();
    DialogFloorSession floor(session);
    WaitForDialogOnScreen(session, launched, launched + std::chrono::seconds(15), run);
    return run;
}

// oneko paints its cat into the window it maps; the map is its start-up.
double onekoMappedMs()
{
    XSession session;
    Display* display = session.Connection();
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);
    const Clock::time_point launched = Clock::now();
    ChildProcess cat({"/usr/games/oneko"}, {{"DISPLAY", session.DisplayName()}});
    const Clock::time_point deadline = launched + std::chrono::seconds(10);
    while (Clock::now() < deadline) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            // No title is compared: the first window to map in this new session ends the wait.
            if (event.type == MapNotify)
                return msBetween(launched, Clock::now());
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return -1;
}

struct Stats {
    double median, min, max;
};

// Takes a copy, so sorting leaves the caller's order alone. The list must not be empty. With an
// even count the median is the upper of the middle two: of 10 values, the sixth smallest.
Stats statsOf(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return {values[values.size() / 2], values.front(), values.back()};
}

} // namespace

int main(int argc, char** argv)
{
    int runs = 10;
    bool quick = false;
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--quick")
            quick = true;
        else
            runs = std::max(1, std::atoi(argv[i]));
    }
    if (quick) {
        runs = 1;
    } else { // warms the caches (fonts, GStreamer's registry)
        measureOnce();
        measureFloorOnce();
    }
    std::vector<double> dialogMapped, dialogPainted, frameMapped, framePainted, onekoMapped;
    std::vector<double> floorMapped, floorPainted;
    for (int i = 0; i < runs; ++i) {
        // Ours first in odd rounds, the floor first in even ones.
        Run r, f;
        if (i % 2 == 0) {
            r = measureOnce();
            f = measureFloorOnce();
        } else {
            f = measureFloorOnce();
            r = measureOnce();
        }
        if (r.framePainted < 0) {
            std::fprintf(stderr, "run %d did not reach the first frame\n", i + 1);
            return 1;
        }
        if (f.dialogPainted < 0) {
            std::fprintf(stderr, "run %d: the floor's dialog was not painted\n", i + 1);
            return 1;
        }
        dialogMapped.push_back(r.dialogMapped);
        dialogPainted.push_back(r.dialogPainted);
        frameMapped.push_back(r.frameMapped);
        framePainted.push_back(r.framePainted);
        floorMapped.push_back(f.dialogMapped);
        floorPainted.push_back(f.dialogPainted);
        const double cat = onekoMappedMs();
        if (cat < 0) {
            std::fprintf(stderr, "run %d: oneko mapped no window\n", i + 1);
            return 1;
        }
        onekoMapped.push_back(cat);
    }
    std::printf("start-up on Xvfb, %d runs%s (ms)\n\n", runs, quick ? "" : " after one warm-up");
    std::printf("| ms | median | min | max |\n|---|---|---|---|\n");
    const auto line = [](const char* what, const std::vector<double>& values) {
        const Stats s = statsOf(values);
        std::printf("| %s | %.1f | %.1f | %.1f |\n", what, s.median, s.min, s.max);
    };
    line("zelvano-player: launch → start dialog mapped", dialogMapped);
    line("zelvano-player: launch → start dialog painted", dialogPainted);
    line("zelvano-player: Escape → character window mapped", frameMapped);
    line("zelvano-player: Escape → first frame painted", framePainted);
    line("floor (QFileDialog alone): launch → dialog mapped", floorMapped);
    line("floor (QFileDialog alone): launch → dialog painted", floorPainted);
    line("oneko: launch → window mapped", onekoMapped);
    const auto ratio = [](const std::vector<double>& ours, const std::vector<double>& floor) {
        return statsOf(ours).median / statsOf(floor).median;
    };
    // Each round measures both, one after the other, so the load of the
    // machine at that moment falls on both alike.
    const auto pairedRatio = [](const std::vector<double>& ours, const std::vector<double>& floor) {
        std::vector<double> ratios;
        for (std::size_t i = 0; i < ours.size() && i < floor.size(); ++i)
            ratios.push_back(ours[i] / floor[i]);
        return statsOf(ratios);
    };
    const Stats mappedRounds = pairedRatio(dialogMapped, floorMapped);
    const Stats paintedRounds = pairedRatio(dialogPainted, floorPainted);
    std::printf("\nours ÷ floor (medians): dialog mapped **%.2f**, dialog painted **%.2f**\n",
                ratio(dialogMapped, floorMapped), ratio(dialogPainted, floorPainted));
    std::printf("ours ÷ floor (median of the rounds' own ratios, min–max): dialog mapped **%.2f** (%.2f–%.2f), "
                "dialog painted **%.2f** (%.2f–%.2f)\n",
                mappedRounds.median, mappedRounds.min, mappedRounds.max, paintedRounds.median, paintedRounds.min,
                paintedRounds.max);
    return 0;
}
