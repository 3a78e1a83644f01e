#include "shinebutton/TShineSpeedButton.h"

#include "platform/base/TClassInfo.h"
#include "platform/controls/SystemInput.h"
#include "platform/controls/TSpeedButton.h"
#include "platform/controls/TWinControl.h"
#include "platform/controls/VirtualKeyCodes.h"
#include "platform/graphics/ColorIdents.h"

TShineSpeedButton::TShineSpeedButton(TComponent* AOwner) : TGroupButton(AOwner)
{
    // No csClickEvents: the button clicks itself. No csSetCaption: the name never becomes the caption.
    SetControlStyle({csCaptureMouse, csOpaque, csDoubleClicks});

    // The plain fields start at their defaults where they are declared.

    // Each set gets its colour before it is connected, so construction notifies nobody.
    FColors = std::make_unique<TShineBtnColors>();
    FColors->SetColor(clBtnFace);
    FColors->OnChange = [this](TObject* Sender) { FontsAndColorsOnChange(Sender); };
    FPressedColors = std::make_unique<TShineBtnColors>();
    FPressedColors->SetColor(clBtnHighlight);
    FPressedColors->OnChange = [this](TObject* Sender) { FontsAndColorsOnChange(Sender); };

    FFont = std::make_unique<TFont>();
    FFont->SetColor(clBtnText);
    FFont->OnChange = [this] { FontsAndColorsOnChange(FFont.get()); };
    FActiveFont = std::make_unique<TFont>();
    FActiveFont->SetColor(clHighlight);
    FActiveFont->OnChange = [this] { FontsAndColorsOnChange(FActiveFont.get()); };

    // Connected first, so this change already turns the empty glyph into a 32-bit DIB.
    FGlyph = std::make_unique<TStoredBitmap>();
    ConnectGlyph();
    FGlyph->SetTransparentColor(clOlive);

    SetWidth(25);
    SetHeight(25);
    SetCaption(std::string());

    FActiveButtonTimer = new TIntervalTimer(this);
    FActiveButtonTimer->SetInterval(200);
    FActiveButtonTimer->SetEnabled(false);
    FActiveButtonTimer->SetOnTimer([this](TObject* Sender) { ActiveButtonTimerOnTimer(Sender); });
}

TShineSpeedButton::~TShineSpeedButton()
{
    // The timer leaves this button's components as it goes.
    delete FActiveButtonTimer;
    FActiveButtonTimer = nullptr;
    FGlyph.reset();
    FColors.reset();
    FPressedColors.reset();
    FFont.reset();
    FActiveFont.reset();
}

namespace {

TPropertyInfo inheritedProperty(const char* Name)
{
    return *TControl::StaticClassInfo().FindProperty(Name);
}

} // namespace

