#pragma once
// The periodic driver of the class library on a QTimer. It ticks while it is
// enabled, has a positive interval and a handler, and is neither being loaded
// nor designed; Qt keeps it ticking inside modal loops (menus, dialogs).
#include "platform/base/TComponent.h"
#include "platform/base/TEvent.h"

#include <cstdint>
#include <memory>

class QTimer;

class TTimer : public TComponent {
public:
    explicit TTimer(TComponent* AOwner);
    ~TTimer() override;

    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override;

    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value);
    // Milliseconds between ticks; 0 stops the timer.
    std::uint32_t Interval() const { return FInterval; }
    void SetInterval(std::uint32_t Value);
    const TNotifyEvent& OnTimer() const { return FOnTimer; }
    void SetOnTimer(TNotifyEvent Value);

    // Whether the underlying timer runs now.
    bool Ticking() const;

    void Loaded() override;

private:
    void UpdateTimer();
    void Tick();

    std::unique_ptr<QTimer> FTimer;
    bool FEnabled = true;
    std::uint32_t FInterval = 1000;
    TNotifyEvent FOnTimer;
};
