#include "platform/controls/TControl.h"

#include "platform/base/TClassInfo.h"
#include "platform/controls/TWinControl.h"

#include <algorithm>

TControl::TControl(TComponent* AOwner) : TComponent(AOwner) {}

TControl::~TControl()
{
    SetParent(nullptr);
}

const TClassInfo& TControl::StaticClassInfo()
{
    // Drag-and-drop settings are published for descriptions that carry them;
    // the program does not drag, so they are kept as plain values.
    static const TClassInfo info("TControl", &TComponent::StaticClassInfo(), {
        IntegerProperty<TControl>("Left", &TControl::Left, &TControl::SetLeft),
        IntegerProperty<TControl>("Top", &TControl::Top, &TControl::SetTop),
        IntegerProperty<TControl>("Width", &TControl::Width, &TControl::SetWidth),
        IntegerProperty<TControl>("Height", &TControl::Height, &TControl::SetHeight),
        IdentIntegerProperty<TControl>("Cursor", CursorIdents(), &TControl::Cursor, &TControl::SetCursor, crDefault),
        IdentIntegerProperty<TControl>("DragCursor", CursorIdents(), &TControl::DragCursor, &TControl::SetDragCursor,
                                       crDrag),
        EnumProperty<TControl>("DragMode", DragModeIdents(), &TControl::DragMode, &TControl::SetDragMode, dmManual),
        BooleanProperty<TControl>("Enabled", &TControl::Enabled, &TControl::SetEnabled, true),
        StringProperty<TControl>("Hint", &TControl::Hint, &TControl::SetHint, std::string()),
        BooleanProperty<TControl>("ParentShowHint", &TControl::ParentShowHint, &TControl::SetParentShowHint, true),
        ComponentProperty<TControl>("PopupMenu", &TControl::PopupMenu, &TControl::SetPopupMenu),
        BooleanProperty<TControl>("ShowHint", &TControl::ShowHint, &TControl::SetShowHint, false),
        BooleanProperty<TControl>("Visible", &TControl::Visible, &TControl::SetVisible, true),
        EventProperty<TControl>("OnClick", &TControl::OnClick),
        EventProperty<TControl>("OnDblClick", &TControl::OnDblClick),
        EventProperty<TControl>("OnMouseDown", &TControl::OnMouseDown),
        EventProperty<TControl>("OnMouseMove", &TControl::OnMouseMove),
        EventProperty<TControl>("OnMouseUp", &TControl::OnMouseUp),
    });
    return info;
}

const TClassInfo& TControl::ClassInfo() const
{
    return StaticClassInfo();
}

void TControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight)
{
    if (ALeft == FLeft && ATop == FTop && AWidth == FWidth && AHeight == FHeight)
        return;
    const TRect before = BoundsRect();
    FLeft = ALeft;
    FTop = ATop;
    FWidth = AWidth;
    FHeight = AHeight;
    if (FParent != nullptr && FVisible) {
        FParent->InvalidateArea(before);
        FParent->InvalidateArea(BoundsRect());
    }
}

void TControl::SetParent(TWinControl* AParent)
{
    if (AParent == FParent)
        return;
    if (FParent != nullptr) {
        FParent->RemoveControl(this);
        FParent->InvalidateArea(BoundsRect());
    }
    FParent = AParent;
    if (FParent != nullptr) {
        FParent->InsertControl(this);
        Invalidate();
    }
}

void TControl::SetVisible(bool Value)
{
    if (Value == FVisible)
        return;
    FVisible = Value;
    if (FParent != nullptr)
        FParent->InvalidateArea(BoundsRect());
}

void TControl::SetEnabled(bool Value)
{
    if (Value == FEnabled)
        return;
    FEnabled = Value;
    Invalidate();
}

void TControl::SetCursor(TCursor Value)
{
    FCursor = Value;
}

void TControl::Invalidate()
{
    if (FParent != nullptr && FVisible)
        FParent->InvalidateArea(BoundsRect());
}

void TControl::Repaint()
{
    Invalidate();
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
    TMessage message {Msg, WParam, LParam, 0};
    WndProc(message);
    return message.Result;
}

void TControl::WndProc(TMessage&) {}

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

void TControl::Click()
{
    OnClick(this);
}

void TControl::DblClick()
{
    OnDblClick(this);
}