// The stored order: what every control publishes, then the button's own
// properties, then the inherited ones it publishes. GroupIndex comes before
// Down, so a stored latched button comes back latched; AllowAllUp after
// Down; Enabled after Down, so a stored disabled button comes back raised.
// Color, ParentFont, PopupMenu and DragMode are not published.
const TClassInfo& TShineSpeedButton::StaticClassInfo()
{
    using B = TShineSpeedButton;
    static const TClassInfo info(
        "TShineSpeedButton", &TComponent::StaticClassInfo(),
        {
            inheritedProperty("Left"),
            inheritedProperty("Top"),
            inheritedProperty("Width"),
            inheritedProperty("Height"),
            inheritedProperty("Cursor"),
            inheritedProperty("Hint"),
            inheritedProperty("HelpType"),
            inheritedProperty("HelpKeyword"),
            inheritedProperty("HelpContext"),
            IntegerProperty<B>("GroupIndex", &B::GroupIndex, &B::SetGroupIndex, B::Defaults::GroupIndex),
            BooleanProperty<B>("Down", &B::Down, &B::SetDown, B::Defaults::Down),
            BooleanProperty<B>("ClickDownHook", &B::ClickDownHook, &B::SetClickDownHook, B::Defaults::ClickDownHook),
            BooleanProperty<B>("AccelCharDown", &B::AccelCharDown, &B::SetAccelCharDown, B::Defaults::AccelCharDown),
            EnumProperty<B>("FrameType", FrameTypeIdents(), &B::FrameType, &B::SetFrameType, B::Defaults::FrameType),
            BooleanProperty<B>("Transparent", &B::Transparent, &B::SetTransparent, B::Defaults::Transparent),
            BooleanProperty<B>("ActiveFrame", &B::ActiveFrame, &B::SetActiveFrame, B::Defaults::ActiveFrame),
            BooleanProperty<B>("UpFrame", &B::UpFrame, &B::SetUpFrame, B::Defaults::UpFrame),
            BooleanProperty<B>("DownFrame", &B::DownFrame, &B::SetDownFrame, B::Defaults::DownFrame),
            EnumProperty<B>("ActiveImage", ActiveImageTypeIdents(), &B::ActiveImage, &B::SetActiveImage,
                            B::Defaults::ActiveImage),
            EnumProperty<B>("DisabledImage", DisabledImageTypeIdents(), &B::DisabledImage, &B::SetDisabledImage,
                            B::Defaults::DisabledImage),
            IdentIntegerProperty<B>("DisabledHighlight", ColorIdents(), &B::DisabledHighlight, &B::SetDisabledHighlight,
                                    B::Defaults::DisabledHighlight),
            IdentIntegerProperty<B>("DisabledShadow", ColorIdents(), &B::DisabledShadow, &B::SetDisabledShadow,
                                    B::Defaults::DisabledShadow),
            ObjectProperty<B>("Colors", &B::Colors),
            ObjectProperty<B>("PressedColors", &B::PressedColors),
            IdentIntegerProperty<B>("ShineColor", ColorIdents(), &B::ShineColor, &B::SetShineColor,
                                    B::Defaults::ShineColor),
            ObjectProperty<B>("Font", &B::Font),
            IdentIntegerProperty<B>("FontHighlight", ColorIdents(), &B::FontHighlight, &B::SetFontHighlight,
                                    B::Defaults::FontHighlight),
            IdentIntegerProperty<B>("FontShadow", ColorIdents(), &B::FontShadow, &B::SetFontShadow,
                                    B::Defaults::FontShadow),
            ObjectProperty<B>("ActiveFont", &B::ActiveFont),
            BooleanProperty<B>("AllowAllUp", &B::AllowAllUp, &B::SetAllowAllUp, B::Defaults::AllowAllUp),
            EnumProperty<B>("Layout", ButtonLayoutIdents(), &B::Layout, &B::SetLayout, B::Defaults::Layout),
            IntegerProperty<B>("Margin", &B::Margin, &B::SetMargin, B::Defaults::Margin),
            IntegerProperty<B>("Spacing", &B::Spacing, &B::SetSpacing, B::Defaults::Spacing),
            ObjectProperty<B>("Glyph", &B::Glyph),
            EventProperty<B>("OnMouseEnter", &B::OnMouseEnter),
            EventProperty<B>("OnMouseLeave", &B::OnMouseLeave),
            TControl::ActionProperty(),
            TControl::AlignProperty(),
            TControl::AnchorsProperty(),
            TControl::BiDiModeProperty(),
            TControl::CaptionProperty(),
            TControl::ConstraintsProperty(),
            inheritedProperty("Enabled"),
            TControl::ParentBiDiModeProperty(),
            inheritedProperty("ParentShowHint"),
            inheritedProperty("ShowHint"),
            inheritedProperty("Visible"),
            inheritedProperty("OnClick"),
            inheritedProperty("OnDblClick"),
            inheritedProperty("OnMouseDown"),
            inheritedProperty("OnMouseMove"),
            inheritedProperty("OnMouseUp"),
        });
    return info;
}

const TClassInfo& TShineSpeedButton::ClassInfo() const
{
    return StaticClassInfo();
}

void TShineSpeedButton::Loaded()
{
    TGroupButton::Loaded();
}

template <class V>
void TShineSpeedButton::StoreAndInvalidate(V& Field, V Value)
{
    if (Field == Value)
        return;
    Field = Value;
    Invalidate();
}

void TShineSpeedButton::SetGroupIndex(std::int32_t Value)
{
    if (Value == FGroupIndex)
        return;
    GroupUpdateStatus(Value);
}

