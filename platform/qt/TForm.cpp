#include "platform/qt/TForm.h"

#include "platform/base/TClassInfo.h"
#include "platform/graphics/ColorIdents.h"
#include "platform/graphics/TCanvas.h"
#include "platform/qt/FormWindow.h"
#include "platform/qt/QtConversions.h"
#include "platform/qt/QtInputSource.h"
#include "platform/qt/QtPresentQueue.h"
#include "platform/qt/QtWindowPath.h"
#include "platform/qt/TApplication.h"
#include "platform/qt/TPopupMenu.h"
#include "platform/windowpath/WindowPathChoice.h"
#include "platform/x11/StayAbove.h"
#include "platform/x11/X11Compositing.h"
#include "platform/x11/SelectionOwnerWatch.h"
#include "platform/x11/X11Input.h"
#include "platform/x11/X11WindowPath.h"

#include <QApplication>
#include <QTimer>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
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

// The X server's path where the platform is X11, unless Qt's is asked for;
// the variable is read once, and a value that names no path is told once.
std::unique_ptr<WindowPath> x11PathUnlessQtChosen(QWidget& window, WindowPath& qtPath)
{
    // Kept for the life of the process, so forms made later follow the same choice even if the
    // environment changes.
    static const WindowPathChoice choice = [] {
        const WindowPathChoice chosen = ChooseWindowPath(std::getenv("ZELVANO_WINDOW_PATH"));
        if (chosen.Unknown)
            std::fprintf(stderr, "%s: ZELVANO_WINDOW_PATH=%s names neither x11 nor qt; the default path serves\n",
                         program_invocation_short_name, std::getenv("ZELVANO_WINDOW_PATH"));
        return chosen;
    }();
    if (choice.Kind == WindowPathKind::Qt)
        return nullptr;
    return X11WindowPath::ForWindow(window, qtPath);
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
    // The Qt path is built even when X11 serves, because the X11 path is given a reference to it.
    // Window, paths, queue and presenter are made in the order they are declared in the class;
    // destruction runs in reverse, so the presenter goes before the objects it was given.
    FQtPath = std::make_unique<QtWindowPath>(*FWindow);
    FX11Path = x11PathUnlessQtChosen(*FWindow, *FQtPath);
    FPresentQueue = std::make_unique<QtPresentQueue>();
    // PresentedForm is a private base, so the conversion is only allowed inside the class;
    // make_unique could not do it from *this.
    PresentedForm& presented = *this;
    FPresenter = std::make_unique<WindowPresenter>(FX11Path ? *FX11Path : *FQtPath, presented, *FPresentQueue);
    FStayAbove = std::make_unique<StayAbove>(*FWindow);
    SetParentFont(false);
    FBrush->SetColor(FColor);
    // The starting size is written straight to the fields; the presenter hears of it once, at the
    // end of the constructor.
    FWidth = 320;
    FHeight = 240;
    // Needs FPresenter, as new flags make it call SendAll().
    ApplyWindowFlags();
    FPresenter->SetBounds(FLeft, FTop, FWidth, FHeight);
}

// Defined here because the header only forward-declares FormWindow, StayAbove and others, and
// unique_ptr needs the complete types to delete them.
TForm::~TForm() = default;

const TClassInfo& TForm::StaticClassInfo()
{
    // The defaults for BorderStyle, FormStyle, KeyPreview and OldCreateOrder repeat the field
    // initialisers in the class; keep the two in step.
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
    // The title is set from the caption, and the message still goes on to the base class for its
    // own handling.
    if (Message.Msg == CM_TEXTCHANGED)
        FWindow->setWindowTitle(QString::fromStdString(Caption()));
    TWinControl::Dispatch(Message);
}

void TForm::SetColor(TColor Value)
{
    if (Value == FColor)
        return;
    FColor = Value;
    // The brush follows the form's colour, but WindowPaint fills with FColor and takes only the
    // style from the brush.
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
    const bool alpha = WantsAlpha();
    if (FWindow->windowFlags() == flags && FWindow->ShowsAlpha() == alpha) {
        if (Showing())
            ApplySizeLimits();
        return;
    }
    // The native window is made anew for new flags or for alpha, and hidden
    // meanwhile.
    const bool wasVisible = FWindow->isVisible();
    const bool wasActive = wasVisible && FWindow->isActiveWindow();
    if (FWindow->windowFlags() != flags)
        FWindow->setWindowFlags(flags);
    FWindow->SetShowsAlpha(alpha);
    FPresenter->SendAll();
    if (wasVisible) {
        ApplySizeLimits();
        FWindow->show();
        FPresenter->ResendShape();
        if (wasActive)
            FWindow->activateWindow();
        KeepAbove();
    }
}

