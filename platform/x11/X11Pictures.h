#pragma once
// A window's pictures kept in the X server, one pixmap each: each different
// picture goes there once, and from then on showing it is a copy inside the
// server. The window gets no background of its own here (the server would
// paint it before each copy). Pictures are found again by content (PictureCache),
// at most a few more than a character has frames.
#include "platform/graphics/TBitmap.h"
#include "platform/windowpath/PictureCache.h"

#include <xcb/xcb.h>

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

class X11Pictures {
public:
    explicit X11Pictures(xcb_connection_t* Server);
    ~X11Pictures();
    X11Pictures(const X11Pictures&) = delete;
    X11Pictures& operator=(const X11Pictures&) = delete;

    // Makes the 32-bit picture, at this many device pixels per pixel, the one
    // shown; false when the window's depth or byte order does not take the
    // picture's rows as they are. A window 32 bits deep takes the top byte
    // as alpha, premultiplied.
    bool Set(xcb_window_t Window, const TBitmap& Picture, int Scale);
    // The picture shown is known by this key, at this scale, from now on.
    void KnowShownAs(xcb_window_t Window, const std::vector<std::uint64_t>& Key, int Scale);
    // Makes the picture known by this key the one shown; false for none.
    bool ShowKnown(xcb_window_t Window, const std::vector<std::uint64_t>& Key, int Scale);
    // The pixmap of the picture shown, for Window; none before Set or for another window.
    xcb_pixmap_t Shown(xcb_window_t Window) const { return Window == FWindow ? FShown : XCB_NONE; }
    xcb_gcontext_t Context() const { return FContext; }
    // Copies the picture shown onto the window, this many device pixels wide and high.
    void Show(xcb_window_t Window, int Width, int Height);

private:
    bool TakesPictures(xcb_window_t Window);
    void Drop();
    xcb_pixmap_t Upload(xcb_window_t Window, const TBitmap& Picture, int Scale);

    xcb_connection_t* FServer;
    // The native window the pictures were made for, and whether it takes them.
    xcb_window_t FWindow = XCB_NONE;
    bool FWindowTakesPictures = false;
    std::uint8_t FDepth = 24;
    PictureCache FCache;
    xcb_gcontext_t FContext = XCB_NONE;
    xcb_pixmap_t FShown = XCB_NONE;
    // The pixmaps by the keys of their pictures: a frame shown again is
    // found without hashing its pixels.
    std::map<std::pair<std::vector<std::uint64_t>, int>, xcb_pixmap_t> FKnown;
    // A picture at the device pixel ratio, on its way to the server.
    TBitmap FScaled;
};
