#include "platform/qt/TForm.h"

#include "platform/base/TClassInfo.h"
#include "platform/graphics/ColorIdents.h"
#include "platform/graphics/TCanvas.h"
#include "platform/qt/FormWindow.h"
#include "platform/qt/QtConversions.h"
#include "platform/qt/QtInputSource.h"
#include "platform/qt/StayAbove.h"
#include "platform/qt/TApplication.h"
#include "platform/qt/TPopupMenu.h"
#include "platform/qt/X11WindowRequests.h"

#include <algorithm>

#include <QCursor>
#include <QSize>
#include <QWindow>

#include <algorithm>
#include <exception>

namespace {

const TIdentMap& borderStyleIdents()
{
    static const TIdentMap idents = {
        {"bsNone", bsNone},     {"bsSingle", bsSingle},         {"bsSizeable", bsSizeable},
        {"bsDialog", bsDialog}, {"bsToolWindow", bsToolWindow}, {"bsSizeToolWin", bsSizeToolWin}};
    return idents;
}

const TIdentMap& formStyleIdents()
{
    static const TIdentMap idents = {
        {"fsNormal", fsNormal}, {"fsMDIChild", fsMDIChild}, {"fsMDIForm", fsMDIForm}, {"fsStayOnTop", fsStayOnTop}};
    return idents;
}

} // namespace

const TClassInfo& TControlScrollBar::StaticClassInfo()
{
    static const TClassInfo info("TControlScrollBar", &TPersistent::StaticClassInfo(),
                                 {
                                     BooleanProperty<TControlScrollBar>("Visible", &TControlScrollBar::Visible,
                                                                        &TControlScrollBar::SetVisible, true),
                                 });
    return info;
}

const TClassInfo& TControlScrollBar::ClassInfo() const
{
    return StaticClassInfo();
}

TForm::TForm(TComponent* AOwner)
    : TWinControl(AOwner), FBrush(std::make_unique<TBrush>()), FHorzScrollBar(std::make_unique<TControlScrollBar>()),
      FVertScrollBar(std::make_unique<TControlScrollBar>())
{
    InstallQtInputSource();
    FWindow = std::make_unique<FormWindow>(*this);
    FX11 = X11WindowRequests::ForWindow(*FWindow);
    SetParentFont(false);
    FBrush->SetColor(FColor);
    FWidth = 320;
    FHeight = 240;
    ApplyWindowFlags();
    ApplyGeometry();
}

TForm::~TForm() = default;

const TClassInfo& TForm::StaticClassInfo()
{
    static const TClassInfo info(
        "TForm", &TWinControl::StaticClassInfo(),
        {
            TControl::CaptionProperty(),
            IdentIntegerProperty<TForm>("Color", ColorIdents(), &TForm::Color, &TForm::SetColor, clBtnFace),
            TControl::FontProperty(),
            EnumProperty<TForm>("BorderStyle", borderStyleIdents(), &TForm::BorderStyle, &TForm::SetBorderStyle,
                                bsSizeable),
            EnumProperty<TForm>("FormStyle", formStyleIdents(), &TForm::FormStyle, &TForm::SetFormStyle, fsNormal),
            ObjectProperty<TForm>("HorzScrollBar", &TForm::HorzScrollBar),
            ObjectProperty<TForm>("VertScrollBar", &TForm::VertScrollBar),
            BooleanProperty<TForm>("KeyPreview", &TForm::KeyPreview, &TForm::SetKeyPreview, false),
            EventProperty<TForm>("OnClose", &TForm::OnClose),
            EventProperty<TForm>("OnKeyDown", &TForm::OnKeyDown),
            EventProperty<TWinControl>("OnKeyPress", &TWinControl::OnKeyPress),
            EventProperty<TForm>("OnKeyUp", &TForm::OnKeyUp),
            EventProperty<TForm>("OnShow", &TForm::OnShow),
            IntegerProperty<TForm>("PixelsPerInch", &TForm::PixelsPerInch, &TForm::SetPixelsPerInch),
            IntegerProperty<TForm>("TextHeight", &TForm::TextHeight, &TForm::SetTextHeight),
            BooleanProperty<TForm>("OldCreateOrder", &TForm::OldCreateOrder, &TForm::SetOldCreateOrder, true),
        });
    return info;
}

