#include "platform/x11/X11Pictures.h"

#include "platform/graphics/PixelScale.h"
#include "platform/x11/NativeEventFilters.h"
#include "platform/x11/X11EventMask.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// More different pictures than a character has frames: the oldest go.
constexpr std::size_t kMostPictures = 64;

template <class Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

} // namespace

X11Pictures::X11Pictures(xcb_connection_t* Server) : FServer(Server), FCache(kMostPictures)
{}

X11Pictures::~X11Pictures()
{
    // Without the application its connection is gone, and the server freed them.
    if (ApplicationX11Connection() == FServer)
        Drop();
}

void X11Pictures::Drop()
{
    for (const xcb_pixmap_t pixmap : FCache.TakeAll())
        xcb_free_pixmap(FServer, pixmap);
    if (FContext != XCB_NONE)
        xcb_free_gc(FServer, FContext);
    FContext = XCB_NONE;
    FWindow = XCB_NONE;
    FWindowTakesPictures = false;
    FShown = XCB_NONE;
    FKnown.clear();
}

// Asked once per native window (the replies waited for): the picture's
// rows go to the server as they are only into a window of 32-bit pixels in
// the machine's own byte order: 24 bits deep, or 32 with alpha in the top byte.
bool X11Pictures::TakesPictures(xcb_window_t Window)
{
    if (FWindow == Window)
        return FWindowTakesPictures;
    Drop();
    FWindow = Window;
    const xcb_setup_t* setup = xcb_get_setup(FServer);
    const ReplyPtr<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(FServer, xcb_get_geometry(FServer, Window), nullptr), &std::free);
    if (!geometry || X11EventMask::Of(Window) == nullptr || (geometry->depth != 24 && geometry->depth != 32)
        || setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST)
        return false;
    FDepth = geometry->depth;
    bool fourBytes = false;
    for (auto format = xcb_setup_pixmap_formats_iterator(setup); format.rem > 0; xcb_format_next(&format))
        if (format.data->depth == FDepth)
            fourBytes = format.data->bits_per_pixel == 32;
    if (!fourBytes)
        return false;
    FContext = xcb_generate_id(FServer);
    // No exposure events for copies: the picture covers the whole window.
    const std::uint32_t noExposures = 0;
    xcb_create_gc(FServer, FContext, Window, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
    // Whatever a reshape or a move uncovers is copied from the picture at
    // once; a background of its own would only be painted over.
    const std::uint32_t noBackground = XCB_NONE;
    xcb_change_window_attributes(FServer, Window, XCB_CW_BACK_PIXMAP, &noBackground);
    FWindowTakesPictures = true;
    return true;
}

bool X11Pictures::Set(xcb_window_t Window, const TBitmap& Picture, int Scale)
{
    if (Picture.Empty() || Picture.PixelFormat() != pf32bit || !TakesPictures(Window))
        return false;
    xcb_pixmap_t pixmap = FCache.Find(Picture, Scale);
    if (pixmap == XCB_NONE) {
        const std::vector<xcb_pixmap_t> dropped = FCache.MakeRoom(FShown);
        for (const xcb_pixmap_t gone : dropped)
            xcb_free_pixmap(FServer, gone);
        if (!dropped.empty())
            std::erase_if(FKnown, [&](const auto& known) { return known.second != FShown; });
        pixmap = Upload(Window, Picture, Scale);
        FCache.Add(Picture, Scale, pixmap);
    }
    FShown = pixmap;
    return true;
}

void X11Pictures::KnowShownAs(xcb_window_t Window, const std::vector<std::uint64_t>& Key, int Scale)
{
    if (Window != FWindow || FShown == XCB_NONE)
        return;
    // Keys that never come back (a picture changed in place) are let go.
    if (FKnown.size() >= 4 * kMostPictures)
        FKnown.clear();
    FKnown[{Key, Scale}] = FShown;
}

bool X11Pictures::ShowKnown(xcb_window_t Window, const std::vector<std::uint64_t>& Key, int Scale)
{
    if (Window != FWindow || !FWindowTakesPictures)
        return false;
    const auto known = FKnown.find({Key, Scale});
    if (known == FKnown.end())
        return false;
    FShown = known->second;
    return true;
}

xcb_pixmap_t X11Pictures::Upload(xcb_window_t Window, const TBitmap& Picture, int Scale)
{
    // Scaled once, here: showing it later is still one copy.
    if (Scale > 1)
        ScaleNearest(Picture, Scale, FScaled);
    const TBitmap& device = Scale > 1 ? FScaled : Picture;
    const xcb_pixmap_t pixmap = xcb_generate_id(FServer);
    xcb_create_pixmap(FServer, FDepth, pixmap, Window, std::uint16_t(device.Width()), std::uint16_t(device.Height()));
    // In bands of rows that fit one request.
    const auto rowBytes = std::uint32_t(device.Width()) * 4;
    const std::uint32_t most = xcb_get_maximum_request_length(FServer) * 4 - 64;
    const int rowsPerRequest = std::max(1, int(std::min<std::uint32_t>(most / rowBytes, 1024)));
    std::vector<std::uint8_t> band;
    for (int top = 0; top < device.Height(); top += rowsPerRequest) {
        const int rows = std::min(rowsPerRequest, device.Height() - top);
        band.resize(std::size_t(rows) * rowBytes);
        for (int y = 0; y < rows; ++y)
            std::memcpy(band.data() + std::size_t(y) * rowBytes, device.ScanLine(top + y), rowBytes);
        xcb_put_image(FServer, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, FContext, std::uint16_t(device.Width()),
                      std::uint16_t(rows), 0, std::int16_t(top), 0, FDepth, std::uint32_t(band.size()), band.data());
    }
    return pixmap;
}

void X11Pictures::Show(xcb_window_t Window, int Width, int Height)
{
    if (FShown == XCB_NONE || Window != FWindow)
        return;
    xcb_copy_area(FServer, FShown, FWindow, FContext, 0, 0, 0, 0, std::uint16_t(Width), std::uint16_t(Height));
}
