#pragma once
// A form: a top-level window on the desktop holding the program's controls.
// The window is a Qt widget; the form paints its non-windowed controls on
// the widget's back buffer, hands mouse input to its router and keys to its
// handlers, and hands its shape, place and picture to its window presenter.
#include "platform/controls/TWinControl.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TBrush.h"
#include "platform/graphics/TFont.h"
#include "platform/rgnhandles/RgnHandles.h"
#include "platform/windowpath/WindowPresenter.h"

#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QWidget;
class FormWindow;
class PresentQueue;
class StayAbove;
class TPopupMenu;
class WindowPath;

enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
enum TFormStyle { fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop };
enum TCloseAction { caNone, caHide, caFree, caMinimize };

// The scroll bar settings a form stores; the program's forms never scroll.
class TControlScrollBar : public TPersistent {
public:
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override;
    bool Visible() const { return FVisible; }
    void SetVisible(bool Value) { FVisible = Value; }

private:
    bool FVisible = true;
};

class TForm : public TWinControl, private PresentedForm {
public:
    explicit TForm(TComponent* AOwner);
    ~TForm() override;

    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override;

    TColor Color() const { return FColor; }
    void SetColor(TColor Value);
    TBrush* Brush() const { return FBrush.get(); }
    TFormBorderStyle BorderStyle() const { return FBorderStyle; }
    // Changing the style recreates the window, as a window's frame cannot change in place.
    // A single, dialog or tool-window border keeps the window at the form's
    // size: the window system is told it cannot be resized.
    void SetBorderStyle(TFormBorderStyle Value);
    TFormStyle FormStyle() const { return FFormStyle; }
    void SetFormStyle(TFormStyle Value);
    TControlScrollBar* HorzScrollBar() const { return FHorzScrollBar.get(); }
    TControlScrollBar* VertScrollBar() const { return FVertScrollBar.get(); }
    int PixelsPerInch() const { return FPixelsPerInch; }
    void SetPixelsPerInch(int Value) { FPixelsPerInch = Value; }
    int TextHeight() const { return FTextHeight; }
    void SetTextHeight(int Value) { FTextHeight = Value; }
    bool OldCreateOrder() const { return FOldCreateOrder; }
    void SetOldCreateOrder(bool Value) { FOldCreateOrder = Value; }
    bool KeyPreview() const { return FKeyPreview; }
    void SetKeyPreview(bool Value) { FKeyPreview = Value; }

    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;

    // OnShow runs first, then the window appears and takes the keyboard focus.
    void Show();
    void Hide();
    bool Showing() const override;
    TPoint ClientOrigin() const override;
    // Closes the window; closing the application's main form ends the program.
    void Close();

    // Borderless, with a clear brush: the shaped window's controls cover it.
    void PrepareWindowShape() override;
    // An empty region leaves nothing of the window visible or clickable.
    void SetWindowRgn(UniqueRgn Region, bool Redraw) override;
    HRGN WindowRgn() const { return FPresenter->Shape(); }

    // While one exists, shapes and moves are kept and reach the window system
    // once, when the last one ends: a tick that shows two frames and makes two
    // steps costs the X server one reshape and one move.
    class TWindowUpdateBatch : public WindowPresenter::Batch {
    public:
        explicit TWindowUpdateBatch(TForm& Form) : WindowPresenter::Batch(*Form.FPresenter) {}
    };

    QWidget* Widget() const;
    // What the window shows: the back buffer the form paints into.
    const TBitmap& Surface() const { return FSurface; }
    // The back buffer as the window shows it: with alpha from the shape in a
    // window that shows alpha.
    const TBitmap& WindowPicture() { return FPresenter->ShownPicture(FSurface); }
    // What alone decides the pixels painted now inside Seen, as the
    // presenter compares them: empty when a control cannot tell.
    std::optional<std::vector<std::uint64_t>> PictureKey(const TRect& Seen) const override;
    // Paints the whole client area into the back buffer now; the first
    // failure of a control's Paint is passed on once the rest has painted.
    void PaintSurface();

    void InvalidateArea(const TRect& Area) override;
    void UpdateNow() override;

