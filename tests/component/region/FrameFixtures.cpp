/*
 * Turns a window's mask into a text grid and a pixel count that tests can compare.
 */
#include "tests/component/region/FrameFixtures.h"

std::string MaskText(const QRegion& Mask, int Width, int Height)
{
    return GridText(Width, Height, [&](int x, int y) { return Mask.contains(QPoint(x, y)); });
}

long MaskPixelCount(const QRegion& Mask)
{
    // The rectangles of a QRegion don't overlap, so adding their areas counts each pixel once.
    long count = 0;
    for (const QRect& r : Mask)
        count += long(r.width()) * r.height();
    return count;
}
