/*
 * Keeps a list of child controls, back to front, and carries painting, hit tests, messages and
 * invalidation between them and their parent. The list and each child's parent pointer change
 * together, and the mouse router hears of a change only after both are in place. Painting and its
 * key walk the list from the back, hit tests from the front. Messages travel down through
 * Broadcast, child by child, while areas to repaint travel up, parent by parent, until an override
 * handles them.
 */
#include "platform/controls/TWinControl.h"

#include "platform/base/TClassInfo.h"
#include "platform/controls/TGraphicControl.h"
#include "platform/graphics/TCanvas.h"

#include <algorithm>
#include <iterator>

TWinControl::TWinControl(TComponent* AOwner) : TControl(AOwner)
{
    SetControlStyle(ControlStyle().Include(csAcceptsControls));
}

// Children are unlinked, not deleted: the list does not own them.
TWinControl::~TWinControl()
{
    // Children outlive nothing of ours: they only point back at their parent.
    for (TControl* control : std::vector<TControl*>(FControls))
        control->FParent = nullptr;
    FControls.clear();
}

const TClassInfo& TWinControl::StaticClassInfo()
{
    static const TClassInfo info("TWinControl", &TControl::StaticClassInfo(), {});
    return info;
}

const TClassInfo& TWinControl::ClassInfo() const
{
    return StaticClassInfo();
}

void TWinControl::AcceptChild(TComponent* Child)
{
    AdoptRootChild(Child);
}

// A component that is not a control is ignored here and gets no parent.
void TWinControl::AdoptRootChild(TComponent* Child)
{
    if (auto* control = dynamic_cast<TControl*>(Child))
        control->SetParent(this);
}

void TWinControl::InsertControl(TControl* Control)
{
    // A control that is already a child keeps its place in the z-order; MoveControlToFront is what
    // raises it.
    if (Control == nullptr || Control->FParent == this)
        return;
    // Must come before the new link is set, because RemoveControl ends by clearing the parent.
    if (Control->FParent != nullptr)
        Control->FParent->RemoveControl(Control);
    Control->FParent = this;
    FControls.push_back(Control);
    // While loading, the settings wait for Loaded, which takes the parent's values.
    if (!Control->ComponentState().Contains(csLoading))
        Control->TellParentSettings(TControl::TSettingsToTell::All);
    Control->Invalidate();
    if (MouseRouter* router = Router())
        router->ControlChanged(Control);
}

// From the back: controls usually go in the reverse order of their creation.
void TWinControl::RemoveControl(TControl* Control)
{
    const auto found = std::find(FControls.rbegin(), FControls.rend(), Control);
    if (found == FControls.rend())
        return;
    if (Control->FVisible)
        InvalidateArea(Control->BoundsRect());
    // A reverse iterator's base lies one element further on. With children A, B, C and found at B,
    // found.base() is C, while std::next(found).base() is B, the one to erase.
    FControls.erase(std::next(found).base());
    // Forgetting the failure gives the control a fresh try at painting if it is inserted again.
    std::erase(FUnpaintable, Control);
    Control->FParent = nullptr;
    if (MouseRouter* router = Router())
        router->ControlGone(Control);
}

bool TWinControl::MoveControlToFront(TControl* Control)
{
    const auto found = std::find(FControls.begin(), FControls.end(), Control);
    // False also when it is already in front, so the caller can skip a repaint.
    if (found == FControls.end() || found + 1 == FControls.end())
        return false;
    FControls.erase(found);
    FControls.push_back(Control);
    if (MouseRouter* router = Router())
        router->ControlChanged(Control);
    return true;
}

std::vector<std::exception_ptr> TWinControl::PaintControls(TCanvas& Surface, const TRect& Dirty)
{
    std::vector<std::exception_ptr> failures;
    // Walks a copy, so that a Paint which changes the child list does not invalidate the loop.
    for (TControl* control : std::vector<TControl*>(FControls)) {
        auto* graphic = dynamic_cast<TGraphicControl*>(control);
        if (graphic == nullptr || !graphic->Visible()
            || std::find(FUnpaintable.begin(), FUnpaintable.end(), graphic) != FUnpaintable.end())
            continue;
        const TRect area = graphic->BoundsRect().Intersect(Dirty);
        if (area.IsEmpty())
            continue;
        // Dirty only selects the children; the view spans the child's full bounds. A child at
        // 10,10 to 50,50 with Dirty from 40,40 to 100,100 is asked to paint all of itself.
        TCanvas view(Surface, graphic->BoundsRect());
        // A control too large to paint (its buffer beyond a bitmap's limits)
        // would otherwise fail again at every repaint, and leave the rest unpainted.
        try {
            graphic->PaintOn(view);
        } catch (...) {
            FUnpaintable.push_back(graphic);
            failures.push_back(std::current_exception());
        }
    }
    return failures;
}

