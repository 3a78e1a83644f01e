/*
 * Checks drawing through a canvas by painting on small bitmaps and comparing them with pictures
 * written as text, one character to a pixel. MakePicture and PictureOf translate between the two
 * with a shared legend. The tests go from filling and single pixels to views, which are canvases
 * placed on part of another canvas, and then to copying between bitmaps. The last ones check how
 * brush and font colours act on the device context.
 */
#include "platform/graphics/TCanvas.h"

#include "tests/support/PictureText.h"
#include "platform/graphics/RasterOps.h"
#include "platform/graphics/TBitmap.h"

#include <gtest/gtest.h>

namespace {

// Silver is listed because clBtnFace and clSilver are expected to come out as 192, 192, 192.
const TLegend Colours = {
    {'.', RGB(255, 255, 255)}, {'k', RGB(0, 0, 0)},   {'r', RGB(255, 0, 0)},
    {'g', RGB(0, 255, 0)},     {'b', RGB(0, 0, 255)}, {'s', RGB(192, 192, 192)},
};

TEST(TCanvas, FillRectPaintsWithTheBrushUnlessItIsClear)
{
    auto b = MakePicture(pf24bit, {"....", "...."}, Colours);
    TCanvas& canvas = b->Canvas();
    canvas.Brush().SetColor(clRed);
    // The right and bottom edges are exclusive, so this covers columns 1 and 2 of both rows.
    canvas.FillRect(Rect(1, 0, 3, 2));
    canvas.Brush().SetColor(clBlue);
    canvas.Brush().SetStyle(bsClear);
    canvas.FillRect(Rect(0, 0, 4, 2));
    EXPECT_EQ(PictureOf(*b, Colours), (TPictureRows {".rr.", ".rr."}));
}

// The brush fills whole rows at a time: in every packing, an area that starts
// and ends inside a byte leaves its neighbours as they were.
TEST(TCanvas, FillRectInEveryFormatTouchesOnlyItsArea)
{
    for (const TPixelFormat format : {pf1bit, pf4bit, pf8bit, pf16bit, pf24bit, pf32bit}) {
        SCOPED_TRACE(int(format));
        auto b = MakePicture(format, {".........", ".........", ".........", "........."}, Colours);
        TCanvas& canvas = b->Canvas();
        canvas.Brush().SetColor(clBlack);
        // Pixel 0 must stay white although it shares a byte with pixels 1 to 7 at one bit, and
        // with pixel 1 at four bits.
        canvas.FillRect(Rect(1, 1, 8, 3));
        EXPECT_EQ(PictureOf(*b, Colours), (TPictureRows {".........", ".kkkkkkk.", ".kkkkkkk.", "........."}));
    }
}

TEST(TCanvas, PixelsResolveSystemColours)
{
    auto b = MakePicture(pf24bit, {".."}, Colours);
    b->Canvas().SetPixels(1, 0, clBtnFace);
    EXPECT_EQ(b->Canvas().Pixels(1, 0), static_cast<TColor>(RGB(192, 192, 192)));
    // The picture is two pixels wide, so x = 2 is outside it and reads as -1.
    EXPECT_EQ(b->Canvas().Pixels(2, 0), -1);
}

// A parent paints a child control through a canvas placed and clipped to it.
TEST(TCanvas, AViewIsOffsetAndClippedToItsArea)
{
    auto b = MakePicture(pf24bit, {"......", "......", "......", "......"}, Colours);
    // The area is given in the parent's coordinates, but the view counts from its own corner, so
    // its clip is 3 by 2 starting at 0, 0.
    TCanvas child(b->Canvas(), Rect(2, 1, 5, 3));
    EXPECT_EQ(child.Origin(), (TPoint {2, 1}));
    EXPECT_EQ(child.ClipRect(), Rect(0, 0, 3, 2));
    child.Brush().SetColor(clRed);
    child.FillRect(Rect(-5, -5, 10, 10));
    child.SetPixels(0, 0, clBlue);
    child.SetPixels(3, 0, clBlue); // just outside
    EXPECT_EQ(PictureOf(*b, Colours), (TPictureRows {"......", "..brr.", "..rrr.", "......"}));
    EXPECT_EQ(child.Pixels(0, 0), clBlue);
    // This point falls on the bitmap at 1, 1, but it lies outside the view, so the answer is still
    // -1.
    EXPECT_EQ(child.Pixels(-1, 0), -1);
}

TEST(TCanvas, ANestedViewIsClippedByEveryAncestor)
{
    auto b = MakePicture(pf24bit, {"......", "......", "......"}, Colours);
    TCanvas child(b->Canvas(), Rect(1, 0, 4, 3));
    // Origins add up: 1 + 2 = 3 across and 0 + 1 = 1 down. The area asks for four columns, but the
    // child ends at bitmap column 4, so only column 3 is left to paint.
    TCanvas grandchild(child, Rect(2, 1, 6, 2));
    EXPECT_EQ(grandchild.Origin(), (TPoint {3, 1}));
    grandchild.Brush().SetColor(clLime);
    grandchild.FillRect(Rect(0, 0, 10, 10));
    EXPECT_EQ(PictureOf(*b, Colours), (TPictureRows {"......", "...g..", "......"}));
}

TEST(TCanvas, DrawPlacesABitmapThroughAView)
{
    auto b = MakePicture(pf24bit, {"....", "....", "...."}, Colours);
    auto figure = MakePicture(pf24bit, {"rg", "bk"}, Colours);
    TCanvas child(b->Canvas(), Rect(1, 1, 4, 3));
    // The figure's left column falls outside the view, so only g and k appear, in bitmap column 1.
    child.Draw(-1, 0, *figure);
    // Only the figure's top left pixel is inside the view here, and it lands at bitmap 3, 2.
    child.Draw(2, 1, *figure);
    EXPECT_EQ(PictureOf(*b, Colours), (TPictureRows {"....", ".g..", ".k.r"}));
}

TEST(TCanvas, StretchDrawScalesToTheRectangle)
{
    auto b = MakePicture(pf24bit, {"....", "...."}, Colours);
    auto figure = MakePicture(pf24bit, {"rg"}, Colours);
    // Both sides double, so one source pixel becomes a 2 by 2 block.
    b->Canvas().StretchDraw(Rect(0, 0, 4, 2), *figure);
    EXPECT_EQ(PictureOf(*b, Colours), (TPictureRows {"rrgg", "rrgg"}));
}

TEST(TCanvas, CopyRectUsesTheCopyMode)
{
    auto b = MakePicture(pf24bit, {"rgb"}, Colours);
    auto other = MakePicture(pf24bit, {"rrr"}, Colours);
    // SRCINVERT combines source and target by exclusive or. Red with red gives black, green with
    // red yellow, and blue with red magenta, so the result needs a legend of its own.
    b->Canvas().SetCopyMode(SRCINVERT);
    b->Canvas().CopyRect(Rect(0, 0, 3, 1), other->Canvas(), Rect(0, 0, 3, 1));
    EXPECT_EQ(PictureOf(*b, {{'k', 0}, {'y', RGB(255, 255, 0)}, {'m', RGB(255, 0, 255)}}), (TPictureRows {"kym"}));
}

// Selecting a brush or font into a context sets its background or text colour.
TEST(TCanvas, BrushAndFontColoursBecomeTheContextColours)
{
    TBitmap b;
    TCanvas& canvas = b.Canvas();
    // The bitmap has no size yet, but its canvas already has a context with a white background and
    // black text.
    EXPECT_EQ(GetBkColor(canvas.Handle()), RGB(255, 255, 255));
    EXPECT_EQ(GetTextColor(canvas.Handle()), RGB(0, 0, 0));
    canvas.Brush().SetColor(clBtnFace);
    canvas.Font().SetColor(clRed);
    EXPECT_EQ(GetBkColor(canvas.Handle()), RGB(192, 192, 192));
    EXPECT_EQ(GetTextColor(canvas.Handle()), RGB(255, 0, 0));
}

TEST(TCanvas, ABrushColourKeysAColourToMonochromeCopy)
{
    auto image = MakePicture(pf24bit, {"srs"}, Colours);
    auto mask = CreateBitmap(3, 1);
    TCanvas& maskCanvas = mask->Canvas();
    // The key colour is set on the source canvas, not on the mask's. Source pixels equal to that
    // background become 1 and the others 0, so silver, red, silver gives 101.
    image->Canvas().Brush().SetColor(clSilver);
    maskCanvas.CopyRect(Rect(0, 0, 3, 1), image->Canvas(), Rect(0, 0, 3, 1));
    EXPECT_EQ(MaskOf(*mask), (TPictureRows {"101"}));
}

} // namespace
