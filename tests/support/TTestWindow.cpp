/*
 * Records what its controls ask of a window and paints them into a bitmap that a test can inspect.
 * PaintSurface reuses one bitmap between calls, so a later paint can start from earlier pixels.
 */
#include "tests/support/TTestWindow.h"

#include "platform/base/TClassInfo.h"
#include "platform/graphics/TCanvas.h"

TTestWindow::TTestWindow(TComponent* AOwner) : TWinControl(AOwner)
{}

const TClassInfo& TTestWindow::StaticClassInfo()
{
    static const TClassInfo info("TTestWindow", &TWinControl::StaticClassInfo(), {});
    return info;
}

const TClassInfo& TTestWindow::ClassInfo() const
{
    return StaticClassInfo();
}

void TTestWindow::SetWindowRgn(UniqueRgn Region, bool Redraw)
{
    FWindowRgn = std::move(Region);
    ++ShapeChanges;
    if (Redraw)
        InvalidateArea(ClientRect());
}

const TBitmap& TTestWindow::PaintSurface()
{
    // Resizing is skipped while the size matches: once a shape was prepared, no background is
    // filled below, and the controls paint over the earlier pixels.
    if (FSurface.Empty() || FSurface.Width() != Width() || FSurface.Height() != Height()) {
        FSurface.SetPixelFormat(pf32bit);
        FSurface.SetSize(Width(), Height());
    }
    TCanvas surface(FSurface);
    if (!ShapePrepared) {
        surface.Brush().SetColor(clBtnFace);
        surface.FillRect(ClientRect());
    }
    if (const auto failures = PaintControls(surface, ClientRect()); !failures.empty())
        std::rethrow_exception(failures.front());
    return FSurface;
}