void TShineSpeedButton::SetClickDownHook(bool Value)
{
    StoreAndInvalidate(FClickDownHook, Value);
}
void TShineSpeedButton::SetAccelCharDown(bool Value)
{
    StoreAndInvalidate(FAccelCharDown, Value);
}
void TShineSpeedButton::SetFrameType(TFrameType Value)
{
    StoreAndInvalidate(FFrameType, Value);
}
void TShineSpeedButton::SetActiveFrame(bool Value)
{
    StoreAndInvalidate(FActiveFrame, Value);
}
void TShineSpeedButton::SetUpFrame(bool Value)
{
    StoreAndInvalidate(FUpFrame, Value);
}
void TShineSpeedButton::SetDownFrame(bool Value)
{
    StoreAndInvalidate(FDownFrame, Value);
}
void TShineSpeedButton::SetActiveImage(TActiveImageType Value)
{
    StoreAndInvalidate(FActiveImage, Value);
}
void TShineSpeedButton::SetDisabledImage(TDisabledImageType Value)
{
    StoreAndInvalidate(FDisabledImage, Value);
}
void TShineSpeedButton::SetDisabledHighlight(TColor Value)
{
    StoreAndInvalidate(FDisabledHighlight, Value);
}
void TShineSpeedButton::SetDisabledShadow(TColor Value)
{
    StoreAndInvalidate(FDisabledShadow, Value);
}
void TShineSpeedButton::SetShineColor(TColor Value)
{
    StoreAndInvalidate(FShineColor, Value);
}
void TShineSpeedButton::SetLayout(TButtonLayout Value)
{
    StoreAndInvalidate(FLayout, Value);
}
void TShineSpeedButton::SetMargin(std::int32_t Value)
{
    StoreAndInvalidate(FMargin, Value);
}
void TShineSpeedButton::SetSpacing(std::int32_t Value)
{
    StoreAndInvalidate(FSpacing, Value);
}

void TShineSpeedButton::SetTransparent(bool Value)
{
    if (Value == FTransparent)
        return;
    FTransparent = Value;
    TControlStyle style = ControlStyle();
    if (Value)
        style.Exclude(csOpaque);
    else
        style.Include(csOpaque);
    SetControlStyle(style);
    Invalidate();
}

void TShineSpeedButton::SetFontHighlight(TColor Value)
{
    FFontHighlight = Value;
    Invalidate();
}

void TShineSpeedButton::SetFontShadow(TColor Value)
{
    FFontShadow = Value;
    Invalidate();
}

// The owned set copies and notifies; its notification asks for the repaint.
void TShineSpeedButton::SetColors(const TPersistent* Value)
{
    FColors->Assign(Value);
}

void TShineSpeedButton::SetPressedColors(const TPersistent* Value)
{
    FPressedColors->Assign(Value);
}

void TShineSpeedButton::SetFont(const TFont* Value)
{
    if (Value == nullptr)
        return;
    FFont->Assign(Value);
    Invalidate();
}

void TShineSpeedButton::SetActiveFont(const TFont* Value)
{
    if (Value == nullptr)
        return;
    FActiveFont->Assign(Value);
    Invalidate();
}

void TShineSpeedButton::SetAllowAllUp(bool Value)
{
    if (Value == FAllowAllUp)
        return;
    FAllowAllUp = Value;
    GroupUpdateStatus(FGroupIndex);
}

void TShineSpeedButton::ConnectGlyph()
{
    FGlyph->OnChange = [this](TObject* Sender) { GlyphOnChange(Sender); };
}

// The copy is converted once, after it is complete, rather than on each of
// the copy's own notifications.
void TShineSpeedButton::SetGlyph(const TBitmap* Value)
{
    FGlyph->OnChange = nullptr;
    if (Value != nullptr) {
        FGlyph->Assign(Value);
        ConnectGlyph();
        GlyphOnChange(FGlyph.get());
    } else {
        FGlyph->FreeImage();
        FGlyph->SetWidth(0);
        FGlyph->SetHeight(0);
        ConnectGlyph();
    }
    Invalidate();
}

// Each conversion raises the glyph's notification again when it changes
// something; the nested call finds nothing left to convert.
void TShineSpeedButton::GlyphOnChange(TObject*)
{
    FGlyph->SetHandleType(bmDIB);
    FGlyph->SetPixelFormat(pf32bit);
    Invalidate();
}

void TShineSpeedButton::FontsAndColorsOnChange(TObject*)
{
    Invalidate();
}

// Interaction: hover, presses, groups, keys.

void TShineSpeedButton::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case WM_LBUTTONDBLCLK: WMLButtonDblClick(Message); break;
    case CM_DIALOGCHAR: CMDialogChar(Message); break;
    case CM_ENABLEDCHANGED: CMEnabledChanged(Message); break;
    case CM_FONTCHANGED: CMFontChanged(Message); break;
    case CM_TEXTCHANGED: CMTextChanged(Message); break;
    case CM_MOUSEENTER: CMMouseEnter(Message); break;
    case CM_MOUSELEAVE: CMMouseLeave(Message); break;
    case CM_BUTTONPRESSED: CMButtonPressed(Message); break;
    case CM_SYSCOLORCHANGE: CMSysColorChange(Message); break;
    default: TGroupButton::Dispatch(Message); break;
    }
}

