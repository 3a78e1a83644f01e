#pragma once
// The pointer's buttons as the X server holds them at this moment. They are
// true also when a release went to a popup, a modal dialog or another
// client's grab and never reached Qt, whose own record then stays behind.
#include <QtGui/qtguiglobal.h>
#include <Qt>

#include <optional>

// Nothing when the application does not run on X11.
std::optional<Qt::MouseButtons> X11PointerButtons();