const TClassInfo& TForm::ClassInfo() const
{
    return StaticClassInfo();
}

QWidget* TForm::Widget() const
{
    return FWindow.get();
}

void TForm::Dispatch(TMessage& Message)
{
    if (Message.Msg == CM_TEXTCHANGED)
        FWindow->setWindowTitle(QString::fromStdString(Caption()));
    TWinControl::Dispatch(Message);
}

void TForm::SetColor(TColor Value)
{
    if (Value == FColor)
        return;
    FColor = Value;
    FBrush->SetColor(Value);
    FWindow->update();
}

void TForm::SetBorderStyle(TFormBorderStyle Value)
{
    if (Value == FBorderStyle)
        return;
    FBorderStyle = Value;
    ApplyWindowFlags();
}

void TForm::SetFormStyle(TFormStyle Value)
{
    if (Value == FFormStyle)
        return;
    FFormStyle = Value;
    ApplyWindowFlags();
}

void TForm::ApplyWindowFlags()
{
    Qt::WindowFlags flags = Qt::Window;
    if (FBorderStyle == bsNone)
        flags |= Qt::FramelessWindowHint;
    if (FFormStyle == fsStayOnTop)
        flags |= Qt::WindowStaysOnTopHint;
    if (FWindow->windowFlags() == flags)
        return;
    // Qt recreates the native window for new flags and hides it meanwhile.
    const bool wasVisible = FWindow->isVisible();
    FWindow->setWindowFlags(flags);
    ApplyGeometry();
    ApplyShape();
    if (wasVisible) {
        FWindow->show();
        ResendShape();
        if (FFormStyle == fsStayOnTop)
            KeepAboveWithoutWindowManager(*FWindow);
    }
}

void TForm::SetBounds(int ALeft, int ATop, int AWidth, int AHeight)
{
    // The form paints through a 32-bit back buffer of its size.
    TBitmap::CheckSize(AWidth, AHeight, pf32bit);
    TWinControl::SetBounds(ALeft, ATop, AWidth, AHeight);
    if (FBatchDepth > 0)
        FGeometryPending = true;
    else {
        ApplyGeometry();
        FlushWindowRequests();
    }
}

// One call for place and size: a frameless window's outer corner is its
// client corner, which is what the program's windows are.
void TForm::ApplyGeometry()
{
    // Qt computes the far edges as left + width - 1 in int, and a window has
    // no negative size: a stored description may say anything, so keep what
    // reaches the window inside both (X keeps positions in 16 bits anyway).
    constexpr int Reach = 1 << 20;
    const int left = std::clamp(FLeft, -Reach, Reach), top = std::clamp(FTop, -Reach, Reach);
    // A step of a shown window moves it and changes nothing else: one
    // request, without Qt's rewrite of the window manager's size hints.
    if (FX11 && FWindow->isVisible() && FWindow->size() == QSize(FWidth, FHeight)) {
        FX11->Move(left, top);
        return;
    }
    FWindow->setGeometry(left, top, std::max(FWidth, 0), std::max(FHeight, 0));
}

// The shape Qt holds may be older than the window's own.
void TForm::ResendShape()
{
    if (FX11 && FWindowRgn) {
        ApplyShape();
        FlushWindowRequests();
    }
}

void TForm::FlushWindowRequests()
{
    // Qt sends its queue only when its event loop next waits; a tick's
    // requests go now, as one write.
    if (FX11)
        FX11->Flush();
}

TForm::TWindowUpdateBatch::TWindowUpdateBatch(TForm& Form) : FForm(Form)
{
    ++FForm.FBatchDepth;
}