TPoint TShineSpeedButton::CursorInClient() const
{
    return ScreenToClient(GetCursorPos());
}

void TShineSpeedButton::MouseEnter(TShiftState Shift, int X, int Y)
{
    OnMouseEnter(this, Shift, X, Y);
    if (FMouseInControl || !Enabled() || DragMode() == dmAutomatic || GetCapture() != nullptr)
        return;
    FMouseInControl = true;
    if (FState == sbsUp)
        FState = sbsActive;
    else if (FState == sbsDown)
        FState = sbsActiveDown;
    Repaint();
    FActiveButtonTimer->SetEnabled(true);
}

void TShineSpeedButton::MouseLeave(TShiftState Shift, int X, int Y)
{
    OnMouseLeave(this, Shift, X, Y);
    if (!FMouseInControl || !Enabled() || FDragging)
        return;
    FActiveButtonTimer->SetEnabled(false);
    FMouseInControl = false;
    if (FState == sbsActive)
        FState = sbsUp;
    else if (FState == sbsActiveDown)
        FState = sbsDown;
    Repaint();
}

// The flag is set to the opposite of the finding, so that the handler the
// message reaches passes its test on it and follows the cursor.
void TShineSpeedButton::UpdateTracking()
{
    if (!Enabled())
        return;
    if (FindDragTarget(GetCursorPos(), true) == this) {
        FMouseInControl = false;
        Perform(CM_MOUSEENTER, 0, 0);
    } else {
        FMouseInControl = true;
        Perform(CM_MOUSELEAVE, 0, 0);
    }
}

void TShineSpeedButton::ActiveButtonTimerOnTimer(TObject*)
{
    if (!FMouseInControl || !Enabled() || FDragging) {
        FActiveButtonTimer->SetEnabled(false);
        return;
    }
    const TPoint cursor = CursorInClient();
    if (!InsideClient(cursor.X, cursor.Y))
        MouseLeave(CurrentShiftState(), cursor.X, cursor.Y);
}

void TShineSpeedButton::CMMouseEnter(TMessage&)
{
    const TShiftState shift = CurrentShiftState();
    const TPoint cursor = CursorInClient();
    MouseEnter(shift, cursor.X, cursor.Y);
}

void TShineSpeedButton::CMMouseLeave(TMessage&)
{
    const TShiftState shift = CurrentShiftState();
    const TPoint cursor = CursorInClient();
    MouseLeave(shift, cursor.X, cursor.Y);
}

void TShineSpeedButton::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    TGroupButton::MouseDown(Button, Shift, X, Y);
    if (Button != mbLeft || !Enabled())
        return;
    FState = sbsActiveDown;
    if (!FDown)
        Invalidate();
    FDragging = true;
}

void TShineSpeedButton::MouseMove(TShiftState Shift, int X, int Y)
{
    TGroupButton::MouseMove(Shift, X, Y);
    if (FDragging) {
        const TShineButtonState state = InsideClient(X, Y) ? sbsActiveDown : FDown ? sbsDown : sbsUp;
        if (state != FState) {
            FState = state;
            Invalidate();
        }
    } else if (!FMouseInControl) {
        // A move also turns the button active when no CM_MOUSEENTER came.
        UpdateTracking();
    }
}

// Any button's release ends a press the left button began.
void TShineSpeedButton::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    TGroupButton::MouseUp(Button, Shift, X, Y);
    if (!FDragging)
        return;
    const bool inside = InsideClient(X, Y);
    if (FGroupIndex == 0) {
        FState = sbsUp;
        FMouseInControl = false;
        FDown = false;
        if (inside)
            Repaint();
    } else if (inside) {
        SetDown(!FDown);
        if (FDown)
            Repaint();
    } else {
        FState = FDown ? sbsActiveDown : sbsActive;
        Repaint();
    }
    FDragging = false;
    if (inside)
        Click();
    // The final look follows the cursor: released outside, the active state
    // just set falls back through MouseLeave.
    UpdateTracking();
}

