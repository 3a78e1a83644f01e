// What the walk costs the X server, as the server's record extension sees
// the program's requests and the events sent to it: on the X path each tick
// is one reshape, one move and one copy of a kept picture, nothing waits for
// a reply on the window's connection (following the mouse asks where the
// pointer is once a tick, on a connection of its own), and under a window
// manager a step sends the program no visibility change and no exposure,
// copies its picture once, and a walk changes the window's events only
// where it starts and ends.
// GoogleTest before Xlib, whose macros (None, Bool) would break its headers.
#include <gtest/gtest.h>

#include "tests/e2e/support/Desktops.h"
#include "tests/e2e/support/Watching.h"
#include "tests/e2e/support/WindowPaths.h"
#include "tests/support/Waiting.h"

#include <X11/extensions/XRes.h>
#include <X11/extensions/record.h>
#include <X11/extensions/shape.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <set>
#include <utility>

namespace {

// Core requests the server answers with a reply: each is a round trip.
const std::set<int> kCoreRequestsWithReplies {3,  14, 15, 16,  17,  20,  21,  23,  26,  31,  38,  39, 40, 43,
                                              44, 47, 48, 49,  50,  52,  73,  83,  84,  85,  86,  87, 91, 92,
                                              97, 98, 99, 101, 103, 106, 108, 110, 116, 117, 118, 119};
constexpr int kChangeWindowAttributes = 2, kConfigureWindow = 12, kQueryPointer = 38, kCopyArea = 62;
constexpr std::uint32_t kEventMaskValue = 1U << 11;
// The shape extension's requests with replies: QueryVersion, QueryExtents,
// InputSelected, GetRectangles.
const std::set<int> kShapeRequestsWithReplies {0, 5, 7, 8};
constexpr int kShapeRectangles = 1;
constexpr int kKeyPress = 2, kKeyRelease = 3, kExpose = 12, kVisibilityNotify = 15;

// The requests of one client, by major and minor opcode, and the events the
// server sent it, by type, while recording.
class RequestRecorder {
public:
    // A program just past its start dialog may still be settling: painting,
    // asking Qt's questions about its new window, hearing the focus come
    // back. A recording of a walk begins once all that is over, when the
    // program has sent nothing for a few ticks; in mouse control, which asks
    // where the pointer is every tick, it begins at once.
    enum class Begin { OnceQuiet, Now };

    RequestRecorder(XSession& Session, Window OfClient, Begin When = Begin::OnceQuiet)
        : RequestRecorder(Session, std::vector<XRecordClientSpec> {OfClient}, When)
    {}

    // The clients named by any of their resource ids, or by the base of their range.
    RequestRecorder(XSession& Session, std::vector<XRecordClientSpec> Clients, Begin When)
        : FControl(Session.Connection())
    {
        FData = XOpenDisplay(Session.DisplayName().c_str());
        int opcode = 0, event = 0, error = 0;
        XQueryExtension(FControl, "SHAPE", &opcode, &event, &error);
        ShapeOpcode = opcode;
        XRecordRange* range = XRecordAllocRange();
        range->core_requests.first = 1;
        range->core_requests.last = 127;
        // Extension requests need a range of minor opcodes too.
        range->ext_requests.ext_major = {128, 255};
        range->ext_requests.ext_minor = {0, 255};
        range->delivered_events = {2, 127};
        FContext = XRecordCreateContext(FControl, 0, Clients.data(), int(Clients.size()), &range, 1);
        XFree(range);
        XSync(FControl, False);
        XRecordEnableContextAsync(FData, FContext, &RequestRecorder::Intercepted, reinterpret_cast<XPointer>(this));
        // Recording starts when the server says so, not when it is asked.
        WaitFor(
            [&] {
                XRecordProcessReplies(FData);
                return FStarted;
            },
            std::chrono::seconds(5), std::chrono::milliseconds(5));
        if (When == Begin::OnceQuiet)
            WaitUntilQuiet();
    }

