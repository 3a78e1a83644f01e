#pragma once
// Whether the application's screen is composited, so that a window's
// pixels of alpha 0 show the desktop behind it: a compositing manager runs
// (it owns _NET_WM_CM_Sn), or the X server is XWayland, whose windows the
// Wayland compositor always composites. Some compositors draw a window's
// whole rectangle whatever its X shape says; a window with alpha is drawn
// right by all of them.
#include "platform/x11/SelectionOwnerWatch.h"

#include <functional>

// False off X11.
bool X11ScreenComposited();

// Told whether the screen is composited whenever that changes; nothing off
// X11, and under XWayland, which stays composited.
[[nodiscard]] SelectionOwnerWatch::Subscription ListenToCompositing(std::function<void(bool Composited)> Hear);