void TShineSpeedButton::SetDown(bool Value)
{
    if (FGroupIndex == 0 || !LatchAllows(Value))
        return;
    FDown = Value;
    GroupUpdateStatus(FGroupIndex);
    FState = FDown ? sbsDown : sbsUp;
    Repaint();
}

// Receivers of CM_BUTTONPRESSED read the sender as a TSpeedButton, so a
// stand-in one carries this button's values. It is hidden and sized 0 x 0
// so that it never comes between the cursor and a control.
void TShineSpeedButton::GroupUpdateStatus(std::int32_t Value)
{
    FGroupIndex = Value;
    TWinControl* parent = Parent();
    if (Value == 0 || parent == nullptr)
        return;
    auto proxy = std::make_unique<TSpeedButton>(nullptr);
    proxy->SetVisible(false);
    proxy->SetBounds(0, 0, 0, 0);
    // Taken out of the parent again however the announcement ends.
    struct StandIn {
        TShineSpeedButton& Button;
        TWinControl& Parent;
        TSpeedButton& Proxy;
        StandIn(TShineSpeedButton& B, TWinControl& P, TSpeedButton& S) : Button(B), Parent(P), Proxy(S)
        {
            Button.FGroupProxy = &Proxy;
            Parent.InsertControl(&Proxy);
        }
        ~StandIn()
        {
            Parent.RemoveControl(&Proxy);
            Button.FGroupProxy = nullptr;
        }
    } standIn(*this, *parent, *proxy);
    // Each of these may already announce the stand-in; the broadcast carries the final values.
    proxy->SetGroupIndex(FGroupIndex);
    proxy->SetAllowAllUp(FAllowAllUp);
    proxy->SetDown(FDown);
    TMessage message {CM_BUTTONPRESSED, static_cast<std::uintptr_t>(FGroupIndex),
                      reinterpret_cast<std::intptr_t>(proxy.get()), 0};
    parent->Broadcast(message);
}

// The button's own news comes from its stand-in.
void TShineSpeedButton::CMButtonPressed(TMessage& Message)
{
    if (!HearButtonPressed(Message, FGroupProxy))
        return;
    FState = sbsUp;
    Invalidate();
}

// While the handler runs the face stays pressed, also through a modal dialog;
// the state comes back even when the handler fails.
void TShineSpeedButton::Click()
{
    if (!FClickDownHook) {
        TGroupButton::Click();
        return;
    }
    const TShineButtonState saved = FState;
    FState = sbsActiveDown;
    Repaint();
    try {
        TGroupButton::Click();
    } catch (...) {
        // Painting now could fail again on the way out; a request is enough.
        FState = saved;
        Invalidate();
        throw;
    }
    FState = saved;
    Repaint();
}

// A button that is not latched never fires OnDblClick.
void TShineSpeedButton::WMLButtonDblClick(TMessage& Message)
{
    TGroupButton::Dispatch(Message);
    if (FDown)
        DblClick();
}

void TShineSpeedButton::CMDialogChar(TMessage& Message)
{
    const bool accel = IsAccel(static_cast<std::uint32_t>(Message.WParam), Caption()) && Enabled() && Visible()
                       && Parent() != nullptr && Parent()->Showing();
    if (!accel) {
        TGroupButton::Dispatch(Message);
        return;
    }
    if (FAccelCharDown)
        SetDown(!FDown);
    Click();
    Message.Result = 1;
}

// A plain store of Down: the group is not told.
void TShineSpeedButton::CMEnabledChanged(TMessage&)
{
    FDown = false;
    FState = Enabled() ? sbsUp : sbsDisabled;
    UpdateTracking();
    Invalidate();
}

void TShineSpeedButton::CMFontChanged(TMessage&)
{
    Invalidate();
}

void TShineSpeedButton::CMTextChanged(TMessage&)
{
    Invalidate();
}

void TShineSpeedButton::CMSysColorChange(TMessage&)
{
    Invalidate();
}

TShiftState CurrentShiftState()
{
    TShiftState shift;
    const auto down = [](int key) { return GetKeyState(key) < 0; };
    if (down(VK_LBUTTON))
        shift.Include(ssLeft);
    if (down(VK_RBUTTON))
        shift.Include(ssRight);
    if (down(VK_MBUTTON))
        shift.Include(ssMiddle);
    if (down(VK_SHIFT))
        shift.Include(ssShift);
    if (down(VK_CONTROL))
        shift.Include(ssCtrl);
    if (down(VK_MENU))
        shift.Include(ssAlt);
    return shift;
}
