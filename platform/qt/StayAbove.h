#pragma once
// Staying above other windows on an X display with no window manager, where
// nothing honours the "stay above" state: the window raises itself whenever
// another window comes to cover it.
class QWidget;

// Watches Window from now on; does nothing off X11. Call again after the
// native window has been recreated.
void KeepAboveWithoutWindowManager(QWidget& Window);