    // The window has the keyboard focus: key events come to it.
    bool HasKeyboardFocus() const;
    // True once after key events went to another window since the last
    // call, for a moment or for longer: as the window lost the focus, or as
    // it took the focus itself because the window manager went.
    bool TakeKeyboardWasAway() { return std::exchange(FKeyboardWasAway, false); }
    // Whether the key that last pressed this virtual-key code here is down
    // now, asked of the window system; nothing when it cannot tell.
    std::optional<bool> KeyDownNow(std::uint16_t Key) const;
    // A key held in the window repeats once each call, where the window
    // system does not send its repeats (on X11 they cost a wake-up each, 25
    // a second): the key-down handlers hear it as the window system's repeat.
    // A timer of the form's calls it.
    void RepeatHeldKey();
    // The cursor's place in screen coordinates while it is on the window's
    // own screen (a display may have several), nothing while it is on
    // another: on X11 one question to the server; elsewhere GetCursorPos.
    std::optional<TPoint> CursorOnOwnScreen() const;

    TNotifyEvent OnShow;
    TNotifyEvent OnClose;
    TKeyEvent OnKeyDown;
    TKeyEvent OnKeyUp;

    // Called by the window.
    void WindowPaint(const TRect& Dirty);
    // NativeKey is the window system's code of the key pressed, 0 when none.
    void WindowKeyDown(std::uint16_t Key, TShiftState Shift, std::uint32_t NativeKey = 0);
    void WindowKeyUp(std::uint16_t Key, TShiftState Shift);
    void WindowKeyChar(std::uint32_t Key);
    // The desktop's colours changed: every control hears CM_SYSCOLORCHANGE.
    void WindowPaletteChanged();
    void WindowContextMenu(int ScreenX, int ScreenY, int X, int Y);
    void WindowClosed();
    // The window is at this place now, whoever moved it (a window manager too).
    void WindowMoved(int ALeft, int ATop);
    // The window has this size now, whoever resized it.
    void WindowResized(int AWidth, int AHeight);
    // Qt painted the back buffer onto the window.
    void WindowPainted();
    // The window lost the keyboard focus.
    void WindowUnfocused() { FKeyboardWasAway = true; }

protected:
    void Dispatch(TMessage& Message) override;

private:
    // Gives the window the flags of the border and form styles, and alpha
    // where it wants it; a window that changes either is made anew.
    void ApplyWindowFlags();
    bool HasFixedSize() const;
    void ApplySizeLimits();
    // A shaped form on a composited screen shows its figure through alpha:
    // some compositors ignore the shape.
    bool WantsAlpha();
    // Paints the area into the back buffer; what controls' Paint threw.
    std::vector<std::exception_ptr> PaintBackBuffer(const TRect& Dirty);
    void KeepAbove();
    // With no window manager nothing gives a window the focus: the main
    // form takes it back (for a box of ours, when one is open).
    void WindowManagerChanged(bool Runs);
    bool PaintsWholeShape() const override;
    const TBitmap& PaintPicture() override;

    std::unique_ptr<FormWindow> FWindow;
    std::unique_ptr<WindowPath> FQtPath;
    // Null where Qt's own calls serve: off X11, or when asked for.
    std::unique_ptr<WindowPath> FX11Path;
    std::unique_ptr<PresentQueue> FPresentQueue;
    std::unique_ptr<WindowPresenter> FPresenter;
    std::unique_ptr<StayAbove> FStayAbove;
    // Hears of a window manager coming or going while the form lives.
    std::shared_ptr<const void> FWindowManagerWatched;
    // Hears of a compositing manager starting or stopping while the form lives.
    std::shared_ptr<const void> FCompositingWatched;
    bool FKeyboardWasAway = false;
    // The window system's code of the key that last sent each virtual-key code.
    std::map<std::uint16_t, std::uint32_t> FNativeKeys;
    TColor FColor = clBtnFace;
    std::unique_ptr<TBrush> FBrush;
    TFormBorderStyle FBorderStyle = bsSizeable;
    TFormStyle FFormStyle = fsNormal;
    std::unique_ptr<TControlScrollBar> FHorzScrollBar;
    std::unique_ptr<TControlScrollBar> FVertScrollBar;
    int FPixelsPerInch = 96;
    int FTextHeight = 13;
    bool FOldCreateOrder = true;
    bool FKeyPreview = false;
    TBitmap FSurface;
};