TForm::TWindowUpdateBatch::~TWindowUpdateBatch()
{
    FForm.EndBatch();
}

void TForm::EndBatch()
{
    if (--FBatchDepth > 0)
        return;
    // The new picture is in the server before the shape changes and is
    // copied onto the window right after the shape and the move, in the same
    // write: the screen is never left with a mixed frame.
    const bool picture = FPicturePending && PaintPictureIntoServer();
    if (FPicturePending && !picture)
        FWindow->update();
    const bool changes = FShapePending || FGeometryPending || picture;
    const bool copied = changes && PaintedByServer() && FX11->ShowsPicture();
    if (copied)
        FX11->BeginUnexposedChanges();
    // Shape, then place: the order in which a tick makes them.
    if (FShapePending)
        ApplyShape();
    if (FGeometryPending)
        ApplyGeometry();
    if (copied) {
        FX11->ShowPicture();
        FX11->EndUnexposedChanges();
    }
    if (changes)
        FlushWindowRequests();
    FShapePending = false;
    FGeometryPending = false;
    FPicturePending = false;
}

// A shaped window Qt has shown once keeps its pictures in the X server: a
// new frame is then a copy inside the server, not a repaint and a whole-window
// upload through Qt's back buffer.
bool TForm::PaintedByServer() const
{
    const QWindow* handle = FWindow->windowHandle();
    return FX11 && FBorderStyle == bsNone && FBrush->Style() == bsClear && FWindowRgn && FWindow->isVisible()
           && handle != nullptr && handle->isExposed();
}

bool TForm::PaintPictureIntoServer()
{
    if (!PaintedByServer())
        return false;
    PaintSurface();
    return FX11->SetPicture(FSurface);
}

void TForm::PresentSoon()
{
    FPicturePending = true;
    if (FBatchDepth > 0 || FPresentPosted)
        return;
    // Like an update: what changes together until the event loop comes
    // round is shown at once.
    FPresentPosted = true;
    QMetaObject::invokeMethod(
        FWindow.get(),
        [this] {
            FPresentPosted = false;
            const TWindowUpdateBatch present(*this);
        },
        Qt::QueuedConnection);
}

void TForm::WindowPainted()
{
    // What the server paints from by itself must be what Qt just showed.
    if (PaintedByServer() && FX11->SetPicture(FSurface))
        FlushWindowRequests();
}

void TForm::Show()
{
    // The window appears even when OnShow fails; the failure is passed on after.
    std::exception_ptr failure;
    try {
        OnShow(this);
    } catch (...) {
        failure = std::current_exception();
    }
    FWindow->show();
    ResendShape();
    FWindow->raise();
    FWindow->activateWindow();
    FWindow->setFocus();
    if (FFormStyle == fsStayOnTop)
        KeepAboveWithoutWindowManager(*FWindow);
    if (failure)
        std::rethrow_exception(failure);
}

void TForm::Hide()
{
    FWindow->hide();
}

bool TForm::Showing() const
{
    return FWindow != nullptr && FWindow->isVisible();
}

TPoint TForm::ClientOrigin() const
{
    // The window manager may have moved the window: ask where it is.
    if (FWindow == nullptr || !FWindow->isVisible())
        return TWinControl::ClientOrigin();
    const QPoint origin = FWindow->mapToGlobal(QPoint(0, 0));
    return {origin.x(), origin.y()};
}

void TForm::Close()
{
    FWindow->close();
}

void TForm::PrepareWindowShape()
{
    SetBorderStyle(bsNone);
    FBrush->SetStyle(bsClear);
}

void TForm::SetWindowRgn(UniqueRgn Region, bool Redraw)
{
    // Reshaping costs the X server far more than comparing: skip it when the shape stays.
    const bool sameShape = FWindowRgn && Region && RegionsEqual(FWindowRgn.get(), Region.get());
    FWindowRgn = std::move(Region);
    if (!sameShape) {
        if (FBatchDepth > 0)
            FShapePending = true;
        else {
            ApplyShape();
            FlushWindowRequests();
        }
    }
    if (Redraw)
        InvalidateArea(ClientRect());
}

