// The timer ticks only when it has all it needs, names itself as the sender,
// and stops when disabled; stored descriptions reach it through its table.
#include "platform/qt/TTimer.h"
#include "platform/base/TClassInfo.h"
#include "tests/support/EventLoop.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include "tests/support/NamedRows.h"
#include "tests/support/StoredDefaults.h"

namespace {

// One combination of conditions; Ticks is the expected outcome, the other fields are what the
// timer is given.
struct TimerCase {
    const char* Name;
    bool Enabled;
    std::uint32_t Interval;
    bool Handler;
    bool Designing;
    bool Ticks;
};
void PrintTo(const TimerCase& Row, std::ostream* Out)
{
    *Out << Row.Name;
}

class TimerConditions : public testing::TestWithParam<TimerCase> {};

TEST_P(TimerConditions, TicksOnlyWhenEnabledWithIntervalAndHandler)
{
    const TimerCase& c = GetParam();
    TComponent root(nullptr);
    // Only the root is marked, and before the timer is created, so the timer must learn of the
    // design state through its owner.
    root.SetDesigning(c.Designing);
    auto* timer = new TTimer(&root);
    timer->SetInterval(c.Interval);
    timer->SetEnabled(c.Enabled);
    int ticks = 0;
    if (c.Handler)
        timer->SetOnTimer([&](TObject*) { ++ticks; });

    EXPECT_EQ(timer->Ticking(), c.Ticks);
    // Rows that must not tick rely on Ticking() alone and don't wait, which keeps them quick.
    if (c.Ticks) {
        EXPECT_TRUE(WaitUntil([&] { return ticks > 0; }));
    }
}

// The first row has everything set, and each of the others changes one condition from it, so a
// failing row names the condition that was missed.
INSTANTIATE_TEST_SUITE_P(Cases, TimerConditions,
                         testing::Values(TimerCase {"AllSet", true, 10, true, false, true},
                                         TimerCase {"Disabled", false, 10, true, false, false},
                                         TimerCase {"ZeroInterval", true, 0, true, false, false},
                                         TimerCase {"NoHandler", true, 10, false, false, false},
                                         TimerCase {"BeingDesigned", true, 10, true, true, false}),
                         TRowName());

TEST(TTimer, TickNamesTheTimerAsSender)
{
    TTimer timer(nullptr);
    timer.SetInterval(10);
    std::vector<TObject*> senders;
    timer.SetOnTimer([&](TObject* Sender) { senders.push_back(Sender); });

    // Waits for three ticks and not one, so that the repeated ticks are checked for the sender
    // too.
    ASSERT_TRUE(WaitUntil([&] { return senders.size() >= 3; }));
    for (TObject* sender : senders)
        EXPECT_EQ(sender, &timer);
}

TEST(TTimer, DisablingInTheHandlerStopsTheTicks)
{
    TTimer timer(nullptr);
    timer.SetInterval(5);
    int ticks = 0;
    // The timer is disabled from within its own tick, so the change must hold when the handler
    // returns and not be undone by the tick in progress.
    timer.SetOnTimer([&](TObject*) {
        if (++ticks == 2)
            timer.SetEnabled(false);
    });

    ASSERT_TRUE(WaitUntil([&] { return ticks >= 2; }));
    EXPECT_FALSE(timer.Ticking());
    // Ten times the interval, enough for further ticks to show if the timer were still running;
    // the count must stay at 2.
    RunEventsFor(50);
    EXPECT_EQ(ticks, 2);
}

TEST(TTimer, ReenablingStartsAgain)
{
    TTimer timer(nullptr);
    timer.SetInterval(5);
    int ticks = 0;
    timer.SetOnTimer([&](TObject*) { ++ticks; });
    // The handler and interval are not set again, so they must survive being disabled.
    timer.SetEnabled(false);
    timer.SetEnabled(true);

    EXPECT_TRUE(WaitUntil([&] { return ticks > 0; }));
}

TEST(TTimer, HandlerMayFreeItsTimer)
{
    // Has no owner, because the handler deletes it; nothing else may free it or use it afterwards.
    auto* timer = new TTimer(nullptr);
    timer->SetInterval(5);
    int ticks = 0;
    timer->SetOnTimer([&](TObject* Sender) {
        // Counts before deleting, since the handler belongs to the timer and may be destroyed
        // along with it. Nothing may follow the delete.
        ++ticks;
        delete Sender;
    });

    ASSERT_TRUE(WaitUntil([&] { return ticks > 0; }));
    // Leaves time for several more intervals of 5, in which a tick left over from the freed timer
    // would show up.
    RunEventsFor(30);
    EXPECT_EQ(ticks, 1);
}

TEST(TTimer, TableHasDefaultsAndSetsTheTimer)
{
    TTimer timer(nullptr);
    const TClassInfo& info = timer.ClassInfo();
    EXPECT_EQ(timer.ClassName(), "TTimer");
    EXPECT_EQ(NotAtTheirDefaults(timer, {"Enabled", "Interval", "OnTimer"}), std::vector<std::string> {});

    info.FindProperty("Interval")->SetOrdinal(timer, 100);
    int ticks = 0;
    // std::any remembers the exact type it holds, so the lambda is turned into
    // TNotifyEvent::Function first; stored as it is, it would carry its own closure type.
    const std::any handler = TNotifyEvent::Function([&](TObject*) { ++ticks; });
    ASSERT_TRUE(info.FindProperty("OnTimer")->BindHandler(timer, handler, "Timer1Timer"));

    EXPECT_EQ(timer.Interval(), 100u);
    // The name is kept next to the bound function, as a function alone couldn't be written back as
    // "OnTimer = Timer1Timer".
    EXPECT_EQ(info.FindProperty("OnTimer")->GetHandlerName(timer), "Timer1Timer");
    // Enabled was never touched, so its default already lets the timer tick once it has an
    // interval and a handler.
    EXPECT_TRUE(timer.Ticking());
    EXPECT_TRUE(WaitUntil([&] { return ticks > 0; }));
}

} // namespace
