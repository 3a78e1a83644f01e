/*
 * Keeps one program-wide driver pointer, not owned and null until set.
 */
#include "platform/base/TimerDriver.h"

namespace {
TimerDriver* currentDriver = nullptr;
}

void SetTimerDriver(TimerDriver* Driver)
{
    currentDriver = Driver;
}

TimerDriver* CurrentTimerDriver()
{
    return currentDriver;
}
