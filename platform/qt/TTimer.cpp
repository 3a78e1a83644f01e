#include "platform/qt/TTimer.h"

#include "platform/base/TClassInfo.h"

#include <QTimer>

#include <algorithm>
#include <climits>

TTimer::TTimer(TComponent* AOwner) : TComponent(AOwner), FTimer(std::make_unique<QTimer>())
{
    // The walk is stepped by this timer; a coarse timer would let steps drift by 5 %.
    FTimer->setTimerType(Qt::PreciseTimer);
    QObject::connect(FTimer.get(), &QTimer::timeout, [this] { Tick(); });
}

TTimer::~TTimer() = default;

const TClassInfo& TTimer::StaticClassInfo()
{
    static const TClassInfo info("TTimer", &TComponent::StaticClassInfo(), {
        BooleanProperty<TTimer>("Enabled", &TTimer::Enabled, &TTimer::SetEnabled, true),
        IntegerProperty<TTimer>("Interval", &TTimer::Interval, &TTimer::SetInterval, 1000u),
        EventProperty<TTimer>("OnTimer", &TTimer::OnTimer, &TTimer::SetOnTimer),
    });
    return info;
}

const TClassInfo& TTimer::ClassInfo() const
{
    return StaticClassInfo();
}

void TTimer::SetEnabled(bool Value)
{
    FEnabled = Value;
    UpdateTimer();
}

void TTimer::SetInterval(std::uint32_t Value)
{
    FInterval = Value;
    UpdateTimer();
}

void TTimer::SetOnTimer(TNotifyEvent Value)
{
    FOnTimer = std::move(Value);
    UpdateTimer();
}

bool TTimer::Ticking() const
{
    return FTimer->isActive();
}

void TTimer::Loaded()
{
    TComponent::Loaded();
    UpdateTimer();
}

// Any change restarts the period, as setting a property of the original does.
void TTimer::UpdateTimer()
{
    FTimer->stop();
    const TComponentState state = ComponentState();
    const bool run = FEnabled && FInterval > 0 && FOnTimer && !state.Contains(csLoading)
        && !state.Contains(csDesigning);
    if (run)
        FTimer->start(static_cast<int>(std::min<std::uint32_t>(FInterval, INT_MAX)));
}

void TTimer::Tick()
{
    // A copy: the handler may reassign OnTimer or free this timer.
    const TNotifyEvent handler = FOnTimer;
    handler(this);
}