bool TForm::WantsAlpha()
{
    if (!PaintsWholeShape())
        return false;
    // Only a shaped form asks, and hears of a compositing manager from then on.
    if (!FCompositingWatched)
        FCompositingWatched = ListenToCompositing([this](bool) { ApplyWindowFlags(); });
    return X11ScreenComposited();
}

void TForm::KeepAbove()
{
    if (FFormStyle == fsStayOnTop)
        FStayAbove->Watch();
}

void TForm::SetBounds(int ALeft, int ATop, int AWidth, int AHeight)
{
    // The form paints through a 32-bit back buffer of its size.
    TBitmap::CheckSize(AWidth, AHeight, pf32bit);
    TWinControl::SetBounds(ALeft, ATop, AWidth, AHeight);
    if (Showing())
        ApplySizeLimits();
    FPresenter->SetBounds(FLeft, FTop, FWidth, FHeight);
}

bool TForm::HasFixedSize() const
{
    return FBorderStyle == bsSingle || FBorderStyle == bsDialog || FBorderStyle == bsToolWindow;
}

void TForm::WindowResized(int AWidth, int AHeight)
{
    // Without a window manager nothing holds a client to the size it asked
    // for: another program may resize the window. A fixed one goes back.
    if (HasFixedSize() && (AWidth != FWidth || AHeight != FHeight))
        QTimer::singleShot(0, FWindow.get(), [this] { FWindow->resize(FWidth, FHeight); });
}

void TForm::ApplySizeLimits()
{
    // Borders a user cannot drag: the window is as large as the form paints,
    // so no part of it is left unpainted and no control is cut off. The
    // limits reach a window once it is shown (a form that is only painted,
    // as the designer's tool paints one, has no window to hold).
    if (HasFixedSize()) {
        FWindow->setFixedSize(FWidth, FHeight);
    } else {
        FWindow->setMinimumSize(0, 0);
        FWindow->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
}

void TForm::WindowPainted()
{
    FPresenter->Painted(FSurface);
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
    ApplySizeLimits();
    FWindow->show();
    // The shape Qt holds may be older than the window's own.
    FPresenter->ResendShape();
    FWindow->raise();
    FWindow->activateWindow();
    FWindow->setFocus();
    KeepAbove();
    if (SelectionOwnerWatch* watch = SelectionOwnerWatch::ForApplication(SelectionOwnerWatch::Manager::Window);
        watch != nullptr && !FWindowManagerWatched)
        FWindowManagerWatched = watch->Listen([this](bool runs) { WindowManagerChanged(runs); });
    if (failure)
        std::rethrow_exception(failure);
}

void TForm::WindowManagerChanged(bool Runs)
{
    if (Runs || !Showing() || Application == nullptr || Application->MainForm() != this)
        return;
    QWidget* box = QApplication::activeModalWidget();
    GiveKeyboardFocus(box != nullptr ? *box : *FWindow);
    // A key released meanwhile went to no window of ours.
    FKeyboardWasAway = true;
}

void TForm::Hide()
{
    FWindow->hide();
}

bool TForm::Showing() const
{
    // FWindow is still null while FormWindow's constructor runs, and that constructor already
    // holds the form.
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
    FBrush->SetStyle(bsClear);
    SetBorderStyle(bsNone);
    // A borderless form may have been one already.
    ApplyWindowFlags();
}

void TForm::SetWindowRgn(UniqueRgn Region, bool Redraw)
{
    // Ownership of the region passes to the presenter; WindowRgn() reads it back from there.
    FPresenter->SetShape(std::move(Region));
    if (Redraw)
        InvalidateArea(ClientRect());
}

// A borderless form with a clear brush shows its controls and nothing else.
bool TForm::PaintsWholeShape() const
{
    return FBorderStyle == bsNone && FBrush->Style() == bsClear;
}

const TBitmap& TForm::PaintPicture()
{
    WindowPaint(ClientRect());
    return FSurface;
}

std::optional<std::vector<std::uint64_t>> TForm::PictureKey(const TRect& Seen) const
{
    // Only where one control paints all of it: elsewhere what was painted
    // before shows through, and the same key could mean other pixels.
    std::vector<std::uint64_t> key {std::uint64_t(std::int64_t(FWidth)), std::uint64_t(std::int64_t(FHeight))};
    const TRect area = Seen.Intersect(ClientRect());
    if (area.IsEmpty() || AddControlsPaintKey(area, key) != TPaintKnown::WholeBounds)
        return std::nullopt;
    return key;
}

void TForm::PaintSurface()
{
    if (const auto failures = PaintBackBuffer(ClientRect()); !failures.empty())
        std::rethrow_exception(failures.front());
}

// The window shows what did paint; a control whose Paint failed is told as
// a handler's failure is, after the paint, and is drawn as nothing after.
void TForm::WindowPaint(const TRect& Dirty)
{
    for (const std::exception_ptr& failure : PaintBackBuffer(Dirty))
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& error) {
            if (Application != nullptr)
                Application->HandleException(error);
        } catch (...) {
            if (Application != nullptr)
                Application->HandleException(Exception(""));
        }
}

