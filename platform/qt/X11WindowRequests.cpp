#include "platform/qt/X11WindowRequests.h"

#include "platform/graphics/PixelScale.h"
#include "platform/graphics/TBitmap.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <QWindow>
#include <qpa/qplatformwindow.h>
#include <qpa/qwindowsysteminterface.h>
#include <xcb/shape.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <functional>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace {

// Windows that show a picture kept in the server. An exposure of such a
// window, while Qt counts it as shown, is answered here by a copy of the
// exposed part from the picture: passing it on would make Qt send its whole
// back buffer again. An exposure after the window was unmapped still reaches
// Qt too, which needs it to count the window as shown again.
class PaintedByServer : public QAbstractNativeEventFilter {
public:
    struct Shown {
        QPointer<QWindow> Handle;
        xcb_connection_t* Server = nullptr;
        xcb_pixmap_t Picture = XCB_NONE;
        xcb_gcontext_t Context = XCB_NONE;
        QRect Exposed;
    };

    static PaintedByServer& Instance()
    {
        static PaintedByServer* filter = [] {
            auto* made = new PaintedByServer; // lives as long as the process
            qApp->installNativeEventFilter(made);
            return made;
        }();
        return *filter;
    }

    void Set(xcb_window_t window, const Shown& shown)
    {
        const QRect exposed = FWindows[window].Exposed;
        FWindows[window] = shown;
        FWindows[window].Exposed = exposed;
    }
    void Remove(xcb_window_t window) { FWindows.erase(window); }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_EXPOSE)
            return false;
        const auto* expose = reinterpret_cast<const xcb_expose_event_t*>(event);
        const auto found = FWindows.find(expose->window);
        if (found == FWindows.end() || !found->second.Handle || found->second.Picture == XCB_NONE)
            return false;
        // One copy for each series of exposures: their bounding box.
        Shown& shown = found->second;
        shown.Exposed = shown.Exposed.united(QRect(expose->x, expose->y, expose->width, expose->height));
        if (expose->count == 0) {
            const QRect r = shown.Exposed;
            xcb_copy_area(shown.Server, shown.Picture, expose->window, shown.Context, std::int16_t(r.x()),
                          std::int16_t(r.y()), std::int16_t(r.x()), std::int16_t(r.y()), std::uint16_t(r.width()),
                          std::uint16_t(r.height()));
            xcb_flush(shown.Server);
            shown.Exposed = QRect();
        }
        return shown.Handle->isExposed();
    }

private:
    std::unordered_map<xcb_window_t, Shown> FWindows;
};

// The server tells of each move of ours with a ConfigureNotify. Qt, taking
// it, asks the server four times where the window and its frame are, a
// round trip each: forty waits a second for news we sent ourselves. So Qt
// is told of our moves when they are sent, and a notification of a place we
// moved the window to, at its known size, goes no further; any other (a
// window manager's move, a resize) goes to Qt as before.
class OwnMoves : public QAbstractNativeEventFilter {
public:
    static OwnMoves& Instance()
    {
        static OwnMoves* filter = [] {
            auto* made = new OwnMoves; // lives as long as the process
            qApp->installNativeEventFilter(made);
            return made;
        }();
        return *filter;
    }

    // A move of ours was sent: Qt records at once what its own handling of
    // the notification would, and the notification, if one comes, is dropped.
    void Sent(xcb_window_t window, QWindow& handle, QPoint place)
    {
        Moves& moves = FWindows[window];
        moves.Handle = &handle;
        // Notifications come in the order of the requests; one that never
        // comes (a window manager that placed it elsewhere) must not pile up.
        if (moves.Places.size() >= kMostPending)
            moves.Places.pop_front();
        moves.Places.push_back(place);
        if (QPlatformWindow* platform = handle.handle()) {
            const QRect moved(place, platform->geometry().size());
            platform->QPlatformWindow::setGeometry(moved);
            QWindowSystemInterface::handleGeometryChange(&handle, moved);
        }
    }
    void Remove(xcb_window_t window) { FWindows.erase(window); }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_CONFIGURE_NOTIFY)
            return false;
        const auto* configure = reinterpret_cast<const xcb_configure_notify_event_t*>(event);
        if (configure->event != configure->window)
            return false;
        const auto found = FWindows.find(configure->window);
        if (found == FWindows.end() || !found->second.Handle || found->second.Handle->handle() == nullptr)
            return false;
        Moves& moves = found->second;
        const QPoint place(configure->x, configure->y);
        const auto sent = std::find(moves.Places.begin(), moves.Places.end(), place);
        const QRect before = moves.Handle->handle()->geometry();
        if (sent == moves.Places.end() || before.size() != QSize(configure->width, configure->height)) {
            // Someone else's change, or one Qt asked for: what Qt hears from
            // now on is newer than any place of ours still waiting.
            moves.Places.clear();
            return false;
        }
        // Qt was told when the move was sent.
        moves.Places.erase(moves.Places.begin(), sent + 1);
        return true;
    }

