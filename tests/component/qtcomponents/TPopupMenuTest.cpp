// The popup menu shows its items as QActions (captions with access keys,
// separators, check marks) and runs a chosen item's OnClick only after the
// modal menu has closed.
#include "platform/qt/TMenuItem.h"
#include "platform/qt/TPopupMenu.h"
#include "platform/base/TClassInfo.h"
#include "tests/support/EventLoop.h"
#include "tests/support/StoredDefaults.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One row of the expected menu. The fixture builds its items from these rows and the tests compare
// against them, so the order of the rows is the order in the menu.
struct ItemRow {
    const char* Name;
    const char* Caption;
    bool Checked;
    int AccessKey; // 0 for separators
};

// The character window's menu.
const std::vector<ItemRow> kMenu {
    {"N1", "サウンドチェンジ(&O)...", false, Qt::Key_O},
    {"N7", "-", false, 0},
    {"N2", "キーボードで操作(&K)", true, Qt::Key_K},
    {"N6", "マウスで操作(&M)", false, Qt::Key_M},
    {"N3", "-", false, 0},
    {"N5", "インフォメーション(&I)...", false, Qt::Key_I},
    {"N4", "-", false, 0},
    {"Exit1", "終了する(&X)", false, Qt::Key_X},
};

// Items owned by the root and nested in the menu, as a stored description makes them.
class PopupMenuTest : public testing::Test {
protected:
    // Root is declared before Menu and so is built first, which the initialiser needs. Root owns
    // the menu and will delete it.
    PopupMenuTest() : Root(nullptr), Menu(new TPopupMenu(&Root))
    {
        Menu->SetName("PopupMenu1");
        for (const ItemRow& row : kMenu) {
            // The item is owned by Root but shown by the menu: AcceptChild() nests it without
            // changing the owner, which is why Item() can look it up in Root.
            auto* item = new TMenuItem(&Root);
            item->SetName(row.Name);
            item->SetCaption(row.Caption);
            item->SetChecked(row.Checked);
            item->OnClick = [this](TObject* Sender) { Clicked(Sender); };
            Menu->AcceptChild(item);
        }
    }

    // The cast is unchecked, so Name must be that of a menu item from kMenu that still exists.
    TMenuItem* Item(const char* Name) { return static_cast<TMenuItem*>(Root.FindComponent(Name)); }

    // Pops the menu up and runs Choose while it is open; the menu closes
    // itself after 5 s should Choose not close it.
    void PopupAndThen(std::function<void()> Choose)
    {
        // A zero timer runs only once events are processed. It is queued before Popup() blocks, so
        // Choose runs inside the menu's own loop, while the menu is open.
        QTimer::singleShot(0, [this, Choose] {
            OpenWhileChoosing = Menu->Menu()->isVisible();
            Choose();
        });
        QPointer<QMenu> menu = Menu->Menu();
        // The menu is the timer's context object, so Qt drops the call if the menu is destroyed
        // first.
        QTimer::singleShot(5000, menu, &QMenu::hide);
        // Recorded before the popup, so that a click's loop level can be compared with the level
        // outside the menu's loop.
        LoopLevelOutside = QThread::currentThread()->loopLevel();
        // Blocks until the menu has closed and a chosen item's handler has run, so tests can check
        // the results straight after PopupAndThen.
        Menu->Popup(40, 30);
    }

    void Clicked(TObject* Sender)
    {
        // The state is captured at the moment of the click, as looking at the menu later couldn't
        // tell whether the handler ran while it was still open.
        Clicks.push_back({Sender, Menu->Menu()->isVisible(), QThread::currentThread()->loopLevel()});
    }

    struct Click {
        TObject* Sender;
        bool MenuVisible;
        int LoopLevel;
    };

    TComponent Root;
    TPopupMenu* Menu;
    std::vector<Click> Clicks;
    bool OpenWhileChoosing = false;
    // The value -1 matches no real loop level, so a comparison can't succeed by accident if
    // PopupAndThen was never called.
    int LoopLevelOutside = -1;
};

TEST_F(PopupMenuTest, ActionsCarryCaptionsSeparatorsAndCheckMarks)
{
    const QList<QAction*> actions = Menu->Menu()->actions();
    ASSERT_EQ(actions.size(), qsizetype(kMenu.size()));
    for (std::size_t i = 0; i < kMenu.size(); ++i) {
        const ItemRow& row = kMenu[i];
        SCOPED_TRACE(row.Name);
        const QAction* action = actions[qsizetype(i)];
        // The menu shows the item's own action and not a copy, so later changes to the item appear
        // without the menu being rebuilt.
        EXPECT_EQ(action, Item(row.Name)->Action());
        const bool line = row.AccessKey == 0;
        EXPECT_EQ(action->isSeparator(), line);
        // A caption of "-" makes a separator and is not passed on as text, so the action's text is
        // empty there.
        EXPECT_EQ(action->text().toStdString(), line ? "" : row.Caption);
        if (!line) {
            // The '&' marks the access key: "(&O)" in N1's caption must give Alt+O.
            EXPECT_EQ(QKeySequence::mnemonic(action->text()), QKeySequence(Qt::ALT | row.AccessKey));
        }
        EXPECT_EQ(action->isChecked(), row.Checked);
        EXPECT_EQ(action->isCheckable(), row.Checked); // Qt draws an empty box for an unchecked checkable
    }
}

TEST_F(PopupMenuTest, ChildrenAreTheItemsInOrder)
{
    std::vector<std::string> names;
    Menu->GetChildren([&](TComponent* Child) { names.push_back(Child->Name()); });

    std::vector<std::string> expected;
    for (const ItemRow& row : kMenu)
        expected.push_back(row.Name);
    EXPECT_EQ(names, expected);
    EXPECT_EQ(Menu->Count(), int(kMenu.size()));
    // Indexes start at 0 and separators count: N1, N7, N2 and N6 are 0 to 3.
    EXPECT_EQ(Menu->Items(3), Item("N6"));
    EXPECT_EQ(Item("N6")->Parent(), Menu);
}