std::vector<std::exception_ptr> TForm::PaintBackBuffer(const TRect& Dirty)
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
    return PaintControls(surface, Dirty);
}

void TForm::InvalidateArea(const TRect& Area)
{
    FPresenter->Invalidate(Area);
}

void TForm::UpdateNow()
{
    FPresenter->UpdateNow();
}

void TForm::WindowKeyDown(std::uint16_t Key, TShiftState Shift, std::uint32_t NativeKey)
{
    if (NativeKey != 0)
        FNativeKeys[Key] = NativeKey;
    OnKeyDown(this, Key, Shift);
}

bool TForm::HasKeyboardFocus() const
{
    // An open menu takes the keys while the window stays active.
    return FWindow->isActiveWindow() && QApplication::activePopupWidget() == nullptr;
}

std::optional<bool> TForm::KeyDownNow(std::uint16_t Key) const
{
    const auto native = FNativeKeys.find(Key);
    if (native == FNativeKeys.end())
        return std::nullopt;
    return X11KeyDown(native->second);
}

void TForm::RepeatHeldKey()
{
    FWindow->RepeatHeldKey();
}

std::optional<TPoint> TForm::CursorOnOwnScreen() const
{
    const std::optional<X11PointerPlace> pointer = X11PointerOf(*FWindow);
    if (!pointer)
        return GetCursorPos();
    if (!pointer->OnOwnScreen)
        return std::nullopt;
    return TPoint {pointer->X, pointer->Y};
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
    // update() only queues a repaint, so the controls have handled the message before they are
    // drawn again.
    Perform(CM_SYSCOLORCHANGE, 0, 0);
    FWindow->update();
}

void TForm::WindowContextMenu(int ScreenX, int ScreenY, int X, int Y)
{
    // X and Y are form coordinates for finding the control; the screen pair places the menu. Only
    // the control found and then the form are asked for a menu. A control's menu with AutoPopup
    // off shows nothing, and the form's menu is not tried instead.
    const TControl* control = ControlAtPos(X, Y);
    TComponent* menu = control != nullptr && control->PopupMenu() != nullptr ? control->PopupMenu() : PopupMenu();
    auto* popup = dynamic_cast<TPopupMenu*>(menu);
    if (popup != nullptr && popup->AutoPopup())
        popup->Popup(ScreenX, ScreenY);
}

void TForm::WindowMoved(int ALeft, int ATop)
{
    // When the presenter does not take the report, the form's own place stands. An accepted place
    // goes straight into the fields, as SetBounds would send it back to the window.
    if (!FPresenter->TakesReportedPlace())
        return;
    FLeft = ALeft;
    FTop = ATop;
}

void TForm::WindowClosed()
{
    OnClose(this);
    // Closing another form runs its OnClose and leaves the program running.
    if (Application != nullptr && Application->MainForm() == this)
        Application->Terminate();
}
