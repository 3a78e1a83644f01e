#pragma once
// The shape and the place of a shown top-level window, sent to the X server
// directly. Qt's own calls cost more than the change needs when it comes ten
// times a second: a move also rewrites the window manager's size hints, and
// a shape goes unsorted, so the server sorts hundreds of rectangles again.
// Here a shape is one request of rectangles already in bands, a move is one
// configure of the position alone, and nothing waits for a reply.
#include "platform/rgnhandles/RgnHandles.h"

#include <memory>

class QWidget;
class TBitmap;

class X11WindowRequests {
public:
    // Null off X11 (the offscreen platform, Wayland): Qt's calls do it there.
    static std::unique_ptr<X11WindowRequests> ForWindow(QWidget& Window);
    ~X11WindowRequests();

    // The window takes exactly the region's outline; an empty region leaves
    // nothing of it visible or clickable, a null one takes the shape off.
    void SetShape(HRGN Region);
    // Where the window's top-left corner goes on the screen; a window
    // manager gets the request and moves its frame. Qt takes the new place
    // at once, not from the server's notification. Shapes, places and
    // pictures are the form's logical pixels: on a screen of more device
    // pixels than logical ones they go to the server at the window's whole
    // device pixel ratio, a picture's pixels as squares.
    void Move(int Left, int Top);
    // Sends what is queued now, without waiting for anything back.
    void Flush();

    // Makes the 32-bit picture the one the window shows, kept in the server:
    // each different picture goes there once, and from then on showing it is
    // a copy inside the server. The server does not paint the window's
    // background (it has none), and a part of the window uncovered later is
    // copied from the picture by this class itself, without Qt; so nothing
    // paints over the picture. False when the window's depth or byte order
    // does not take the picture as it is (Qt paints it then).
    bool SetPicture(const TBitmap& Picture);
    // Copies the whole picture onto the window now.
    void ShowPicture();
    // True when the window shows a picture kept in the server.
    bool ShowsPicture() const;
    // Between these, the server sends no exposures of the window: changes
    // that end with ShowPicture need none, and a reshape or a move would
    // otherwise send one event per uncovered rectangle, hundreds a step.
    // Nor does it tell of a move made between them: Move has told Qt.
    void BeginUnexposedChanges();
    void EndUnexposedChanges();

private:
    struct Connection;
    X11WindowRequests(QWidget& Window, std::unique_ptr<Connection> Connection);
    std::uint32_t NativeWindow() const;
    int DeviceScale() const;
    bool TakesPictures(std::uint32_t Window);
    void DropPictures();

    QWidget& FWindow;
    std::unique_ptr<Connection> FConnection;
};