TEST_F(PopupMenuTest, RefusesToNestOtherComponents)
{
    TComponent other(nullptr);
    // Only menu items can be nested. The refusal must come before the list is changed, so the
    // count below is still 8.
    EXPECT_THROW(Menu->AcceptChild(&other), Exception);
    EXPECT_EQ(Menu->Count(), int(kMenu.size()));
}

TEST_F(PopupMenuTest, ChosenItemRunsAfterTheMenuClosed)
{
    PopupAndThen([this] { Item("N6")->Action()->trigger(); });

    EXPECT_TRUE(OpenWhileChoosing);
    ASSERT_EQ(Clicks.size(), 1u);
    EXPECT_EQ(Clicks[0].Sender, Item("N6"));
    EXPECT_FALSE(Clicks[0].MenuVisible);
    EXPECT_EQ(Clicks[0].LoopLevel, LoopLevelOutside); // the menu's own loop has ended
}

TEST_F(PopupMenuTest, ClosingWithoutChoiceRunsNothing)
{
    PopupAndThen([this] { Menu->Menu()->hide(); });

    EXPECT_TRUE(OpenWhileChoosing);
    EXPECT_TRUE(Clicks.empty());
}

TEST_F(PopupMenuTest, CheckMarkFollowsTheItemNotTheChoice)
{
    // The window's mode commands move the mark between N2 and N6.
    Item("N6")->OnClick = [this](TObject*) {
        // Replaces the fixture's handler for N6, so this click moves the mark and isn't recorded
        // in Clicks.
        Item("N2")->SetChecked(false);
        Item("N6")->SetChecked(true);
    };
    // N2 is checkable, so Qt toggles its action when it is triggered. The item has to undo that,
    // because the mark belongs to Checked, which only code may change.
    PopupAndThen([this] { Item("N2")->Action()->trigger(); });
    EXPECT_TRUE(Item("N2")->Action()->isChecked()); // N2's own click changes nothing

    PopupAndThen([this] { Item("N6")->Action()->trigger(); });
    EXPECT_FALSE(Item("N2")->Action()->isChecked());
    EXPECT_TRUE(Item("N6")->Action()->isChecked());
    EXPECT_TRUE(Item("N6")->Checked());
}

TEST_F(PopupMenuTest, DestroyedItemLeavesTheMenu)
{
    TMenuItem* item = Item("N5");
    // QPointer turns null when its object is destroyed, so the test can ask about the action after
    // the item is gone.
    QPointer<QAction> action = item->Action();
    delete item;

    // Both lists must shrink from 8 to 7: the component's own and the one Qt shows.
    EXPECT_EQ(Menu->Count(), int(kMenu.size()) - 1);
    EXPECT_TRUE(action.isNull());
    EXPECT_EQ(Menu->Menu()->actions().size(), qsizetype(kMenu.size()) - 1);
}

TEST_F(PopupMenuTest, ItemsOutliveTheirMenu)
{
    TMenuItem* item = Item("N1");
    // The items belong to Root, so they live on, but each must forget its parent. From here on the
    // test uses only item, as Menu no longer points to a live object.
    delete Menu;

    EXPECT_EQ(item->Parent(), nullptr);
    delete item; // must not reach the freed menu
}

TEST_F(PopupMenuTest, HiddenAndDisabledItemsReachTheActions)
{
    Item("N5")->SetVisible(false);
    Item("Exit1")->SetEnabled(false);

    EXPECT_FALSE(Item("N5")->Action()->isVisible());
    EXPECT_FALSE(Item("Exit1")->Action()->isEnabled());
    // Clicking from code respects Enabled as well, so a disabled item can't run its handler by
    // either route.
    Item("Exit1")->Click();
    EXPECT_TRUE(Clicks.empty());
}

TEST_F(PopupMenuTest, MenuUsesIPAGothic)
{
    // QFont::family() gives the family that was asked for, so this passes even on a machine where
    // the font is not installed.
    EXPECT_EQ(Menu->Menu()->font().family().toStdString(), "IPAGothic");
}

TEST(TMenuItem, TableSetsCaptionAndCheckMark)
{
    TMenuItem item(nullptr);
    const TClassInfo& info = item.ClassInfo();
    EXPECT_EQ(item.ClassName(), "TMenuItem");
    EXPECT_EQ(NotAtTheirDefaults(item, {"Caption", "Checked", "Enabled", "Visible", "OnClick"}),
              std::vector<std::string> {});

    // The item has no menu here: its action exists from the start, and values set through the
    // table must reach it directly.
    info.FindProperty("Caption")->SetString(item, "終了する(&X)");
    info.FindProperty("Checked")->SetOrdinal(item, 1);

    EXPECT_EQ(item.Action()->text().toStdString(), "終了する(&X)");
    EXPECT_TRUE(item.Action()->isChecked());
}

TEST(TPopupMenu, TableHasAutoPopup)
{
    TPopupMenu menu(nullptr);
    const TPropertyInfo* autoPopup = menu.ClassInfo().FindProperty("AutoPopup");
    EXPECT_EQ(menu.ClassName(), "TPopupMenu");
    // Stops the test if the property is missing, since the lines below use the pointer.
    ASSERT_NE(autoPopup, nullptr);
    EXPECT_TRUE(autoPopup->IsDefault(menu));
    autoPopup->SetOrdinal(menu, 0);
    EXPECT_FALSE(menu.AutoPopup());
}

} // namespace
