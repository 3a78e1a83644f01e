#pragma once
// A context menu on a QMenu. Its items are components of the root (the form)
// that a stored description nests inside the menu; the menu lists them in
// order without owning them. Popup() shows the menu modally and runs the
// chosen item's OnClick once the menu has closed, as the original's menu
// loop delivers the command only after the menu is gone.
#include "platform/base/TComponent.h"
#include "platform/base/TList.h"

#include <memory>

class QMenu;
class TMenuItem;

class TPopupMenu : public TComponent {
public:
    explicit TPopupMenu(TComponent* AOwner);
    // Its items stay with their owner, listed by no menu.
    ~TPopupMenu() override;

    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override;

    // Whether a right-click on the control that names this menu opens it.
    bool AutoPopup() const { return FAutoPopup; }
    void SetAutoPopup(bool Value) { FAutoPopup = Value; }

    int Count() const { return FItems.Count(); }
    TMenuItem* Items(int Index) const { return FItems.Items(Index); }
    // Appends Item, taking it from the menu that listed it before.
    void Add(TMenuItem* Item);
    void Remove(TMenuItem* Item);
    int IndexOf(TMenuItem* Item) const { return FItems.IndexOf(Item); }

    // Shows the menu with its top-left corner at screen point (X, Y) and
    // returns once it has closed and the chosen item's OnClick has run.
    void Popup(int X, int Y);

    // Accepts menu items only.
    void AcceptChild(TComponent* Child) override;
    void GetChildren(const std::function<void(TComponent* Child)>& Proc) const override;

    // The live menu, for tests and for the control that pops it up.
    QMenu* Menu() const { return FMenu.get(); }

private:
    void RebuildMenu();

    std::unique_ptr<QMenu> FMenu;
    TList<TMenuItem*> FItems;
    bool FAutoPopup = true;
};
