/*
 * Gives a control its bounds, its settings and its reaction to messages. Setters store a value,
 * then tell the rest through Perform, the parent's InvalidateArea or the window's mouse router,
 * and mostly do nothing when the value is unchanged. Perform runs through WndProc to Dispatch,
 * which splits messages into mouse input, parent-changed notices and the control's own change
 * notices. Font, ShowHint and BiDiMode can follow the parent: a shared table links each one's
 * switch to its message and to the step that copies the parent's value. While a description is
 * loading such copying waits for Loaded.
 */
#include "platform/controls/TControl.h"

#include "platform/base/TClassInfo.h"
#include "platform/controls/MouseRouter.h"
#include "platform/controls/SystemInput.h"
#include "platform/controls/TBasicAction.h"
#include "platform/controls/TSizeConstraints.h"
#include "platform/controls/TWinControl.h"
#include "platform/controls/VirtualKeyCodes.h"
#include "platform/graphics/Prefixes.h"

#include <algorithm>
#include <functional>
#include <iterator>

namespace {

// The button and Shift/Ctrl flags come from the message itself, so they describe the moment it was
// made, while Alt is read when the message is handled. With no input source installed Alt counts
// as up.
TShiftState shiftFromKeyFlags(std::uintptr_t Flags)
{
    TShiftState shift;
    if (Flags & MK_SHIFT)
        shift.Include(ssShift);
    if (Flags & MK_CONTROL)
        shift.Include(ssCtrl);
    if (Flags & MK_LBUTTON)
        shift.Include(ssLeft);
    if (Flags & MK_RBUTTON)
        shift.Include(ssRight);
    if (Flags & MK_MBUTTON)
        shift.Include(ssMiddle);
    // Mouse messages carry no Alt; the keyboard state does.
    if (GetKeyState(VK_MENU) < 0)
        shift.Include(ssAlt);
    return shift;
}

bool isDoubleClickMessage(unsigned Msg)
{
    return Msg == WM_LBUTTONDBLCLK || Msg == WM_RBUTTONDBLCLK || Msg == WM_MBUTTONDBLCLK;
}

// A setting that follows the parent's is the parent's to store.
std::function<bool(const TPersistent&)> storedUnlessFollowing(bool (TControl::*Follows)() const)
{
    // The cast is unchecked, so this test may be attached only to properties of TControl and its
    // descendants.
    return [Follows](const TPersistent& control) { return !(static_cast<const TControl&>(control).*Follows)(); };
}

} // namespace

TControl::TControl(TComponent* AOwner)
    : TComponent(AOwner), FFont(std::make_unique<TFont>()), FConstraints(std::make_unique<TSizeConstraints>())
{
    // Catches changes made directly on the object that Font() returns, not just those made through
    // SetFont.
    FFont->OnChange = [this] { FontChanged(); };
    // Asks again for the current bounds; SetBounds applies the new limits and does nothing further
    // if the size already fits.
    FConstraints->OnChange = [this] { SetBounds(FLeft, FTop, FWidth, FHeight); };
}

TControl::~TControl()
{
    // Takes the control out of its parent's list, which would otherwise keep a pointer to a
    // destroyed child. In a destructor this virtual call runs TControl's own version, not an
    // override.
    SetParent(nullptr);
}

