/*
 * Ticks periodically through a source obtained from the current TimerDriver. The setters and
 * Loaded all end in UpdateTimer, which alone decides whether the source runs, so the properties
 * may be set in any order.
 */
#include "platform/base/TIntervalTimer.h"

#include "platform/base/TClassInfo.h"

TIntervalTimer::TIntervalTimer(TComponent* AOwner) : TComponent(AOwner)
{}

TIntervalTimer::~TIntervalTimer() = default;

const TClassInfo& TIntervalTimer::StaticClassInfo()
{
    static const TClassInfo info(
        "TIntervalTimer", &TComponent::StaticClassInfo(),
        {
            BooleanProperty<TIntervalTimer>("Enabled", &TIntervalTimer::Enabled, &TIntervalTimer::SetEnabled, true),
            IntegerProperty<TIntervalTimer>("Interval", &TIntervalTimer::Interval, &TIntervalTimer::SetInterval, 1000u),
            EventProperty<TIntervalTimer>("OnTimer", &TIntervalTimer::OnTimer, &TIntervalTimer::SetOnTimer),
        });
    return info;
}

const TClassInfo& TIntervalTimer::ClassInfo() const
{
    return StaticClassInfo();
}

void TIntervalTimer::SetEnabled(bool Value)
{
    FEnabled = Value;
    UpdateTimer();
}

void TIntervalTimer::SetInterval(std::uint32_t Value)
{
    FInterval = Value;
    UpdateTimer();
}

void TIntervalTimer::SetOnTimer(TNotifyEvent Value)
{
    FOnTimer = std::move(Value);
    UpdateTimer();
}

bool TIntervalTimer::Ticking() const
{
    return FSource != nullptr && FSource->Running();
}

void TIntervalTimer::Loaded()
{
    // Must come first, because UpdateTimer refuses to start the source while csLoading is set.
    TComponent::Loaded();
    UpdateTimer();
}

// Any change restarts the period, as setting a property of the class library's timer does.
void TIntervalTimer::UpdateTimer()
{
    if (FSource != nullptr)
        FSource->Stop();
    const TComponentState state = ComponentState();
    const bool run =
        FEnabled && FInterval > 0 && FOnTimer && !state.Contains(csLoading) && !state.Contains(csDesigning);
    if (!run)
        return;
    if (FSource == nullptr) {
        TimerDriver* driver = CurrentTimerDriver();
        // Without a driver FSource stays null, so the next property change asks for one again.
        if (driver == nullptr)
            return;
        FSource = driver->MakeTickSource([this] { Tick(); });
    }
    // A source made earlier is reused with the new interval, even if another driver has been
    // installed since.
    FSource->Start(FInterval);
}

void TIntervalTimer::Tick()
{
    // A copy: the handler may reassign OnTimer or free this timer.
    const TNotifyEvent handler = FOnTimer;
    // Keep this the last statement: no member may be used once the handler has run.
    handler(this);
}