    ~RequestRecorder()
    {
        Finish();
        XRecordFreeContext(FControl, FContext);
        XSync(FControl, False);
        XCloseDisplay(FData);
    }

    // Takes in what the server has recorded so far.
    void Collect() { XRecordProcessReplies(FData); }

    // Ends the recording, with every request the server recorded taken in.
    void Finish()
    {
        if (FEnded)
            return;
        XRecordDisableContext(FControl, FContext);
        XSync(FControl, False);
        WaitFor(
            [&] {
                XRecordProcessReplies(FData);
                return FEnded;
            },
            std::chrono::seconds(5), std::chrono::milliseconds(5));
    }

    int ShapeOpcode = 0;
    std::map<std::pair<int, int>, int> Counts; // (major, minor) -> requests
    std::map<XID, std::map<std::pair<int, int>, int>> CountsOf; // a client's base -> its counts
    std::vector<std::pair<int, int>> Order; // as the server took them
    std::map<int, int> Events; // type, without the sent-by-a-client bit -> events
    int EventMaskChanges = 0; // ChangeWindowAttributes that set an event mask

    // The requests around the first of this one, for a failure's message.
    std::string Around(std::pair<int, int> request) const
    {
        const auto at = std::find(Order.begin(), Order.end(), request) - Order.begin();
        std::string text;
        for (auto i = std::max<std::ptrdiff_t>(at - 8, 0); i < std::min<std::ptrdiff_t>(at + 4, Order.size()); ++i)
            text += (i == at ? " [" : " ") + std::to_string(Order[std::size_t(i)].first) + "."
                    + std::to_string(Order[std::size_t(i)].second) + (i == at ? "]" : "");
        return text;
    }

private:
    void WaitUntilQuiet()
    {
        constexpr auto kQuiet = 5 * kNominalTick;
        std::size_t seen = Order.size();
        auto since = std::chrono::steady_clock::now();
        const bool quiet = WaitFor(
            [&] {
                XRecordProcessReplies(FData);
                const auto now = std::chrono::steady_clock::now();
                if (Order.size() != seen) {
                    seen = Order.size();
                    since = now;
                }
                return now - since >= kQuiet;
            },
            std::chrono::seconds(10), std::chrono::milliseconds(10));
        EXPECT_TRUE(quiet) << "the program never stood quiet before the recording:" << Around(Order.back());
        Counts.clear();
        CountsOf.clear();
        Order.clear();
        Events.clear();
        EventMaskChanges = 0;
    }

    static void Intercepted(XPointer closure, XRecordInterceptData* data)
    {
        auto* self = reinterpret_cast<RequestRecorder*>(closure);
        self->FStarted = self->FStarted || data->category == XRecordStartOfData;
        self->FEnded = self->FEnded || data->category == XRecordEndOfData;
        if (data->category == XRecordFromClient && data->data_len > 0) {
            const auto* bytes = reinterpret_cast<const unsigned char*>(data->data);
            const std::pair<int, int> request {bytes[0], bytes[0] >= 128 ? bytes[1] : 0};
            ++self->Counts[request];
            ++self->CountsOf[data->id_base][request];
            self->Order.push_back(request);
            // The value mask follows the window, in the client's byte order (ours).
            std::uint32_t values = 0;
            if (request.first == kChangeWindowAttributes && data->data_len >= 3)
                std::memcpy(&values, bytes + 8, sizeof values);
            self->EventMaskChanges += (values & kEventMaskValue) != 0 ? 1 : 0;
        }
        if (data->category == XRecordFromServer && data->data_len > 0) {
            const auto* bytes = reinterpret_cast<const unsigned char*>(data->data);
            if (bytes[0] >= 2) // neither an error nor a reply
                ++self->Events[bytes[0] & 0x7F];
        }
        XRecordFreeData(data);
    }

