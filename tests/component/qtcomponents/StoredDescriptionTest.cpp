// The components as the character window's stored description makes them:
// read through their tables (items nested in the menu, handlers bound, the
// timer held until loading ends) and written back unchanged.
#include "platform/base/ClassRegistry.h"
#include "platform/base/TClassInfo.h"
#include "platform/base/TReader.h"
#include "platform/base/TWriter.h"
#include "platform/qt/TMediaPlayer.h"
#include "platform/qt/TMenuItem.h"
#include "platform/qt/TOpenDialog.h"
#include "platform/qt/TPopupMenu.h"
#include "platform/qt/TTimer.h"
#include "tests/support/EventLoop.h"

#include <QAction>
#include <QMenu>
#include <gtest/gtest.h>

namespace {

// A root publishing the handlers the description names.
class TTestForm : public TComponent {
public:
    using TComponent::TComponent;

    // The table is a function-local static, built on first use, and chains to TComponent's table
    // so that inherited entries stay reachable. ClassInfo() hands out this same object.
    static const TClassInfo& StaticClassInfo()
    {
        // The strings must match the names in kDescription: "OnTimer = Timer1Timer" is bound by
        // looking up "Timer1Timer" here, not through the C++ method name.
        static const TClassInfo info("TTestForm", &TComponent::StaticClassInfo(), {},
                                     {
                                         Handler<TTestForm>("Timer1Timer", &TTestForm::Timer1Timer),
                                         Handler<TTestForm>("N2Click", &TTestForm::N2Click),
                                     });
        return info;
    }
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

    void Loaded() override
    {
        TComponent::Loaded();
        // The root is told first, while its components are still loading.
        TimerTickingWhenRootLoaded = Find<TTimer>("Timer1")->Ticking();
    }

    template <class T>
    T* Find(const char* Name) const
    {
        return dynamic_cast<T*>(FindComponent(Name));
    }

    void Timer1Timer(TObject* Sender) { TimerSenders.push_back(Sender); }
    void N2Click(TObject* Sender) { ClickSenders.push_back(Sender); }

    // Starts as true so that the test's EXPECT_FALSE passes only if Loaded() ran and saw the timer
    // not yet ticking.
    bool TimerTickingWhenRootLoaded = true;
    std::vector<TObject*> TimerSenders;
    std::vector<TObject*> ClickSenders;
};

// WritesBackAsRead compares the writer's output with this text character for character, so
// property order, two-space indentation and the final newline all matter. A property added here
// must be written back in the same place and form.
const char* const kDescription = R"(object Form1: TTestForm
  object Timer1: TTimer
    Interval = 10
    OnTimer = Timer1Timer
  end
  object MediaPlayer1: TMediaPlayer
    Left = 104
    Top = 0
    Width = 29
    Height = 30
    ColoredButtons = []
    VisibleButtons = [btPlay]
    AutoEnable = False
    Visible = False
    TabOrder = 0
  end
  object OpenDialog1: TOpenDialog
    Filter = 'MIDIファイル (*.mid;*.rmi;*.midi)|*.mid;*.rmi;*.midi|MP3ファイル (*.mp3)|*.mp3'
    Title = 'ＹＥＡＨ！ホットなサウンド聴かせてくれヨっ！'
  end
  object PopupMenu1: TPopupMenu
    object N1: TMenuItem
      Caption = 'サウンドチェンジ(&O)...'
    end
    object N7: TMenuItem
      Caption = '-'
    end
    object N2: TMenuItem
      Caption = 'キーボードで操作(&K)'
      Checked = True
      OnClick = N2Click
    end
  end
end
)";

class StoredDescriptionTest : public testing::Test {
protected:
    // Runs once, before the first fixture is built. The fixture's constructor already reads the
    // tree, so the classes named in it have to be registered by then. TTestForm needs no entry
    // because the root is passed in ready-made.
    static void SetUpTestSuite()
    {
        RegisterClass<TTimer>();
        RegisterClass<TMediaPlayer>();
        RegisterClass<TOpenDialog>();
        RegisterClass<TPopupMenu>();
        RegisterClass<TMenuItem>();
    }

    // The tree is read into the existing Form, so every test starts with the components created,
    // the handlers bound and Loaded() already called.
    StoredDescriptionTest() : Form(nullptr) { ReadComponentTree(kDescription, Form); }

    TTestForm Form;
};

TEST_F(StoredDescriptionTest, TimerWaitsForLoadingToEndThenTicksWithItsHandler)
{
    auto* timer = Form.Find<TTimer>("Timer1");
    EXPECT_FALSE(Form.TimerTickingWhenRootLoaded);
    EXPECT_TRUE(timer->Ticking());
    // Reading runs no event loop, so the first tick can only arrive while WaitUntil processes
    // events. The ASSERT keeps front() from being called on an empty vector.
    ASSERT_TRUE(WaitUntil([&] { return !Form.TimerSenders.empty(); }));
    EXPECT_EQ(Form.TimerSenders.front(), timer);
}

TEST_F(StoredDescriptionTest, MenuItemsNestInTheMenuInOrder)
{
    auto* menu = Form.Find<TPopupMenu>("PopupMenu1");
    ASSERT_EQ(menu->Count(), 3);
    EXPECT_EQ(menu->Items(0)->Name(), "N1");
    EXPECT_EQ(menu->Items(2)->Name(), "N2");
    // Nesting and ownership are separate: N2 sits inside PopupMenu1, yet the root owns it, which
    // is also why the root can find it by name.
    EXPECT_EQ(menu->Items(2)->Owner(), &Form);
    const QList<QAction*> actions = menu->Menu()->actions();
    ASSERT_EQ(actions.size(), 3);
    EXPECT_TRUE(actions[1]->isSeparator());
    EXPECT_TRUE(actions[2]->isChecked());

    // Click() goes through the handler bound from "OnClick = N2Click", so exactly one entry shows
    // that the name was resolved to the form's method.
    menu->Items(2)->Click();
    ASSERT_EQ(Form.ClickSenders.size(), 1u);
    EXPECT_EQ(Form.ClickSenders.front(), menu->Items(2));
}

TEST_F(StoredDescriptionTest, PlayerAndDialogTakeTheStoredValues)
{
    auto* player = Form.Find<TMediaPlayer>("MediaPlayer1");
    EXPECT_EQ(player->VisibleButtons(), TButtonSet {btPlay});
    EXPECT_FALSE(player->AutoEnable());
    EXPECT_FALSE(player->Visible());
    EXPECT_EQ(player->Width(), 29);
    EXPECT_FALSE(player->DeviceOpen()); // AutoOpen is off
    auto* dialog = Form.Find<TOpenDialog>("OpenDialog1");
    EXPECT_EQ(dialog->Title(), "ＹＥＡＨ！ホットなサウンド聴かせてくれヨっ！");
    // The description has no FilterIndex, so this is the component's default of 1 and not a stored
    // value.
    EXPECT_EQ(dialog->FilterIndex(), 1);
}

TEST_F(StoredDescriptionTest, WritesBackAsRead)
{
    // Properties left out of the description must also be left out of the output, so this covers
    // the stored defaults as well as the values.
    EXPECT_EQ(WriteComponentTree(Form), kDescription);
}

} // namespace