private:
    static constexpr std::size_t kMostPending = 16;
    struct Moves {
        QPointer<QWindow> Handle;
        std::deque<QPoint> Places;
    };
    std::unordered_map<xcb_window_t, Moves> FWindows;
};

struct PictureKey {
    int Width, Height, Scale;
    std::size_t Hash;
    friend bool operator==(const PictureKey&, const PictureKey&) = default;
};

struct PictureKeyHash {
    std::size_t operator()(const PictureKey& key) const { return key.Hash ^ std::size_t(key.Width * 31 + key.Height); }
};

PictureKey KeyOf(const TBitmap& picture, int scale)
{
    const auto rowBytes = std::size_t(picture.Width()) * 4;
    std::size_t hash = 0;
    for (int y = 0; y < picture.Height(); ++y) {
        const std::string_view row(reinterpret_cast<const char*>(picture.ScanLine(y)), rowBytes);
        hash = hash * 1000003u ^ std::hash<std::string_view>()(row);
    }
    return {picture.Width(), picture.Height(), scale, hash};
}

// More different pictures than a character has frames: the oldest go.
constexpr std::size_t kMostPictures = 64;

} // namespace

struct X11WindowRequests::Connection {
    xcb_connection_t* Server = nullptr;
    // Kept between calls: a frame's rectangles need no new allocation.
    std::vector<xcb_rectangle_t> Rectangles;
    // The native window the pictures were made for, and whether it takes them.
    xcb_window_t PictureWindow = XCB_NONE;
    bool WindowTakesPictures = false;
    std::unordered_map<PictureKey, xcb_pixmap_t, PictureKeyHash> Pictures;
    xcb_gcontext_t Context = XCB_NONE;
    xcb_pixmap_t Shown = XCB_NONE;
    // A picture at the device pixel ratio, on its way to the server.
    TBitmap Scaled;
    // The events Qt asked for on the window.
    std::uint32_t EventMask = 0;
    // The native window whose moves of ours are told to Qt without a question.
    xcb_window_t MovedWindow = XCB_NONE;
};

std::unique_ptr<X11WindowRequests> X11WindowRequests::ForWindow(QWidget& Window)
{
    auto* x11 = qApp != nullptr ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (x11 == nullptr || x11->connection() == nullptr)
        return nullptr;
    // Without the shape extension Qt cannot shape the window either.
    const xcb_query_extension_reply_t* shape = xcb_get_extension_data(x11->connection(), &xcb_shape_id);
    if (shape == nullptr || !shape->present)
        return nullptr;
    auto connection = std::make_unique<Connection>();
    connection->Server = x11->connection();
    return std::unique_ptr<X11WindowRequests>(new X11WindowRequests(Window, std::move(connection)));
}

X11WindowRequests::X11WindowRequests(QWidget& Window, std::unique_ptr<Connection> Connection)
    : FWindow(Window), FConnection(std::move(Connection))
{}

X11WindowRequests::~X11WindowRequests()
{
    if (qApp != nullptr) {
        DropPictures();
        if (FConnection->MovedWindow != XCB_NONE)
            OwnMoves::Instance().Remove(FConnection->MovedWindow);
    }
}