    Display* FControl;
    Display* FData = nullptr;
    XRecordContext FContext = 0;
    bool FStarted = false, FEnded = false;
};

void ExpectNoRoundTrips(RequestRecorder& recorder)
{
    for (const auto& [request, requests] : recorder.Counts) {
        const bool waits = request.first == recorder.ShapeOpcode ? kShapeRequestsWithReplies.count(request.second) > 0
                                                                 : kCoreRequestsWithReplies.count(request.first) > 0;
        EXPECT_FALSE(waits) << requests << " requests " << request.first << "." << request.second
                            << " waited for a reply; the first among:" << recorder.Around(request);
    }
}

// Samples the window, the recording taken in as it goes, until Done (at most 10 s).
WindowSample RecordUntil(RequestRecorder& recorder, XSession& x, Window window,
                         const std::function<bool(const WindowSample&)>& Done)
{
    WindowSample sample;
    WaitFor(
        [&] {
            recorder.Collect();
            sample = SampleWindow(x, window);
            return Done(sample);
        },
        std::chrono::seconds(10), std::chrono::milliseconds(20));
    return sample;
}

// Where the window stands once it has stopped for a few ticks.
WindowSample RestingPlace(XSession& x, Window window)
{
    return SampleUntilResting(x, window, kNominalTick, std::chrono::seconds(3), 5).back();
}

// Holds Right for twelve steps or so, recorded until the walk stands (its
// last requests come within a tick of the release); the steps taken.
int RecordWalkRight(RequestRecorder& recorder, XSession& x, PlayerSession& player, Window window)
{
    const WindowSample start = SampleWindow(x, window);
    player.Xdotool("keydown Right");
    RecordUntil(recorder, x, window, [&](const WindowSample& s) { return s.x >= start.x + 12 * 8; });
    player.Xdotool("keyup Right");
    const WindowSample rest = RestingPlace(x, window);
    recorder.Finish();
    return (rest.x - start.x) / 8;
}

// Only the X path promises this: on Qt's, each move ends in Qt asking the
// server where the window and its frame are.
class WalkRequests : public StartedPlayerOnPath<WindowPathCase> {};

INSTANTIATE_TEST_SUITE_P(Paths, WalkRequests, ::testing::Values(kWindowPaths[0]),
                         [](const auto& info) { return PathRowName(info); });

TEST_P(WalkRequests, EachTickIsOneReshapeOneMoveAndOneCopyAndWaitsForNoReply)
{
    RequestRecorder recorder(FX, FWindow);
    const int steps = RecordWalkRight(recorder, FX, *FPlayer, FWindow);
    ASSERT_GE(steps, 5) << "the walk took too few steps to tell";
    const auto count = [&](int major, int minor = 0) { return recorder.Counts[{major, minor}]; };
    EXPECT_EQ(count(kConfigureWindow), steps) << "one move a step";
    EXPECT_EQ(count(recorder.ShapeOpcode, kShapeRectangles), steps) << "one reshape a step";
    EXPECT_EQ(count(kCopyArea), steps) << "one copy of a kept picture a step";
    ExpectNoRoundTrips(recorder);
}

// The bases of the resource ids of a process's clients, as the server
// knows the process of each (the resource extension), but the one that
// holds this window.
std::vector<XID> OtherClientsOf(::Display* display, pid_t pid, Window window)
{
    int count = 0;
    XResClient* clients = nullptr;
    XResQueryClients(display, &count, &clients);
    const XID mask = count > 0 ? clients[0].resource_mask : 0;
    XFree(clients);
    XResClientIdSpec all {0, XRES_CLIENT_ID_PID_MASK};
    long ids = 0;
    XResClientIdValue* values = nullptr;
    std::vector<XID> others;
    if (XResQueryClientIds(display, 1, &all, &ids, &values) != Success)
        return others;
    for (long i = 0; i < ids; ++i) {
        const auto& [id, length, value] = values[i];
        if (XResGetClientPid(&values[i]) == pid && (window & ~mask) != id.client)
            others.push_back(id.client);
    }
    XResClientIdsDestroy(ids, values);
    return others;
}

TEST_P(WalkRequests, FollowingTheMouseAsksWhereThePointerIsOnceATickOnAConnectionOfItsOwn)
{
    // Mouse control, from the menu opened on the torso; then the pointer far
    // down and right, so that every tick steps, mostly on both axes.
    ASSERT_EQ(FPlayer->ChooseMouseControl(), "");
    // Its first tick opens the connection.
    std::vector<XID> others;
    WaitFor([&] { return !(others = OtherClientsOf(FX.Connection(), FPlayer->Process().Pid(), FWindow)).empty(); },
            std::chrono::seconds(10), std::chrono::milliseconds(20));
    ASSERT_EQ(others.size(), 1U) << "the program's connections besides its window's";
    const WindowSample start = SampleWindow(FX, FWindow);
    RequestRecorder recorder(FX, {XRecordClientSpec(FWindow), XRecordClientSpec(others[0])},
                             RequestRecorder::Begin::Now);
    FPlayer->Xdotool("mousemove 1000 760");
    RecordUntil(recorder, FX, FWindow, [&](const WindowSample& s) { return s.x >= start.x + 12 * 8; });
    recorder.Finish();

    // A tick moves the window once, however many steps it takes.
    const int ticks = recorder.Counts[{kConfigureWindow, 0}];
    ASSERT_GE(ticks, 10) << "too few ticks to tell";
    // The recording may begin or end between a tick's question and its move.
    const int questions = recorder.CountsOf[others[0]][{kQueryPointer, 0}];
    EXPECT_LE(std::abs(questions - ticks), 1) << questions << " questions in " << ticks << " ticks";
    // The window's connection is read by Qt's own thread, which would take
    // each answer and wake the waiting one.
    EXPECT_EQ((recorder.Counts[{kQueryPointer, 0}]), questions) << "questions on the window's connection";
}

// Under a window manager, which reshapes its frame after each of the
// window's reshapes: the stay-above state keeps the window on top there, so
// the program does not ask to hear of being covered, and what the frame's
// new shape uncovers is filled in by the server, so a step sends the program
// neither a visibility change nor an exposure.
class WalkEventsUnderOpenbox : public StartedPlayer<> {
protected:
    WalkEventsUnderOpenbox() : StartedPlayer(XSession::WindowManager::Openbox)
    {
        FEnvironment = WindowPathEnvironment(kWindowPaths[0]);
    }
};

TEST_F(WalkEventsUnderOpenbox, AStepSendsTheProgramNoVisibilityChange)
{
    RequestRecorder recorder(FX, FWindow);
    const int steps = RecordWalkRight(recorder, FX, *FPlayer, FWindow);
    ASSERT_GE(steps, 5) << "the walk took too few steps to tell";
    EXPECT_EQ(recorder.Events[kVisibilityNotify], 0) << "visibility changes in " << steps << " steps";
}

TEST_F(WalkEventsUnderOpenbox, AStepSendsTheProgramNoExposureAndCopiesItsPictureOnce)
{
    RequestRecorder recorder(FX, FWindow);
    const int steps = RecordWalkRight(recorder, FX, *FPlayer, FWindow);
    ASSERT_GE(steps, 5) << "the walk took too few steps to tell";
    EXPECT_EQ(recorder.Events[kExpose], 0) << "exposures in " << steps << " steps";
    EXPECT_EQ((recorder.Counts[{kCopyArea, 0}]), steps) << "copies in " << steps << " steps";
}

TEST_F(WalkEventsUnderOpenbox, AWalkChangesTheWindowsEventsWhereItStartsAndEndsNotEachStep)
{
    RequestRecorder recorder(FX, FWindow);
    const int steps = RecordWalkRight(recorder, FX, *FPlayer, FWindow);
    ASSERT_GE(steps, 5) << "the walk took too few steps to tell";
    // The held key's repeats are dropped and taken again, and the walk's
    // quiet begins and ends: four at most, however long the walk.
    EXPECT_LE(recorder.EventMaskChanges, 4) << "event mask changes in " << steps << " steps";
}

// A held key repeats 25 times a second; the walk hears of it once a tick, so
// the server sends the program none of the repeats, while the press of
// another key still comes and turns the walk, with and without a window
// manager.
class HeldKeyEvents : public StartedPlayer<::testing::TestWithParam<DesktopCase>> {
protected:
    HeldKeyEvents() : StartedPlayer(GetParam().Manager) { FEnvironment = WindowPathEnvironment(kWindowPaths[0]); }

