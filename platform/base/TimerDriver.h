#pragma once
// Periodic ticks for components that link no window system. The window layer
// installs a driver backed by its event loop; tests install a manual one and
// fire the ticks themselves. Without a driver nothing ticks.
#include <cstdint>
#include <functional>
#include <memory>

// One periodic tick source. Ticks arrive on the GUI thread, one after another.
class TickSource {
public:
    virtual ~TickSource() = default;
    // (Re)starts the period: the first tick comes Interval milliseconds from now.
    virtual void Start(std::uint32_t Interval) = 0;
    virtual void Stop() = 0;
    virtual bool Running() const = 0;
};

class TimerDriver {
public:
    virtual ~TimerDriver() = default;
    // A stopped source that calls OnTick at each tick once started.
    virtual std::unique_ptr<TickSource> MakeTickSource(std::function<void()> OnTick) = 0;
};

// Null removes the driver. The caller keeps Driver alive while sources made by it live.
void SetTimerDriver(TimerDriver* Driver);
TimerDriver* CurrentTimerDriver();
