#include "platform/qt/TTimer.h"

#include "platform/base/TClassInfo.h"
#include "platform/qt/QtTimerDriver.h"

TTimer::TTimer(TComponent* AOwner) : TIntervalTimer(AOwner)
{
    // A timer made before the application object still ticks on Qt.
    InstallQtTimerDriver();
}

const TClassInfo& TTimer::StaticClassInfo()
{
    static const TClassInfo info("TTimer", &TIntervalTimer::StaticClassInfo(), {});
    return info;
}

const TClassInfo& TTimer::ClassInfo() const
{
    return StaticClassInfo();
}