void X11WindowRequests::DropPictures()
{
    Connection& c = *FConnection;
    if (c.PictureWindow != XCB_NONE)
        PaintedByServer::Instance().Remove(c.PictureWindow);
    for (const auto& [key, pixmap] : c.Pictures)
        xcb_free_pixmap(c.Server, pixmap);
    c.Pictures.clear();
    if (c.Context != XCB_NONE)
        xcb_free_gc(c.Server, c.Context);
    c.Context = XCB_NONE;
    c.PictureWindow = XCB_NONE;
    c.WindowTakesPictures = false;
    c.Shown = XCB_NONE;
}

// Asked once per native window (the one reply waited for): the picture's
// rows go to the server as they are only into a 24-bit window of 32-bit
// pixels in the machine's own byte order.
bool X11WindowRequests::TakesPictures(std::uint32_t Window)
{
    Connection& c = *FConnection;
    if (c.PictureWindow == Window)
        return c.WindowTakesPictures;
    DropPictures();
    c.PictureWindow = Window;
    const xcb_setup_t* setup = xcb_get_setup(c.Server);
    std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
        xcb_get_geometry_reply(c.Server, xcb_get_geometry(c.Server, Window), nullptr), &std::free);
    std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> attributes(
        xcb_get_window_attributes_reply(c.Server, xcb_get_window_attributes(c.Server, Window), nullptr), &std::free);
    if (!geometry || !attributes || geometry->depth != 24 || setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST)
        return false;
    c.EventMask = attributes->your_event_mask;
    bool fourBytes = false;
    for (auto format = xcb_setup_pixmap_formats_iterator(setup); format.rem > 0; xcb_format_next(&format))
        if (format.data->depth == 24)
            fourBytes = format.data->bits_per_pixel == 32;
    if (!fourBytes)
        return false;
    c.Context = xcb_generate_id(c.Server);
    // No exposure events for copies: the picture covers the whole window.
    const std::uint32_t noExposures = 0;
    xcb_create_gc(c.Server, c.Context, Window, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
    // Whatever a reshape or a move uncovers is copied from the picture at
    // once; a background of its own would only be painted over.
    const std::uint32_t noBackground = XCB_NONE;
    xcb_change_window_attributes(c.Server, Window, XCB_CW_BACK_PIXMAP, &noBackground);
    c.WindowTakesPictures = true;
    return true;
}

bool X11WindowRequests::SetPicture(const TBitmap& Picture)
{
    if (Picture.Empty() || Picture.PixelFormat() != pf32bit)
        return false;
    const xcb_window_t window = NativeWindow();
    if (!TakesPictures(window))
        return false;
    Connection& c = *FConnection;
    const int scale = DeviceScale();
    const PictureKey key = KeyOf(Picture, scale);
    auto found = c.Pictures.find(key);
    if (found == c.Pictures.end()) {
        if (c.Pictures.size() >= kMostPictures) {
            const xcb_pixmap_t shown = c.Shown;
            for (auto it = c.Pictures.begin(); it != c.Pictures.end();)
                if (it->second != shown) {
                    xcb_free_pixmap(c.Server, it->second);
                    it = c.Pictures.erase(it);
                } else {
                    ++it;
                }
        }
        // Scaled once, here: showing it later is still one copy.
        if (scale > 1)
            ScaleNearest(Picture, scale, c.Scaled);
        const TBitmap& device = scale > 1 ? c.Scaled : Picture;
        const xcb_pixmap_t pixmap = xcb_generate_id(c.Server);
        xcb_create_pixmap(c.Server, 24, pixmap, window, std::uint16_t(device.Width()), std::uint16_t(device.Height()));
        // In bands of rows that fit one request.
        const auto rowBytes = std::uint32_t(device.Width()) * 4;
        const std::uint32_t most = xcb_get_maximum_request_length(c.Server) * 4 - 64;
        const int rowsPerRequest = std::max(1, int(std::min<std::uint32_t>(most / rowBytes, 1024)));
        std::vector<std::uint8_t> band;
        for (int top = 0; top < device.Height(); top += rowsPerRequest) {
            const int rows = std::min(rowsPerRequest, device.Height() - top);
            band.resize(std::size_t(rows) * rowBytes);
            for (int y = 0; y < rows; ++y)
                std::memcpy(band.data() + std::size_t(y) * rowBytes, device.ScanLine(top + y), rowBytes);
            xcb_put_image(c.Server, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, c.Context, std::uint16_t(device.Width()),
                          std::uint16_t(rows), 0, std::int16_t(top), 0, 24, std::uint32_t(band.size()), band.data());
        }
        found = c.Pictures.emplace(key, pixmap).first;
    }
    if (found->second != c.Shown) {
        c.Shown = found->second;
        PaintedByServer::Instance().Set(window, {FWindow.windowHandle(), c.Server, c.Shown, c.Context, QRect()});
    }
    return true;
}

