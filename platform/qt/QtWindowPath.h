#pragma once
// The window path on Qt's own calls: the shape as the native window's mask,
// the place through setGeometry, the picture painted by the widget. It
// serves every platform Qt has, and the X path hands it what a window not
// shown yet needs: Qt gives a window it maps what it was last told.
#include "platform/windowpath/WindowPath.h"

class QWidget;

class QtWindowPath : public WindowPath {
public:
    explicit QtWindowPath(QWidget& Window) : FWindow(Window) {}

    void SetShape(HRGN Region) override;
    void Place(int Left, int Top, int Width, int Height) override;
    // A window made with a translucent background (a 32-bit visual on X11).
    bool ShowsAlpha() const override;
    bool KeepsPictures() const override { return false; }
    bool SetPicture(const TBitmap&) override { return false; }
    bool ShowsPicture() const override { return false; }
    void ShowPicture() override {}
    void Repaint(const TRect& Area) override;
    void RepaintNow() override;
    void BeginQuietChange() override {}
    void EndQuietChange() override {}
    // Qt sends its requests when its event loop next waits.
    void Flush() override {}

private:
    QWidget& FWindow;
};
