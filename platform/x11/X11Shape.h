#pragma once
// A window's bounding shape as one request of the region's rectangles,
// already in the bands the server keeps its own in, so it need not sort
// hundreds of rectangles again; Qt's mask goes unsorted.
#include "platform/rgnhandles/RgnHandles.h"

#include <xcb/xcb.h>

#include <vector>

class X11Shape {
public:
    explicit X11Shape(xcb_connection_t* Server) : FServer(Server) {}
    // The region in logical pixels, sent at this many device pixels each; an
    // empty region leaves nothing of the window, a null one takes the shape off.
    void Set(xcb_window_t Window, HRGN Region, int Scale);

private:
    xcb_connection_t* FServer;
    // Kept between calls: a frame's rectangles need no new allocation.
    std::vector<xcb_rectangle_t> FRectangles;
};