    WindowSample Until(RequestRecorder& recorder, const std::function<bool(const WindowSample&)>& Done)
    {
        return RecordUntil(recorder, FX, FWindow, Done);
    }
    WindowSample Rest() { return RestingPlace(FX, FWindow); }
};

INSTANTIATE_TEST_SUITE_P(Desktops, HeldKeyEvents, ::testing::ValuesIn(kDesktops),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_P(HeldKeyEvents, AHeldKeySendsTheProgramItsPressAndReleaseAlone)
{
    RequestRecorder recorder(FX, FWindow);
    const WindowSample start = SampleWindow(FX, FWindow);
    FPlayer->Xdotool("keydown Right");
    // Twelve steps take over a second: well into the repeats, which begin after 660 ms.
    Until(recorder, [&](const WindowSample& s) { return s.x >= start.x + 12 * 8; });
    FPlayer->Xdotool("keyup Right");
    const WindowSample rest = Rest();
    recorder.Finish();

    EXPECT_GE(rest.x, start.x + 12 * 8) << Describe(rest);
    EXPECT_EQ(recorder.Events[kKeyPress], 1) << "presses in " << (rest.x - start.x) / 8 << " steps";
    EXPECT_EQ(recorder.Events[kKeyRelease], 1);
    const WindowSample later = AfterQuietTicks(FX, FWindow, kNominalTick);
    EXPECT_EQ(std::pair(later.x, later.y), std::pair(rest.x, rest.y)) << "halted at the release";
}

TEST_P(HeldKeyEvents, ASecondKeyPressedWhileOneIsHeldComesAndTurnsTheWalk)
{
    RequestRecorder recorder(FX, FWindow);
    const WindowSample start = SampleWindow(FX, FWindow);
    FPlayer->Xdotool("keydown Right");
    const WindowSample right = Until(recorder, [&](const WindowSample& s) { return s.x >= start.x + 10 * 8; });
    FPlayer->Xdotool("keydown Down");
    const WindowSample down = Until(recorder, [&](const WindowSample& s) { return s.y >= right.y + 3 * 8; });
    FPlayer->Xdotool("keyup Right");
    // Down walks on after the first key's release, and halts at its own.
    const WindowSample on = Until(recorder, [&](const WindowSample& s) { return s.y >= down.y + 3 * 8; });
    FPlayer->Xdotool("keyup Down");
    const WindowSample rest = Rest();
    recorder.Finish();

    EXPECT_GE(down.y, right.y + 3 * 8) << "turned down: " << Describe(down);
    EXPECT_GE(on.y, down.y + 3 * 8) << "going on down: " << Describe(on);
    EXPECT_LE(rest.x, down.x + 8) << "no more steps right once turned: " << Describe(rest);
    EXPECT_EQ(recorder.Events[kKeyPress], 2) << "the two keys' presses, no repeats";
    EXPECT_EQ(recorder.Events[kKeyRelease], 2);
    const WindowSample later = AfterQuietTicks(FX, FWindow, kNominalTick);
    EXPECT_EQ(std::pair(later.x, later.y), std::pair(rest.x, rest.y)) << "halted at the release";
    // Under a window manager Qt reads a property of the window once after a
    // press (not a step's cost); without one the turn waits for nothing.
    if (GetParam().Manager == XSession::WindowManager::Absent)
        ExpectNoRoundTrips(recorder);
}

} // namespace