const TClassInfo& TControl::StaticClassInfo()
{
    // Drag-and-drop settings and events are published for descriptions that
    // carry them; the program does not drag, so they are kept as plain values.
    static const TClassInfo info(
        "TControl", &TComponent::StaticClassInfo(),
        {
            IntegerProperty<TControl>("Left", &TControl::Left, &TControl::SetLeft),
            IntegerProperty<TControl>("Top", &TControl::Top, &TControl::SetTop),
            IntegerProperty<TControl>("Width", &TControl::Width, &TControl::SetWidth),
            IntegerProperty<TControl>("Height", &TControl::Height, &TControl::SetHeight),
            IdentIntegerProperty<TControl>("Cursor", CursorIdents(), &TControl::Cursor, &TControl::SetCursor,
                                           crDefault),
            IdentIntegerProperty<TControl>("DragCursor", CursorIdents(), &TControl::DragCursor,
                                           &TControl::SetDragCursor, crDrag),
            EnumProperty<TControl>("DragMode", DragModeIdents(), &TControl::DragMode, &TControl::SetDragMode, dmManual),
            BooleanProperty<TControl>("Enabled", &TControl::Enabled, &TControl::SetEnabled, true),
            EnumProperty<TControl>("HelpType", HelpTypeIdents(), &TControl::HelpType, &TControl::SetHelpType,
                                   htContext),
            StringProperty<TControl>("HelpKeyword", &TControl::HelpKeyword, &TControl::SetHelpKeyword, std::string()),
            IntegerProperty<TControl>("HelpContext", &TControl::HelpContext, &TControl::SetHelpContext, 0),
            StringProperty<TControl>("Hint", &TControl::Hint, &TControl::SetHint, std::string()),
            BooleanProperty<TControl>("ParentShowHint", &TControl::ParentShowHint, &TControl::SetParentShowHint, true),
            ComponentProperty<TControl>("PopupMenu", &TControl::PopupMenu, &TControl::SetPopupMenu),
            // No default: stored, false included, exactly when it does not follow the parent.
            BooleanProperty<TControl>("ShowHint", &TControl::ShowHint, &TControl::SetShowHint)
                .StoredWhen(storedUnlessFollowing(&TControl::ParentShowHint)),
            BooleanProperty<TControl>("Visible", &TControl::Visible, &TControl::SetVisible, true),
            EventProperty<TControl>("OnClick", &TControl::OnClick),
            EventProperty<TControl>("OnDblClick", &TControl::OnDblClick),
            EventProperty<TControl>("OnDragDrop", &TControl::OnDragDrop),
            EventProperty<TControl>("OnDragOver", &TControl::OnDragOver),
            EventProperty<TControl>("OnEndDrag", &TControl::OnEndDrag),
            EventProperty<TControl>("OnMouseDown", &TControl::OnMouseDown),
            EventProperty<TControl>("OnMouseMove", &TControl::OnMouseMove),
            EventProperty<TControl>("OnMouseUp", &TControl::OnMouseUp),
            EventProperty<TControl>("OnStartDrag", &TControl::OnStartDrag),
        });
    return info;
}

const TClassInfo& TControl::ClassInfo() const
{
    return StaticClassInfo();
}

TPropertyInfo TControl::CaptionProperty()
{
    return StringProperty<TControl>("Caption", &TControl::Caption, &TControl::SetCaption, std::string());
}

TPropertyInfo TControl::FontProperty()
{
    return ObjectProperty<TControl>("Font", &TControl::Font).StoredWhen(storedUnlessFollowing(&TControl::ParentFont));
}

TPropertyInfo TControl::ParentFontProperty()
{
    return BooleanProperty<TControl>("ParentFont", &TControl::ParentFont, &TControl::SetParentFont, true);
}

TPropertyInfo TControl::ActionProperty()
{
    return ComponentProperty<TControl>("Action", &TControl::Action, &TControl::SetAction);
}

TPropertyInfo TControl::AlignProperty()
{
    return EnumProperty<TControl>("Align", AlignIdents(), &TControl::Align, &TControl::SetAlign, alNone);
}

TPropertyInfo TControl::AnchorsProperty()
{
    return SetProperty<TControl>("Anchors", AnchorIdents(), &TControl::Anchors, &TControl::SetAnchors,
                                 TAnchors {akLeft, akTop});
}

TPropertyInfo TControl::BiDiModeProperty()
{
    return EnumProperty<TControl>("BiDiMode", BiDiModeIdents(), &TControl::BiDiMode, &TControl::SetBiDiMode)
        .StoredWhen(storedUnlessFollowing(&TControl::ParentBiDiMode));
}

TPropertyInfo TControl::ConstraintsProperty()
{
    return ObjectProperty<TControl>("Constraints", &TControl::Constraints);
}

TPropertyInfo TControl::ParentBiDiModeProperty()
{
    return BooleanProperty<TControl>("ParentBiDiMode", &TControl::ParentBiDiMode, &TControl::SetParentBiDiMode, true);
}

