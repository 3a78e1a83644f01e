#include "platform/controls/TWinControl.h"

#include "platform/base/TClassInfo.h"
#include "platform/controls/TGraphicControl.h"
#include "platform/graphics/TCanvas.h"

#include <algorithm>

TWinControl::TWinControl(TComponent* AOwner) : TControl(AOwner) {}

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

void TWinControl::AdoptRootChild(TComponent* Child)
{
    if (auto* control = dynamic_cast<TControl*>(Child))
        control->SetParent(this);
}

void TWinControl::InsertControl(TControl* Control)
{
    FControls.push_back(Control);
}

void TWinControl::RemoveControl(TControl* Control)
{
    FControls.erase(std::remove(FControls.begin(), FControls.end(), Control), FControls.end());
    if (FCaptureControl == Control)
        FCaptureControl = nullptr;
}

bool TWinControl::MoveControlToFront(TControl* Control)
{
    const auto found = std::find(FControls.begin(), FControls.end(), Control);
    if (found == FControls.end() || found + 1 == FControls.end())
        return false;
    FControls.erase(found);
    FControls.push_back(Control);
    return true;
}

void TWinControl::PaintControls(TCanvas& Surface, const TRect& Dirty)
{
    for (TControl* control : std::vector<TControl*>(FControls)) {
        auto* graphic = dynamic_cast<TGraphicControl*>(control);
        if (graphic == nullptr || !graphic->Visible())
            continue;
        const TRect area = graphic->BoundsRect().Intersect(Dirty);
        if (area.IsEmpty())
            continue;
        TCanvas view(Surface, graphic->BoundsRect());
        graphic->PaintOn(view);
    }
}

TControl* TWinControl::ControlAtPos(int X, int Y) const
{
    for (auto it = FControls.rbegin(); it != FControls.rend(); ++it) {
        TControl* control = *it;
        if (dynamic_cast<TGraphicControl*>(control) != nullptr && control->Visible() && control->Enabled()
            && control->BoundsRect().Contains(X, Y))
            return control;
    }
    return nullptr;
}

void TWinControl::RouteMouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    TControl* target = ControlAtPos(X, Y);
    if (target == nullptr) {
        MouseDown(Button, Shift, X, Y);
        return;
    }
    if (target->ControlStyle().Contains(csCaptureMouse))
        FCaptureControl = target;
    target->MouseDown(Button, Shift, X - target->Left(), Y - target->Top());
}

void TWinControl::RouteMouseMove(TShiftState Shift, int X, int Y)
{
    TControl* target = FCaptureControl != nullptr ? FCaptureControl : ControlAtPos(X, Y);
    if (target == nullptr)
        MouseMove(Shift, X, Y);
    else
        target->MouseMove(Shift, X - target->Left(), Y - target->Top());
}

void TWinControl::RouteMouseUp(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    TControl* target = FCaptureControl != nullptr ? FCaptureControl : ControlAtPos(X, Y);
    FCaptureControl = nullptr;
    if (target == nullptr) {
        MouseUp(Button, Shift, X, Y);
        return;
    }
    const int localX = X - target->Left();
    const int localY = Y - target->Top();
    // A left click counts when the button comes up over the control it went down on.
    const bool clicked = Button == mbLeft && target->ControlStyle().Contains(csClickEvents)
        && target->ClientRect().Contains(localX, localY);
    if (clicked)
        target->Click();
    target->MouseUp(Button, Shift, localX, localY);
}

void TWinControl::InvalidateArea(const TRect& Area)
{
    if (Parent() != nullptr)
        Parent()->InvalidateArea(Area.Offset(Left(), Top()));
}

void TWinControl::UpdateNow()
{
    if (Parent() != nullptr)
        Parent()->UpdateNow();
}
