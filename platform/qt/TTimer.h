#pragma once
// The window layer's timer: the class library's periodic timer ticking on
// QTimer, so that Qt keeps it ticking inside modal loops (menus, dialogs).
#include "platform/base/TIntervalTimer.h"

class TTimer : public TIntervalTimer {
public:
    explicit TTimer(TComponent* AOwner);

    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override;
};
