#pragma once
// Ticks of the pure components' timers on QTimer, so they keep coming inside
// modal loops as the window layer's TTimer does.

// Installs the driver; safe to call again.
void InstallQtTimerDriver();
