#pragma once
// One command of a popup menu on a QAction. A caption of "-" makes the item a
// separator; "&" marks the access key as it does in Qt. The check mark is the
// item's own state: choosing the item does not toggle it, its handler does.
#include "platform/base/TComponent.h"
#include "platform/base/TEvent.h"

#include <memory>
#include <string>

class QAction;
class TPopupMenu;

class TMenuItem : public TComponent {
public:
    explicit TMenuItem(TComponent* AOwner);
    // Leaves the menu that lists it.
    ~TMenuItem() override;

    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override;

    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& Value);
    bool Checked() const { return FChecked; }
    void SetChecked(bool Value);
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value);
    bool Visible() const { return FVisible; }
    void SetVisible(bool Value);
    TNotifyEvent OnClick;

    bool IsLine() const { return FCaption == "-"; }
    // The menu listing this item, or null.
    TPopupMenu* Parent() const { return FParent; }
    // Runs OnClick with this item as Sender, if the item is enabled.
    void Click();

    // The action shown in the parent's QMenu.
    QAction* Action() const { return FAction.get(); }

private:
    friend class TPopupMenu; // keeps Parent in step with its list

    void ShowCheckMark();

    std::unique_ptr<QAction> FAction;
    std::string FCaption;
    bool FChecked = false;
    bool FEnabled = true;
    bool FVisible = true;
    TPopupMenu* FParent = nullptr;
};