// Area itself is not part of the key, so keys compare only for the same Area. The tests that skip
// a child must stay the same as in PaintControls, or equal keys could stand for different
// pictures.
TPaintKnown TWinControl::AddControlsPaintKey(const TRect& Area, std::vector<std::uint64_t>& Key) const
{
    bool covered = false;
    // The same children, in the same order, as PaintControls paints.
    for (const TControl* control : FControls) {
        const TGraphicControl* graphic = control->AsGraphicControl();
        if (graphic == nullptr || !graphic->Visible()
            || std::find(FUnpaintable.begin(), FUnpaintable.end(), graphic) != FUnpaintable.end())
            continue;
        const TRect bounds = graphic->BoundsRect();
        if (bounds.Intersect(Area).IsEmpty())
            continue;
        const std::size_t keyBefore = Key.size();
        Key.push_back(std::uint64_t(reinterpret_cast<std::uintptr_t>(graphic)));
        for (const int edge : {bounds.Left, bounds.Top, bounds.Right, bounds.Bottom})
            Key.push_back(std::uint64_t(std::int64_t(edge)));
        const TPaintKnown known = graphic->AddPaintKey(Key);
        // The key is left half built here; a caller must not use it after Unknown.
        if (known == TPaintKnown::Unknown)
            return TPaintKnown::Unknown;
        // One that paints nothing leaves no mark, wherever it lies in the
        // order: hidden frames reordered by a step must not make the same
        // picture a new one.
        if (known == TPaintKnown::Nothing)
            Key.resize(keyBefore);
        // One child must cover Area alone. For an Area 100 wide, two children of 50 side by side
        // do not count, and the result is Nothing although both paint.
        if (known == TPaintKnown::WholeBounds && bounds.Intersect(Area) == Area)
            covered = true;
    }
    return covered ? TPaintKnown::WholeBounds : TPaintKnown::Nothing;
}

TControl* TWinControl::ControlAtPos(TPoint Pos, bool AllowDisabled, bool AllowWinControls) const
{
    for (auto it = FControls.rbegin(); it != FControls.rend(); ++it) {
        TControl* control = *it;
        const bool windowed = dynamic_cast<TWinControl*>(control) != nullptr;
        // A skipped control does not block the point: the search goes on to whatever lies behind
        // it.
        if ((windowed && !AllowWinControls) || !control->Visible() || (!control->Enabled() && !AllowDisabled))
            continue;
        if (control->BoundsRect().Contains(Pos.X, Pos.Y))
            return control;
    }
    return nullptr;
}

void TWinControl::Broadcast(TMessage& Message)
{
    // By index: a receiver may add or remove controls.
    for (std::size_t i = 0; i < FControls.size(); ++i) {
        // All receivers share one message, so what one child changes in it the next one sees.
        FControls[i]->WindowProc(Message);
        if (Message.Result != 0)
            return;
    }
}

void TWinControl::NotifyControls(unsigned Msg)
{
    TMessage message {Msg, 0, 0, 0};
    Broadcast(message);
}

void TWinControl::KeyChar(std::uint32_t Key)
{
    // Perform reaches Dispatch, which broadcasts the character to the children; a non-zero result
    // means one took it.
    if (Perform(CM_DIALOGCHAR, Key, 0) != 0)
        return;
    // KeyPress gets this function's own copy by reference, so a handler's change to the key does
    // not reach the caller.
    KeyPress(Key);
}

void TWinControl::KeyPress(std::uint32_t& Key)
{
    OnKeyPress(this, Key);
}

void TWinControl::SetWindowRgn(UniqueRgn, bool)
{}

void TWinControl::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case CM_DIALOGCHAR:
    case CM_SYSCOLORCHANGE: Broadcast(Message); break;
    case CM_FONTCHANGED:
        // The inherited handling runs first, so that this control is up to date when its children
        // ask for its value. A child that follows the font then changes its own, which sends
        // CM_FONTCHANGED there and carries the change further down.
        TControl::Dispatch(Message);
        NotifyControls(CM_PARENTFONTCHANGED);
        break;
    case CM_SHOWHINTCHANGED:
        TControl::Dispatch(Message);
        NotifyControls(CM_PARENTSHOWHINTCHANGED);
        break;
    default: TControl::Dispatch(Message); break;
    }
}

void TWinControl::InvalidateArea(const TRect& Area)
{
    // Moves the area into the parent's coordinates: 0,0 to 10,10 in a control at 20,30 becomes
    // 20,30 to 30,40. Without a parent the request ends here.
    if (Parent() != nullptr)
        Parent()->InvalidateArea(Area.Offset(Left(), Top()));
}

void TWinControl::UpdateNow()
{
    if (Parent() != nullptr)
        Parent()->UpdateNow();
}
