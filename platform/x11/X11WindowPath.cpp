#include "platform/x11/X11WindowPath.h"

#include "platform/graphics/PixelScale.h"
#include "platform/x11/SelectionOwnerWatch.h"
#include "platform/x11/X11EventMask.h"

#include <QWidget>
#include <QWindow>
#include <xcb/shape.h>

namespace {

// How long the quiet outlasts a walk's last step under a window manager:
// several ticks, and far longer than a manager takes to answer a move.
constexpr int kQuietAfterWalk = 1000;

} // namespace

std::unique_ptr<X11WindowPath> X11WindowPath::ForWindow(QWidget& Window, WindowPath& Unshown)
{
    xcb_connection_t* server = ApplicationX11Connection();
    NativeEventFilters* filters = NativeEventFilters::ForApplication();
    if (server == nullptr || filters == nullptr)
        return nullptr;
    const xcb_query_extension_reply_t* shape = xcb_get_extension_data(server, &xcb_shape_id);
    if (shape == nullptr || !shape->present)
        return nullptr;
    return std::unique_ptr<X11WindowPath>(new X11WindowPath(Window, Unshown, *filters, server));
}

X11WindowPath::X11WindowPath(QWidget& Window, WindowPath& Unshown, NativeEventFilters& Filters,
                             xcb_connection_t* Server)
    : FWindow(Window), FUnshown(Unshown), FServer(Server), FShape(Server), FMoves(Filters, Server), FPictures(Server),
      FExposures(Filters, Server)
{
    FWalkQuietEnd.setSingleShot(true);
    FWalkQuietEnd.setInterval(kQuietAfterWalk);
    QObject::connect(&FWalkQuietEnd, &QTimer::timeout, [this] {
        if (FQuietWindow == XCB_NONE)
            return;
        EndQuiet();
        xcb_flush(FServer);
    });
}

bool X11WindowPath::Shown() const
{
    return FWindow.isVisible();
}

// Asked each time: Qt replaces the native window when the window's flags change.
xcb_window_t X11WindowPath::NativeWindow() const
{
    FWindow.createWinId();
    return xcb_window_t(FWindow.windowHandle()->winId());
}

int X11WindowPath::DeviceScale() const
{
    FWindow.createWinId();
    return IntegerPixelRatio(FWindow.windowHandle()->devicePixelRatio());
}

void X11WindowPath::SetShape(HRGN Region)
{
    // Until the window is shown Qt keeps the shape for it; the shapes of a
    // shown window go straight to the server.
    if (!Shown()) {
        FUnshown.SetShape(Region);
        return;
    }
    FShape.Set(NativeWindow(), Region, DeviceScale());
}

void X11WindowPath::Place(int Left, int Top, int Width, int Height)
{
    // A step of a shown window moves it and changes nothing else; Qt keeps
    // the window's back buffer, so a new size goes through Qt.
    if (!Shown() || FWindow.size() != QSize(Width, Height)) {
        FUnshown.Place(Left, Top, Width, Height);
        return;
    }
    const int scale = DeviceScale();
    FMoves.Move(NativeWindow(), *FWindow.windowHandle(), Left * scale, Top * scale);
}

bool X11WindowPath::KeepsPictures() const
{
    const QWindow* handle = FWindow.windowHandle();
    return Shown() && handle != nullptr && handle->isExposed();
}

bool X11WindowPath::SetPicture(const TBitmap& Picture)
{
    const xcb_window_t window = NativeWindow();
    if (!FPictures.Set(window, Picture, DeviceScale())) {
        if (FPictures.Shown(window) == XCB_NONE)
            FExposures.Stop();
        return false;
    }
    FExposures.AnswerFrom(window, FWindow.windowHandle(), FPictures.Shown(window), FPictures.Context());
    return true;
}

void X11WindowPath::KnowShownPictureAs(const PictureKey& Key)
{
    FPictures.KnowShownAs(NativeWindow(), Key, DeviceScale());
}

bool X11WindowPath::ShowKnownPicture(const PictureKey& Key)
{
    const xcb_window_t window = NativeWindow();
    if (!FPictures.ShowKnown(window, Key, DeviceScale()))
        return false;
    FExposures.AnswerFrom(window, FWindow.windowHandle(), FPictures.Shown(window), FPictures.Context());
    return true;
}

bool X11WindowPath::ShowsPicture() const
{
    return FPictures.Shown(NativeWindow()) != XCB_NONE;
}

void X11WindowPath::ShowPicture()
{
    const QSize size = FWindow.size() * DeviceScale();
    FPictures.Show(NativeWindow(), size.width(), size.height());
}

bool X11WindowPath::WindowManagerRuns()
{
    const SelectionOwnerWatch* watch = SelectionOwnerWatch::ForApplication(SelectionOwnerWatch::Manager::Window);
    return watch != nullptr && watch->Runs();
}

void X11WindowPath::BeginQuietChange()
{
    const xcb_window_t window = NativeWindow();
    // Qt may have replaced the native window since the last step.
    if (FQuietWindow != XCB_NONE && FQuietWindow != window)
        EndQuiet();
    X11EventMask* events = X11EventMask::Of(window);
    if (events == nullptr)
        return;
    // A window manager moves its frame instead, and tells of it with an
    // event of its own; without one the server's news of the move would
    // come, and Move has told Qt already.
    const bool managed = WindowManagerRuns();
    events->Set(X11EventMask::QuietChange, 0,
                managed ? XCB_EVENT_MASK_EXPOSURE : XCB_EVENT_MASK_EXPOSURE | XCB_EVENT_MASK_STRUCTURE_NOTIFY);
    // Without a window manager nothing of the window is uncovered after its
    // copy, and a background would only be painted before it.
    const xcb_pixmap_t background = managed ? FPictures.Shown(window) : XCB_NONE;
    if (window != FBackgroundOf || background != FBackground) {
        xcb_change_window_attributes(FServer, window, XCB_CW_BACK_PIXMAP, &background);
        FBackgroundOf = window;
        FBackground = background;
    }
}

void X11WindowPath::EndQuietChange()
{
    FQuietWindow = NativeWindow();
    // Under a window manager the quiet stays on through the walk, the next
    // step most likely a tick away; it ends once the walk has stood still.
    if (WindowManagerRuns()) {
        FWalkQuietEnd.start();
        return;
    }
    EndQuiet();
}

void X11WindowPath::EndQuiet()
{
    FWalkQuietEnd.stop();
    if (X11EventMask* events = X11EventMask::Of(FQuietWindow))
        events->Clear(X11EventMask::QuietChange);
    FQuietWindow = XCB_NONE;
}

void X11WindowPath::Flush()
{
    xcb_flush(FServer);
}
