/*
 * Turns a frame type and look into line segments in two steps. cornersOf picks a short table of
 * corners, each with a pen, an inset and a far-end value, and FrameLines expands each entry into
 * two lines through TopLeftLines or BottomRightLines. RectangleOutlinePixels works separately and
 * lists single pixels.
 */
#include "shinebutton/FrameLines.h"

#include <cstdlib>

std::vector<TFrameLine> TopLeftLines(TFramePen Pen, int I, int E, int Width, int Height)
{
    // With I = 0, E = 1 and Width = 10 the top line goes from x 0 to 9 and paints 0 to 8, because
    // the end point is left out.
    return {{Pen, {I, I}, {Width - E, I}}, {Pen, {I, I}, {I, Height - E}}};
}

std::vector<TFrameLine> BottomRightLines(TFramePen Pen, int I, int E, int Width, int Height)
{
    // I = 1 is the last column or row inside the face: Width 10 gives x 9. Here E is the far
    // coordinate itself, so E = 0 paints back to x 1.
    const TPoint corner {Width - I, Height - I};
    return {{Pen, corner, {E, Height - I}}, {Pen, corner, {Width - I, E}}};
}

namespace {

using Pen = TFramePen;

struct TCorner {
    enum { TopLeft, BottomRight } Side;
    Pen Colour;
    int I;
    int E;
};

std::vector<TCorner> cornersOf(TFrameType type, TFaceLook look)
{
    const bool pressed = look == TFaceLook::Pressed;
    switch (type) {
    case ftFlatFrame:
        if (pressed)
            return {{TCorner::TopLeft, Pen::Shadow, 0, 1}, {TCorner::BottomRight, Pen::Highlight, 1, 0}};
        return {{TCorner::TopLeft, Pen::Highlight, 0, 1}, {TCorner::BottomRight, Pen::Shadow, 1, 0}};
    case ftNormalFrame:
        if (pressed)
            return {{TCorner::TopLeft, Pen::Shadow, 1, 1},
                    {TCorner::TopLeft, Pen::DarkShadow, 0, 1},
                    {TCorner::BottomRight, Pen::Highlight, 1, 0}};
        return {{TCorner::BottomRight, Pen::Shadow, 2, 0},
                {TCorner::BottomRight, Pen::DarkShadow, 1, 0},
                {TCorner::TopLeft, Pen::Highlight, 0, 1}};
    case ftEnclosedFrame:
        // Insets are one pixel larger than in the flat frame, which leaves the outermost pixels to
        // the enclosing rectangle.
        if (pressed)
            return {{TCorner::TopLeft, Pen::Shadow, 1, 2}, {TCorner::BottomRight, Pen::Highlight, 2, 1}};
        return {{TCorner::TopLeft, Pen::Highlight, 1, 2}, {TCorner::BottomRight, Pen::Shadow, 2, 1}};
    }
    return {};
}

} // namespace

TFrameDrawing FrameLines(TFrameType Type, TFaceLook Look, int Width, int Height)
{
    TFrameDrawing drawing;
    for (const TCorner& c : cornersOf(Type, Look)) {
        const std::vector<TFrameLine> lines = c.Side == TCorner::TopLeft
                                                  ? TopLeftLines(c.Colour, c.I, c.E, Width, Height)
                                                  : BottomRightLines(c.Colour, c.I, c.E, Width, Height);
        drawing.Lines.insert(drawing.Lines.end(), lines.begin(), lines.end());
    }
    drawing.EnclosingRectangle = Type == ftEnclosedFrame;
    return drawing;
}

std::vector<TPoint> RectangleOutlinePixels(int Width, int Height)
{
    std::vector<TPoint> pixels;
    if (Width <= 0 || Height <= 0)
        return pixels;
    for (int x = 0; x < Width; ++x) {
        pixels.push_back({x, 0});
        // A face one pixel high has a single row as top and bottom, which must not be listed
        // twice.
        if (Height > 1)
            pixels.push_back({x, Height - 1});
    }
    // The rows already hold the corners, so the columns skip the first and last y. A 3 x 3 face
    // gives 6 pixels from the rows and 2 from here.
    for (int y = 1; y + 1 < Height; ++y) {
        pixels.push_back({0, y});
        if (Width > 1)
            pixels.push_back({Width - 1, y});
    }
    return pixels;
}