void TForm::ApplyShape()
{
    // The shape goes to the native window only: the window system clips what
    // is shown and where clicks land, and Qt need not clip every repaint to
    // hundreds of rectangles itself, as it would for a widget's mask.
    // Qt gives a window it maps the shape it was last told: until then Qt
    // keeps it, and the shapes of a shown window go straight to the server.
    if (FX11 && FWindow->isVisible()) {
        FX11->SetShape(FWindowRgn.get());
        return;
    }
    FWindow->createWinId();
    FWindow->windowHandle()->setMask(WindowMask());
}

QRegion TForm::WindowMask() const
{
    if (!FWindowRgn)
        return {};
    // Qt takes an empty mask for no mask at all; one pixel outside the window
    // leaves nothing of it visible or clickable.
    if (RegionIsEmpty(FWindowRgn.get()))
        return QRegion(-1, -1, 1, 1);
    return ToQRegion(FWindowRgn.get());
}

void TForm::PaintSurface()
{
    WindowPaint(ClientRect());
}

void TForm::WindowPaint(const TRect& Dirty)
{
    if (FSurface.Empty() || FSurface.Width() != FWidth || FSurface.Height() != FHeight) {
        FSurface.SetPixelFormat(pf32bit);
        FSurface.SetSize(FWidth, FHeight);
    }
    TCanvas surface(FSurface);
    // A clear brush leaves what was painted before; the controls cover the shape.
    if (FBrush->Style() != bsClear) {
        surface.Brush().SetColor(FColor);
        surface.FillRect(Dirty);
    }
    PaintControls(surface, Dirty);
}

void TForm::InvalidateArea(const TRect& Area)
{
    if (PaintedByServer()) {
        PresentSoon();
        return;
    }
    // Only the part inside the window needs painting; clipping first also
    // keeps a control placed far outside from overflowing Qt's arithmetic.
    const int left = std::max(Area.Left, 0), top = std::max(Area.Top, 0);
    const int right = std::min(Area.Right, std::max(FWidth, 0)), bottom = std::min(Area.Bottom, std::max(FHeight, 0));
    if (left < right && top < bottom)
        FWindow->update(left, top, right - left, bottom - top);
}

void TForm::UpdateNow()
{
    if (PaintedByServer()) {
        FPicturePending = true;
        const TWindowUpdateBatch present(*this);
        return;
    }
    FWindow->repaint();
}

void TForm::WindowKeyDown(std::uint16_t Key, TShiftState Shift)
{
    OnKeyDown(this, Key, Shift);
}

void TForm::WindowKeyUp(std::uint16_t Key, TShiftState Shift)
{
    OnKeyUp(this, Key, Shift);
}

void TForm::WindowKeyChar(std::uint32_t Key)
{
    KeyChar(Key);
}

void TForm::WindowPaletteChanged()
{
    Perform(CM_SYSCOLORCHANGE, 0, 0);
    FWindow->update();
}

void TForm::WindowContextMenu(int ScreenX, int ScreenY, int X, int Y)
{
    const TControl* control = ControlAtPos(X, Y);
    TComponent* menu = control != nullptr && control->PopupMenu() != nullptr ? control->PopupMenu() : PopupMenu();
    auto* popup = dynamic_cast<TPopupMenu*>(menu);
    if (popup != nullptr && popup->AutoPopup())
        popup->Popup(ScreenX, ScreenY);
}

void TForm::WindowMoved(int ALeft, int ATop)
{
    // A move of our own still waiting for the batch's end is the newer one.
    if (FGeometryPending)
        return;
    FLeft = ALeft;
    FTop = ATop;
}

void TForm::WindowClosed()
{
    OnClose(this);
    if (Application != nullptr && Application->MainForm() == this)
        Application->Terminate();
}
