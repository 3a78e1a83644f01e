#pragma once
// Ticks of the timers on QTimer, so they keep coming inside modal loops.

// Installs the driver; safe to call again.
void InstallQtTimerDriver();
