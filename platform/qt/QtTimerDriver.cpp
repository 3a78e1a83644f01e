/*
 * Supplies timers to the program: the driver makes tick sources, each owning one QTimer whose
 * timeouts call the handler given at creation.
 */
#include "platform/qt/QtTimerDriver.h"

#include "platform/base/TimerDriver.h"

#include <QTimer>

#include <algorithm>
#include <climits>

namespace {

class QtTickSource : public TickSource {
public:
    explicit QtTickSource(std::function<void()> OnTick)
    {
        // The walk is stepped by such a timer; a coarse one would let steps drift by 5 %.
        FTimer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&FTimer, &QTimer::timeout, std::move(OnTick));
    }
    void Start(std::uint32_t Interval) override
    {
        // QTimer takes an int, so longer intervals are capped: 3000000000 becomes 2147483647
        // instead of turning negative. Starting a running timer restarts its interval.
        FTimer.start(static_cast<int>(std::min<std::uint32_t>(Interval, INT_MAX)));
    }
    void Stop() override { FTimer.stop(); }
    bool Running() const override { return FTimer.isActive(); }

private:
    QTimer FTimer;
};

class QtTimerDriver : public TimerDriver {
public:
    std::unique_ptr<TickSource> MakeTickSource(std::function<void()> OnTick) override
    {
        return std::make_unique<QtTickSource>(std::move(OnTick));
    }
};

} // namespace

void InstallQtTimerDriver()
{
    // One driver for the whole process, so repeated calls register the same address.
    static QtTimerDriver driver;
    SetTimerDriver(&driver);
}