bool X11WindowRequests::ShowsPicture() const
{
    return FConnection->Shown != XCB_NONE && FConnection->PictureWindow == NativeWindow();
}

void X11WindowRequests::BeginUnexposedChanges()
{
    // Nor the notification of our own move: Qt has heard of it already.
    // (A window manager's notification comes later, and is still dropped.)
    const std::uint32_t quiet =
        FConnection->EventMask & ~std::uint32_t(XCB_EVENT_MASK_EXPOSURE | XCB_EVENT_MASK_STRUCTURE_NOTIFY);
    xcb_change_window_attributes(FConnection->Server, NativeWindow(), XCB_CW_EVENT_MASK, &quiet);
}

void X11WindowRequests::EndUnexposedChanges()
{
    xcb_change_window_attributes(FConnection->Server, NativeWindow(), XCB_CW_EVENT_MASK, &FConnection->EventMask);
}

void X11WindowRequests::ShowPicture()
{
    const Connection& c = *FConnection;
    if (c.Shown == XCB_NONE || c.PictureWindow != NativeWindow())
        return;
    const QSize size = FWindow.size() * DeviceScale();
    xcb_copy_area(c.Server, c.Shown, c.PictureWindow, c.Context, 0, 0, 0, 0, std::uint16_t(size.width()),
                  std::uint16_t(size.height()));
}

// Asked each time: Qt replaces the native window when the window's flags change.
std::uint32_t X11WindowRequests::NativeWindow() const
{
    FWindow.createWinId();
    return std::uint32_t(FWindow.windowHandle()->winId());
}

// The server counts device pixels; the form counts logical ones.
int X11WindowRequests::DeviceScale() const
{
    FWindow.createWinId();
    return IntegerPixelRatio(FWindow.windowHandle()->devicePixelRatio());
}

void X11WindowRequests::SetShape(HRGN Region)
{
    xcb_connection_t* server = FConnection->Server;
    if (Region == nullptr) {
        xcb_shape_mask(server, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, NativeWindow(), 0, 0, XCB_NONE);
        return;
    }
    // The region's rectangles are banded as the server keeps its own, so it
    // takes them as they come; no rectangles at all is the empty shape.
    std::vector<xcb_rectangle_t>& rects = FConnection->Rectangles;
    const int count = RegionRectCount(Region);
    const int scale = DeviceScale();
    rects.resize(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        const RgnRect r = scale > 1 ? ScaledRect(RegionRect(Region, i), scale) : RegionRect(Region, i);
        rects[std::size_t(i)] = {std::int16_t(r.Left), std::int16_t(r.Top), std::uint16_t(r.Right - r.Left),
                                 std::uint16_t(r.Bottom - r.Top)};
    }
    xcb_shape_rectangles(server, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, XCB_CLIP_ORDERING_YX_BANDED, NativeWindow(),
                         0, 0, std::uint32_t(count), rects.data());
}

void X11WindowRequests::Move(int Left, int Top)
{
    const int scale = DeviceScale();
    const std::uint32_t position[] = {std::uint32_t(Left * scale), std::uint32_t(Top * scale)};
    const xcb_window_t window = NativeWindow();
    xcb_configure_window(FConnection->Server, window, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, position);
    if (FConnection->MovedWindow != window) {
        if (FConnection->MovedWindow != XCB_NONE)
            OwnMoves::Instance().Remove(FConnection->MovedWindow);
        FConnection->MovedWindow = window;
    }
    // X keeps positions in 16 bits, and so does the notification.
    OwnMoves::Instance().Sent(window, *FWindow.windowHandle(),
                              QPoint {std::int16_t(position[0]), std::int16_t(position[1])});
}

void X11WindowRequests::Flush()
{
    xcb_flush(FConnection->Server);
}
