#include "platform/qt/TMenuItem.h"

#include "platform/base/TClassInfo.h"
#include "platform/qt/TPopupMenu.h"

#include <QAction>

TMenuItem::TMenuItem(TComponent* AOwner) : TComponent(AOwner), FAction(std::make_unique<QAction>())
{
    // Qt flips a checkable action when it is chosen; put the item's own state back.
    QObject::connect(FAction.get(), &QAction::triggered, [this] { ShowCheckMark(); });
    ShowCheckMark();
}

TMenuItem::~TMenuItem()
{
    if (FParent != nullptr)
        FParent->Remove(this);
}

const TClassInfo& TMenuItem::StaticClassInfo()
{
    static const TClassInfo info(
        "TMenuItem", &TComponent::StaticClassInfo(),
        {
            StringProperty<TMenuItem>("Caption", &TMenuItem::Caption, &TMenuItem::SetCaption, ""),
            BooleanProperty<TMenuItem>("Checked", &TMenuItem::Checked, &TMenuItem::SetChecked, false),
            BooleanProperty<TMenuItem>("Enabled", &TMenuItem::Enabled, &TMenuItem::SetEnabled, true),
            BooleanProperty<TMenuItem>("Visible", &TMenuItem::Visible, &TMenuItem::SetVisible, true),
            EventProperty<TMenuItem>("OnClick", &TMenuItem::OnClick),
        });
    return info;
}

const TClassInfo& TMenuItem::ClassInfo() const
{
    return StaticClassInfo();
}

void TMenuItem::SetCaption(const std::string& Value)
{
    FCaption = Value;
    FAction->setSeparator(IsLine());
    FAction->setText(IsLine() ? QString() : QString::fromStdString(Value));
}

void TMenuItem::SetChecked(bool Value)
{
    FChecked = Value;
    ShowCheckMark();
}

void TMenuItem::SetEnabled(bool Value)
{
    FEnabled = Value;
    FAction->setEnabled(Value);
}

void TMenuItem::SetVisible(bool Value)
{
    FVisible = Value;
    FAction->setVisible(Value);
}

void TMenuItem::Click()
{
    if (!FEnabled)
        return;
    // A copy: the handler may free this item (or the whole form).
    const TNotifyEvent handler = OnClick;
    handler(this);
}

// Checkable only while checked: Qt's style draws an empty box for an
// unchecked checkable action, which the original's menus never show.
void TMenuItem::ShowCheckMark()
{
    FAction->setCheckable(FChecked);
    FAction->setChecked(FChecked);
}
