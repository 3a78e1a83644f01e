#pragma once
// A window for tests of pure controls, with no window system under it: it
// writes down what a window would be asked for (the shape and whether it was
// made ready for one, the areas to repaint, the immediate repaints) and
// paints its controls onto a surface when a test asks.
#include "platform/controls/TWinControl.h"
#include "platform/graphics/TBitmap.h"

#include <vector>

class TTestWindow : public TWinControl {
public:
    explicit TTestWindow(TComponent* AOwner);

    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override;

    bool Showing() const override { return ShowingOnScreen && TWinControl::Showing(); }

    void PrepareWindowShape() override { ShapePrepared = true; }
    void SetWindowRgn(UniqueRgn Region, bool Redraw) override;
    // The shape the window took last, or null for none.
    HRGN WindowRgn() const { return FWindowRgn.get(); }

    void InvalidateArea(const TRect& Area) override { Invalidated.push_back(Area); }
    void UpdateNow() override { ++Repaints; }
    int InvalidationCount() const { return static_cast<int>(Invalidated.size()); }

    // Paints the controls over the whole client area, as a window does when it
    // is exposed: over the window's colour, or, once it was made ready for a
    // shape, over what was painted before. The first failure of a control's
    // Paint is passed on, once the others have painted.
    const TBitmap& PaintSurface();
    const TBitmap& Surface() const { return FSurface; }

    bool ShowingOnScreen = true;
    bool ShapePrepared = false;
    int ShapeChanges = 0;
    std::vector<TRect> Invalidated;
    int Repaints = 0;

private:
    UniqueRgn FWindowRgn;
    TBitmap FSurface;
};
