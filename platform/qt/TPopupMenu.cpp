#include "platform/qt/TPopupMenu.h"

#include "platform/base/Exception.h"
#include "platform/base/TClassInfo.h"
#include "platform/controls/MouseRouter.h"
#include "platform/qt/DesktopLook.h"
#include "platform/qt/TMenuItem.h"

#include <QAction>
#include <QMenu>
#include <QPointer>

TPopupMenu::TPopupMenu(TComponent* AOwner) : TComponent(AOwner), FMenu(std::make_unique<QMenu>())
{
    FMenu->setFont(MenuFont());
}

TPopupMenu::~TPopupMenu()
{
    for (TMenuItem* item : FItems)
        item->FParent = nullptr;
}

const TClassInfo& TPopupMenu::StaticClassInfo()
{
    static const TClassInfo info(
        "TPopupMenu", &TComponent::StaticClassInfo(),
        {
            BooleanProperty<TPopupMenu>("AutoPopup", &TPopupMenu::AutoPopup, &TPopupMenu::SetAutoPopup, true),
        });
    return info;
}

const TClassInfo& TPopupMenu::ClassInfo() const
{
    return StaticClassInfo();
}

void TPopupMenu::Add(TMenuItem* Item)
{
    // This also covers an item already in this menu: it is taken out first, so adding it again
    // moves it to the end.
    if (Item->FParent != nullptr)
        Item->FParent->Remove(Item);
    FItems.Add(Item);
    Item->FParent = this;
    RebuildMenu();
}

void TPopupMenu::Remove(TMenuItem* Item)
{
    if (FItems.Remove(Item) < 0)
        return;
    Item->FParent = nullptr;
    RebuildMenu();
}

void TPopupMenu::Popup(int X, int Y)
{
    // Chosen by mouse or key, or triggered in code while open: either way
    // remember it and close, and answer only after exec() has returned.
    QPointer<QAction> chosen;
    const auto connection = QObject::connect(FMenu.get(), &QMenu::triggered, [&](QAction* action) {
        chosen = action;
        FMenu->hide();
    });
    FMenu->exec(QPoint(X, Y));
    QObject::disconnect(connection);
    // The menu took the release of the press that opened it, and any other.
    MouseRouter::SyncAllWithSystem();
    if (chosen.isNull())
        return;
    for (TMenuItem* item : FItems)
        if (item->Action() == chosen) {
            item->Click();
            return;
        }
}

void TPopupMenu::AcceptChild(TComponent* Child)
{
    auto* item = dynamic_cast<TMenuItem*>(Child);
    if (item == nullptr) {
        TComponent::AcceptChild(Child); // throws: nothing else nests in a menu
        return;
    }
    Add(item);
}

void TPopupMenu::GetChildren(const std::function<void(TComponent* Child)>& Proc) const
{
    for (TMenuItem* item : FItems)
        Proc(item);
}

void TPopupMenu::RebuildMenu()
{
    // actions() returns a copy, so removing inside the loop is fine; removeAction does not delete
    // the action, which can be added again below.
    for (QAction* action : FMenu->actions())
        FMenu->removeAction(action);
    for (TMenuItem* item : FItems)
        FMenu->addAction(item->Action());
}
