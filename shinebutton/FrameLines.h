#pragma once
// The lines of a shine button's frame, as geometry: which pen of the state's
// colour set draws each line, from where to where, in drawing order.
//
// Each line is drawn by moving to From and drawing a line to To, which paints
// From and not To. Lines run along a row or a column only.
#include "platform/graphics/LineDrawing.h" // LinePixels: the pixels a line paints, From without To
#include "platform/graphics/TPoint.h"
#include "shinebutton/ButtonLooks.h"
#include "shinebutton/ShineButtonTypes.h"

#include <vector>

enum class TFramePen { Highlight, Shadow, DarkShadow };

struct TFrameLine {
    TFramePen Pen;
    TPoint From;
    TPoint To;

    bool operator==(const TFrameLine&) const = default;
};

struct TFrameDrawing {
    std::vector<TFrameLine> Lines;
    // After the lines: the outline of (0, 0) - (Width, Height) in the normal
    // set's DarkShadow, also in the pressed look.
    bool EnclosingRectangle = false;
};

// The top line then the left line of the corner at (i, i); e shortens their far ends.
std::vector<TFrameLine> TopLeftLines(TFramePen Pen, int I, int E, int Width, int Height);
// The bottom line then the right line of the corner at (Width - i, Height - i).
std::vector<TFrameLine> BottomRightLines(TFramePen Pen, int I, int E, int Width, int Height);

TFrameDrawing FrameLines(TFrameType Type, TFaceLook Look, int Width, int Height);

// The outermost pixels of (0, 0) - (Width, Height), as the enclosing rectangle's outline.
std::vector<TPoint> RectangleOutlinePixels(int Width, int Height);
