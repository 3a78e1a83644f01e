#pragma once
// The class library's periodic timer for components that link no window
// system, ticking through the installed TimerDriver (the window layer's
// TTimer is this timer on Qt's driver). It ticks while it is enabled, has a
// positive interval and a handler, and is neither being loaded nor designed.
#include "platform/base/TComponent.h"
#include "platform/base/TEvent.h"
#include "platform/base/TimerDriver.h"

#include <cstdint>
#include <memory>

class TIntervalTimer : public TComponent {
public:
    explicit TIntervalTimer(TComponent* AOwner);
    ~TIntervalTimer() override;

    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override;

    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value);
    // Milliseconds between ticks; 0 stops the timer.
    std::uint32_t Interval() const { return FInterval; }
    void SetInterval(std::uint32_t Value);
    const TNotifyEvent& OnTimer() const { return FOnTimer; }
    void SetOnTimer(TNotifyEvent Value);

    // Whether ticks come now; false without a driver.
    bool Ticking() const;

    void Loaded() override;

private:
    void UpdateTimer();
    void Tick();

    // Made from the driver of the moment the timer first runs.
    std::unique_ptr<TickSource> FSource;
    bool FEnabled = true;
    std::uint32_t FInterval = 1000;
    TNotifyEvent FOnTimer;
};
