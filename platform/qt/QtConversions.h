#pragma once
// The one file that knows both our types and Qt's: regions, cursors,
// shift states and pictures cross here.
#include "platform/base/TEvent.h"
#include "platform/controls/Controls.h"
#include "platform/controls/SystemInput.h"
#include "platform/rgnhandles/RgnHandles.h"

#include <QImage>
#include <QRegion>
#include <Qt>

#include <optional>

class TBitmap;

// The banded rectangles meet QRegion::setRects' rules, so this is a copy.
QRegion ToQRegion(HRGN region);
Qt::CursorShape ToQtCursor(TCursor cursor);
TShiftState ToShiftState(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons);
// Empty for buttons other than left, right and middle, which controls ignore.
std::optional<TMouseButton> ToMouseButton(Qt::MouseButton button);
// Left, right and middle of the buttons held.
TMouseButtons ToMouseButtons(Qt::MouseButtons buttons);
// A copy of a 32-bit bitmap as an image.
QImage ToQImage(const TBitmap& bitmap);
// A copy of a 32-bit bitmap whose top byte is premultiplied alpha.
QImage ToQImageWithAlpha(const TBitmap& bitmap);
