/*
 * Replaces a window's bounding shape with a region's rectangles in one request, which is queued
 * here and not flushed.
 */
#include "platform/x11/X11Shape.h"

#include <xcb/shape.h>

void X11Shape::Set(xcb_window_t Window, HRGN Region, int Scale)
{
    if (Region == nullptr) {
        xcb_shape_mask(FServer, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, Window, 0, 0, XCB_NONE);
        return;
    }
    // No rectangles at all is the empty shape.
    const std::vector<RgnRect> rects = RegionRects(Region);
    FRectangles.resize(rects.size());
    for (std::size_t i = 0; i < rects.size(); ++i) {
        const RgnRect r = Scale > 1 ? ScaledRect(rects[i], Scale) : rects[i];
        FRectangles[i] = {std::int16_t(r.Left), std::int16_t(r.Top), std::uint16_t(r.Right - r.Left),
                          std::uint16_t(r.Bottom - r.Top)};
    }
    // The banded ordering is a promise to the server: rectangles out of that order may bring a
    // Match error or an undefined shape.
    xcb_shape_rectangles(FServer, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, XCB_CLIP_ORDERING_YX_BANDED, Window, 0, 0,
                         std::uint32_t(FRectangles.size()), FRectangles.data());
}