void TControl::Loaded()
{
    TComponent::Loaded();
    // Catches up on what SetFollowsParent held back during loading, when the parent's values might
    // not have been final. Settings with their switch off keep the loaded value.
    if (FParent != nullptr)
        TellParentSettings(TSettingsToTell::Followed);
}

// One row per setting that can follow the parent: the switch, the message that announces a
// parent's change, and the copying step. The steps use StoreValue rather than the public setters
// because those would turn the switch off. They read FParent unchecked, so ParentSettingChanged
// tests it first.
const TControl::TParentSetting TControl::ParentSettings[3] = {
    {&TControl::FParentFont, CM_PARENTFONTCHANGED,
     [](TControl& Control) {
         // Copying the parent's font is a change of the font, which would end following it.
         Control.FFont->Assign(Control.FParent->Font());
         // Has to come after Assign, whose change notice reaches FontChanged and clears the
         // switch.
         Control.FParentFont = true;
     }},
    {&TControl::FParentShowHint, CM_PARENTSHOWHINTCHANGED,
     [](TControl& Control) { Control.StoreValue(Control.FShowHint, Control.FParent->ShowHint(), CM_SHOWHINTCHANGED); }},
    {&TControl::FParentBiDiMode, CM_PARENTBIDIMODECHANGED,
     [](TControl& Control) { Control.StoreValue(Control.FBiDiMode, Control.FParent->BiDiMode(), CM_BIDIMODECHANGED); }},
};

void TControl::TellParentSettings(TSettingsToTell Which)
{
    for (const TParentSetting& setting : ParentSettings)
        if (Which == TSettingsToTell::All || this->*setting.Follows)
            Perform(setting.ParentChanged, 0, 0);
}

void TControl::SetFollowsParent(unsigned ParentChanged, bool Value)
{
    // ParentChanged must be one of the messages in the table, since the search result is used
    // without a check for the end.
    const auto setting = std::find_if(std::begin(ParentSettings), std::end(ParentSettings),
                                      [&](const TParentSetting& s) { return s.ParentChanged == ParentChanged; });
    if (Value == this->*setting->Follows)
        return;
    this->*setting->Follows = Value;
    // Turning the switch off sends the message too, but then nothing is copied and the control
    // keeps the value it had.
    if (FParent != nullptr && !ComponentState().Contains(csLoading))
        Perform(ParentChanged, 0, 0);
}

bool TControl::ParentSettingChanged(unsigned Msg)
{
    for (const TParentSetting& setting : ParentSettings) {
        if (setting.ParentChanged != Msg)
            continue;
        // The switch is tested here, at the receiver, so a parent may send the message to children
        // that do not follow it.
        if (this->*setting.Follows && FParent != nullptr)
            setting.TakeParentValue(*this);
        // The message counts as handled even when nothing was taken, so Dispatch does not pass it
        // to DefaultHandler.
        return true;
    }
    return false;
}

template <class V>
void TControl::StoreValue(V& Field, V Value, unsigned Changed)
{
    if (Value == Field)
        return;
    // Stored before the notice goes out, so handlers of the message read the new value.
    Field = Value;
    Perform(Changed, 0, 0);
}

void TControl::SetName(const std::string& Value)
{
    // Decided before the inherited call changes the name. A control named Button1 with the caption
    // "Button1" that is renamed to OkButton gets the caption "OkButton"; one with the caption
    // "Save" keeps it.
    const bool captionFollows =
        FControlStyle.Contains(csSetCaption) && !ComponentState().Contains(csLoading) && Name() == FCaption;
    TComponent::SetName(Value);
    if (captionFollows)
        SetCaption(Value);
}

void TControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight)
{
    // Limits come before the comparison, so a request that is cut back to the present size counts
    // as no change and causes no repaint.
    FConstraints->Constrain(AWidth, AHeight);
    if (ALeft == FLeft && ATop == FTop && AWidth == FWidth && AHeight == FHeight)
        return;
    // Kept because both areas need painting: the old one to uncover what was behind the control,
    // the new one to show it.
    const TRect before = BoundsRect();
    FLeft = ALeft;
    FTop = ATop;
    FWidth = AWidth;
    FHeight = AHeight;
    if (FParent != nullptr && FVisible) {
        FParent->InvalidateArea(before);
        FParent->InvalidateArea(BoundsRect());
    }
    // The router is told even when the control is hidden; only the painting above depends on
    // visibility.
    if (MouseRouter* router = FParent != nullptr ? Router() : nullptr)
        router->ControlChanged(this);
}

TPoint TControl::ClientOrigin() const
{
    if (FParent == nullptr)
        return {FLeft, FTop};
    // Adds up positions through the parents, using any override on the way. With a parent origin
    // of (100, 50), a control at (10, 20) has its origin at (110, 70), and ScreenToClient turns
    // (115, 75) into (5, 5).
    const TPoint parent = FParent->ClientOrigin();
    return {parent.X + FLeft, parent.Y + FTop};
}

TPoint TControl::ClientToScreen(TPoint Point) const
{
    const TPoint origin = ClientOrigin();
    return {Point.X + origin.X, Point.Y + origin.Y};
}

TPoint TControl::ScreenToClient(TPoint Point) const
{
    const TPoint origin = ClientOrigin();
    return {Point.X - origin.X, Point.Y - origin.Y};
}

TPoint TControl::OriginIn(const TWinControl& Ancestor) const
{
    TPoint origin;
    // Ancestor's own position is not added. If Ancestor is not among the parents, the walk ends at
    // the root and the sum includes the root's position.
    for (const TControl* control = this; control != nullptr && control != &Ancestor; control = control->FParent) {
        origin.X += control->FLeft;
        origin.Y += control->FTop;
    }
    return origin;
}

void TControl::SetParent(TWinControl* AParent)
{
    if (AParent == FParent)
        return;
    // Leaves the old parent before entering the new one, so the control is not in two lists at
    // once. FParent is not written here: TWinControl maintains that link.
    if (FParent != nullptr)
        FParent->RemoveControl(this);
    if (AParent != nullptr)
        AParent->InsertControl(this);
}

bool TControl::Showing() const
{
    return FVisible && (FParent == nullptr || FParent->Showing());
}

void TControl::SetVisible(bool Value)
{
    if (Value == FVisible)
        return;
    FVisible = Value;
    // Goes to the parent directly because Invalidate does nothing for a hidden control, and hiding
    // must repaint the area as well.
    if (FParent != nullptr)
        FParent->InvalidateArea(BoundsRect());
    Perform(CM_VISIBLECHANGED, Value ? 1 : 0, 0);
    // Comes last, when the new state is stored and handlers of the message have run.
    if (MouseRouter* router = Router())
        router->ControlChanged(this);
}

void TControl::SetEnabled(bool Value)
{
    if (Value == FEnabled)
        return;
    FEnabled = Value;
    Perform(CM_ENABLEDCHANGED, 0, 0);
    if (MouseRouter* router = Router())
        router->ControlChanged(this);
}

void TControl::SetCaption(const std::string& Value)
{
    if (Value == FCaption)
        return;
    FCaption = Value;
    Perform(CM_TEXTCHANGED, 0, 0);
}

void TControl::SetFont(const TFont* Value)
{
    FFont->Assign(Value);
}

void TControl::FontChanged()
{
    // Runs for any change of the font, whoever made it; the copying step in ParentSettings
    // therefore sets the switch again afterwards.
    FParentFont = false;
    Perform(CM_FONTCHANGED, 0, 0);
}

void TControl::SetParentFont(bool Value)
{
    SetFollowsParent(CM_PARENTFONTCHANGED, Value);
}

void TControl::SetCursor(TCursor Value)
{
    FCursor = Value;
}

void TControl::SetShowHint(bool Value)
{
    // Only a different value ends following; setting the value already in force leaves the switch
    // alone. The switch goes off before the notice is sent, so handlers see both changes.
    if (Value != FShowHint)
        FParentShowHint = false;
    StoreValue(FShowHint, Value, CM_SHOWHINTCHANGED);
}

