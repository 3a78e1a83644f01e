#include "platform/qt/QtWindowPath.h"

#include "platform/qt/QtConversions.h"

#include <QRegion>
#include <QWidget>
#include <QWindow>

namespace {

QRegion maskOf(HRGN region)
{
    if (region == nullptr)
        return {};
    // Qt takes an empty mask for no mask at all; one pixel outside the window
    // leaves nothing of it visible or clickable.
    if (RegionIsEmpty(region))
        return QRegion(-1, -1, 1, 1);
    return ToQRegion(region);
}

} // namespace

void QtWindowPath::SetShape(HRGN Region)
{
    // The shape goes to the native window only: the window system clips what
    // is shown and where clicks land, and Qt need not clip every repaint to
    // hundreds of rectangles itself, as it would for a widget's mask.
    FWindow.createWinId();
    FWindow.windowHandle()->setMask(maskOf(Region));
}

// One call for place and size: a frameless window's outer corner is its
// client corner, which is what the program's windows are.
void QtWindowPath::Place(int Left, int Top, int Width, int Height)
{
    FWindow.setGeometry(Left, Top, Width, Height);
}

bool QtWindowPath::ShowsAlpha() const
{
    return FWindow.testAttribute(Qt::WA_TranslucentBackground);
}

void QtWindowPath::Repaint(const TRect& Area)
{
    FWindow.update(Area.Left, Area.Top, Area.Width(), Area.Height());
}

void QtWindowPath::RepaintNow()
{
    FWindow.repaint();
}
