#pragma once
// The window path on requests sent to the X server directly, for a shown
// top-level window: a shape is one request of rectangles already in bands,
// a step one configure of the position alone, a frame one copy of a
// picture kept in the server, and nothing waits for a reply. A window not
// shown yet, a change of size and the window's own painting go to Qt's
// path, which Qt applies when it maps the window.
//
// The server counts device pixels: on a screen of more device pixels than
// logical ones, shapes, places and pictures go at the window's whole device
// pixel ratio, a picture's pixels as squares.
#include "platform/windowpath/WindowPath.h"
#include "platform/x11/X11Exposures.h"
#include "platform/x11/X11OwnMoves.h"
#include "platform/x11/X11Pictures.h"
#include "platform/x11/X11Shape.h"

#include <QTimer>

#include <memory>

class QWidget;

class X11WindowPath : public WindowPath {
public:
    // Null off X11 (the offscreen platform, Wayland), and without the shape
    // extension, where Qt cannot shape the window either.
    static std::unique_ptr<X11WindowPath> ForWindow(QWidget& Window, WindowPath& Unshown);

    void SetShape(HRGN Region) override;
    void Place(int Left, int Top, int Width, int Height) override;
    // The window's visual is Qt's choice: pictures with alpha go into
    // pixmaps of its depth.
    bool ShowsAlpha() const override { return FUnshown.ShowsAlpha(); }
    bool KeepsPictures() const override;
    // Exposures of the window are copied from the picture by this path
    // itself, without Qt: nothing paints over it.
    bool SetPicture(const TBitmap& Picture) override;
    void KnowShownPictureAs(const PictureKey& Key) override;
    bool ShowKnownPicture(const PictureKey& Key) override;
    bool ShowsPicture() const override;
    void ShowPicture() override;
    void Repaint(const TRect& Area) override { FUnshown.Repaint(Area); }
    void RepaintNow() override { FUnshown.RepaintNow(); }
    // The server sends no exposures of the window meanwhile (a reshape or a
    // move would send one per uncovered rectangle, hundreds a step), nor
    // news of a move: Move has told Qt. Under a window manager the quiet
    // lasts the whole walk, until a second after its last step: the manager
    // reshapes its frame after each of the window's reshapes, which uncovers
    // what the old frame's shape hid, and the window's background, the
    // picture shown, fills that in the server. So the window's events change
    // when a walk starts and once after it ends, not twice a step.
    void BeginQuietChange() override;
    void EndQuietChange() override;
    void Flush() override;

private:
    X11WindowPath(QWidget& Window, WindowPath& Unshown, NativeEventFilters& Filters, xcb_connection_t* Server);
    bool Shown() const;
    xcb_window_t NativeWindow() const;
    int DeviceScale() const;
    static bool WindowManagerRuns();
    void EndQuiet();

    QWidget& FWindow;
    WindowPath& FUnshown;
    xcb_connection_t* FServer;
    X11Shape FShape;
    X11OwnMoves FMoves;
    X11Pictures FPictures;
    X11Exposures FExposures;
    // The background given to the native window (none until one is).
    xcb_window_t FBackgroundOf = XCB_NONE;
    xcb_pixmap_t FBackground = XCB_NONE;
    // The window kept quiet after a step: under a window manager until
    // FWalkQuietEnd runs out, a while after the walk's last step.
    xcb_window_t FQuietWindow = XCB_NONE;
    QTimer FWalkQuietEnd;
};