void TControl::SetParentShowHint(bool Value)
{
    SetFollowsParent(CM_PARENTSHOWHINTCHANGED, Value);
}

void TControl::SetBiDiMode(TBiDiMode Value)
{
    // Unlike SetShowHint, this ends following even when the value stays the same.
    FParentBiDiMode = false;
    StoreValue(FBiDiMode, Value, CM_BIDIMODECHANGED);
}

void TControl::SetParentBiDiMode(bool Value)
{
    SetFollowsParent(CM_PARENTBIDIMODECHANGED, Value);
}

void TControl::SetConstraints(const TSizeConstraints* Value)
{
    FConstraints->Assign(Value);
}

void TControl::SetHelpKeyword(const std::string& Value)
{
    // While loading, the help type is left as it is, so the order in which the properties arrive
    // cannot override a loaded HelpType.
    if (!ComponentState().Contains(csLoading))
        FHelpType = htKeyword;
    FHelpKeyword = Value;
}

void TControl::SetHelpContext(std::int32_t Value)
{
    if (!ComponentState().Contains(csLoading))
        FHelpType = htContext;
    FHelpContext = Value;
}

TWinControl* TControl::Window() const
{
    const TControl* control = this;
    while (control->FParent != nullptr)
        control = control->FParent;
    // Null when the topmost control is not a windowed one, for example a plain control that has no
    // parent yet. Callers of Router have to expect null for the same reason.
    return dynamic_cast<TWinControl*>(const_cast<TControl*>(control));
}

MouseRouter* TControl::Router() const
{
    TWinControl* window = Window();
    return window != nullptr ? &window->MouseInput() : nullptr;
}

bool TControl::MouseCapture() const
{
    const MouseRouter* router = Router();
    return router != nullptr && router->CaptureControl() == this;
}

void TControl::SetMouseCapture(bool Value)
{
    MouseRouter* router = Router();
    // A control that does not hold the capture stops here when asked to release it, so it cannot
    // take the capture away from another control.
    if (router == nullptr || Value == MouseCapture())
        return;
    router->SetCaptureControl(Value ? this : nullptr);
}

void TControl::Invalidate()
{
    if (FParent != nullptr && FVisible)
        FParent->InvalidateArea(BoundsRect());
}

void TControl::Repaint()
{
    Invalidate();
    // Invalidate only marks the area; UpdateNow makes the parent paint without waiting.
    if (FParent != nullptr)
        FParent->UpdateNow();
}

void TControl::BringToFront()
{
    if (FParent != nullptr && FParent->MoveControlToFront(this))
        Invalidate();
}

std::intptr_t TControl::Perform(unsigned Msg, std::uintptr_t WParam, std::intptr_t LParam)
{
    // Result starts at zero, which is what the sender gets back if no handler sets it.
    TMessage message {Msg, WParam, LParam, 0};
    WindowProc(message);
    return message.Result;
}

// The subtraction relies on the Windows numbering, where each button's double click lies two above
// its press: 0x203 becomes 0x201 for the left button, 0x206 becomes 0x204 for the right and 0x209
// becomes 0x207 for the middle. Changing the message here means overrides of Dispatch see the
// plain press too.
void TControl::WndProc(TMessage& Message)
{
    // Without csDoubleClicks the second press of a pair is just a press.
    if (isDoubleClickMessage(Message.Msg) && !FControlStyle.Contains(csDoubleClicks))
        Message.Msg -= WM_LBUTTONDBLCLK - WM_LBUTTONDOWN;
    Dispatch(Message);
}

void TControl::Dispatch(TMessage& Message)
{
    // Mouse messages end here: those that MouseMessage has no case for are dropped and do not
    // reach DefaultHandler.
    if (Message.Msg >= WM_MOUSEFIRST && Message.Msg <= WM_MOUSELAST) {
        MouseMessage(Message);
        return;
    }
    if (ParentSettingChanged(Message.Msg))
        return;
    switch (Message.Msg) {
    // These changes alter how the control looks, so it is painted again; a descendant that handles
    // them itself passes them on to keep this.
    case CM_ENABLEDCHANGED:
    case CM_FONTCHANGED:
    case CM_TEXTCHANGED: Invalidate(); break;
    default: DefaultHandler(Message); break;
    }
}

