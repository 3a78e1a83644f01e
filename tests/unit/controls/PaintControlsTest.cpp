// A parent painting its children when one of them cannot paint: that one is
// drawn as nothing from then on and its failure is handed back once; the
// others paint all the same.
#include "platform/base/Exception.h"
#include "platform/controls/TGraphicControl.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TCanvas.h"
#include "tests/support/TTestWindow.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Checks what a parent window's PaintControls does when a child's Paint throws. A Family holds the
// parent, a child that throws on each paint, an overlapping child that fills itself red, and the
// surface they are painted on. Family::Paint whitens the surface, lets the parent paint and
// returns the exceptions it collected, so repeated calls on one Family show what is remembered
// between paints.
class TFailing : public TGraphicControl {
public:
    using TGraphicControl::TGraphicControl;
    int Paints = 0;

protected:
    void Paint() override
    {
        // Counted before the throw, so that a failed attempt shows too.
        ++Paints;
        throw EOutOfMemory("メモリが不足しています");
    }
};

class TRed : public TGraphicControl {
public:
    using TGraphicControl::TGraphicControl;

protected:
    void Paint() override
    {
        Canvas()->Brush().SetColor(TColor(RGB(255, 0, 0)));
        Canvas()->FillRect(ClientRect());
    }
};

// An exception_ptr is read by throwing it again. Failure must not be null, and an exception not
// derived from std::exception passes through to the test.
std::string messageOf(const std::exception_ptr& Failure)
{
    try {
        std::rethrow_exception(Failure);
    } catch (const std::exception& error) {
        return error.what();
    }
}

// The surface as text: 'r' red, 'w' white, '?' anything else.
std::string rowOf(const TBitmap& Surface)
{
    std::string row;
    for (int x = 0; x < Surface.Width(); ++x) {
        const COLORREF color = Surface.PixelColor(x, 0);
        row += color == RGB(255, 0, 0) ? 'r' : color == RGB(255, 255, 255) ? 'w' : '?';
    }
    return row;
}

struct Family {
    TTestWindow Parent {nullptr};
    TFailing Failing {nullptr};
    TRed Red {nullptr};
    TBitmap Surface;

    Family()
    {
        Parent.SetBounds(0, 0, 6, 1);
        // Covers the whole row, while Red takes x 4 and 5 alone, hence the expected wwwwrr.
        Failing.SetBounds(0, 0, 6, 1);
        Failing.SetParent(&Parent);
        Red.SetBounds(4, 0, 2, 1);
        Red.SetParent(&Parent);
        Surface.SetPixelFormat(pf32bit);
        Surface.SetSize(6, 1);
    }
    std::vector<std::exception_ptr> Paint()
    {
        TCanvas canvas(Surface);
        canvas.Brush().SetColor(TColor(RGB(255, 255, 255)));
        // Without this, red pixels could be left over from the paint before.
        canvas.FillRect(Rect(0, 0, 6, 1));
        return Parent.PaintControls(canvas, Rect(0, 0, 6, 1));
    }
};

TEST(PaintControls, AChildThatCannotPaintIsHandedBackOnceAndTheOthersPaint)
{
    Family family;
    const auto first = family.Paint();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(messageOf(first.front()), "メモリが不足しています");
    EXPECT_EQ(rowOf(family.Surface), "wwwwrr");

    EXPECT_TRUE(family.Paint().empty());
    EXPECT_TRUE(family.Paint().empty());
    EXPECT_EQ(family.Failing.Paints, 1);
    EXPECT_EQ(rowOf(family.Surface), "wwwwrr");
}

TEST(PaintControls, AChildThatCannotPaintIsTriedAgainOnceItComesBack)
{
    Family family;
    ASSERT_EQ(family.Paint().size(), 1u);
    family.Failing.SetParent(nullptr);
    // Leaving the parent and coming back ends the exclusion, so Paint is tried and fails a second
    // time.
    family.Failing.SetParent(&family.Parent);
    EXPECT_EQ(family.Paint().size(), 1u);
    EXPECT_EQ(family.Failing.Paints, 2);
}

} // namespace