void TControl::MouseMessage(TMessage& Message)
{
    TShiftState shift = shiftFromKeyFlags(Message.WParam);
    const int x = MousePosX(Message.LParam);
    const int y = MousePosY(Message.LParam);
    switch (Message.Msg) {
    case WM_MOUSEMOVE: MouseMove(shift, x, y); break;
    case WM_LBUTTONDOWN:
        // Captured before MouseDown, so that handlers already see the capture and the release
        // arrives here even if the pointer has left the control.
        if (FControlStyle.Contains(csCaptureMouse))
            SetMouseCapture(true);
        if (FControlStyle.Contains(csClickEvents))
            FClicked = true;
        MouseDown(mbLeft, shift, x, y);
        break;
    case WM_LBUTTONDBLCLK:
        if (FControlStyle.Contains(csCaptureMouse))
            SetMouseCapture(true);
        // FClicked is not set for the second press, so its release makes no further click. Press,
        // release, double click, release gives one Click and one DblClick when the control has
        // both csClickEvents and csDoubleClicks.
        MouseDown(mbLeft, shift.Include(ssDouble), x, y);
        if (FControlStyle.Contains(csClickEvents))
            DblClick();
        break;
    case WM_RBUTTONDOWN: MouseDown(mbRight, shift, x, y); break;
    case WM_RBUTTONDBLCLK: MouseDown(mbRight, shift.Include(ssDouble), x, y); break;
    case WM_MBUTTONDOWN: MouseDown(mbMiddle, shift, x, y); break;
    case WM_MBUTTONDBLCLK: MouseDown(mbMiddle, shift.Include(ssDouble), x, y); break;
    case WM_LBUTTONUP:
        // The flag is cleared before Click runs, so a handler that processes further messages
        // cannot trigger the same click twice. A release outside the client area drops the click,
        // but MouseUp still follows, after Click if there was one.
        if (FClicked) {
            FClicked = false;
            if (ClientRect().Contains(x, y))
                Click();
        }
        MouseUp(mbLeft, shift, x, y);
        break;
    case WM_RBUTTONUP: MouseUp(mbRight, shift, x, y); break;
    case WM_MBUTTONUP: MouseUp(mbMiddle, shift, x, y); break;
    default: break;
    }
}

void TControl::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    OnMouseDown(this, Button, Shift, X, Y);
}

void TControl::MouseMove(TShiftState Shift, int X, int Y)
{
    OnMouseMove(this, Shift, X, Y);
}

void TControl::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    OnMouseUp(this, Button, Shift, X, Y);
}

// A control's own OnClick comes before its action's.
void TControl::Click()
{
    // In the designer the action is not executed, so clicking a control there does not run the
    // program's commands.
    if (!OnClick && FAction != nullptr && !ComponentState().Contains(csDesigning))
        FAction->Execute();
    else
        OnClick(this);
}

void TControl::DblClick()
{
    OnDblClick(this);
}

namespace {

char32_t upperCase(char32_t Code)
{
    // Covers only the basic Latin letters and their full-width forms: 'q' (0x71) becomes 'Q'
    // (0x51), and 0xFF51 becomes 0xFF31. Other characters, accented letters included, come back
    // unchanged and so match only themselves.
    if (Code >= 'a' && Code <= 'z')
        return Code - 'a' + 'A';
    if (Code >= 0xFF41 && Code <= 0xFF5A) // full-width letters
        return Code - 0xFF41 + 0xFF21;
    return Code;
}

} // namespace

bool IsAccel(std::uint32_t Key, const std::string& Caption)
{
    // Empty when the caption marks no character, and then no key matches. For "&Save" both 's' and
    // 'S' match, as both sides are raised to upper case.
    const std::optional<char32_t> accel = AccelChar(Caption);
    return accel && upperCase(*accel) == upperCase(Key);
}
