// Shine buttons on a form, driven by real Qt mouse and key events on the
// offscreen platform, with the button's timer on a real QTimer:
//
//      10       70 80      140 150     210     B1 (10,10)-(70,40), group 1
//   10 +--------+  +--------+  +--------+      B2 (80,10)-(140,40), group 1, "&Open"
//      |   B1   |  |   B2   |  |   S    |      S  (150,10)-(210,40), TSpeedButton, group 1
//   40 +--------+  +--------+  +--------+      the form 240 x 60
#include "platform/controls/SystemInput.h"
#include "platform/qt/QtTimerDriver.h"
#include "platform/qt/TForm.h"
#include "tests/support/EventLoop.h"
#include "tests/support/ButtonEvents.h"
#include "tests/support/QtEvents.h"
#include "tests/support/ScriptedInput.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Points in the form's own coordinates. InB1, for example, has x 30 between 10 and 70 and y 20
// between 10 and 40; Empty lies right of S and below the row, yet still inside the 240 x 60 form.
const QPoint InB1 {30, 20}, InB2 {100, 20}, InS {170, 20}, Empty {230, 55};

class ShineButtonForm : public ::testing::Test {
protected:
    ShineButtonForm()
    {
        InstallQtTimerDriver();
        cursor.Window = &form;
        cursor.DoubleClickMs = 400;
        SetInputSource(&cursor);
        form.SetBorderStyle(bsNone);
        form.SetBounds(40, 40, 240, 60);
        Place(*b1, "B1", 10);
        Place(*b2, "B2", 80);
        Place(*speed, "S", 150);
        b2->SetCaption("&Open");
        form.Show();
        // Drops whatever placing and showing the buttons logged, so a test's log starts with its
        // own first event.
        log.clear();
    }
    ~ShineButtonForm() override
    {
        // The input source is a plain pointer to the cursor member, so it is taken back before
        // that member is destroyed. The buttons then go while the form and the log are still
        // alive.
        SetInputSource(nullptr);
        b1.reset();
        b2.reset();
        speed.reset();
    }

    // A template because S is of another class than B1 and B2. All three get group index 1, which
    // is what lets latching one raise another across the classes.
    template <class Button>
    void Place(Button& button, const char* Name, int Left)
    {
        button.SetName(Name);
        button.SetBounds(Left, 10, 60, 30);
        button.SetGroupIndex(1);
        button.SetParent(&form);
        WatchEvents(button, log);
    }

    void Mouse(QEvent::Type Type, Qt::MouseButton Button, QPoint At)
    {
        // Moves the events' time so that presses stay apart and a double-click stays close,
        // measured against the 400 ms set above. From 0, a Click moves at 10, presses at 1010 and
        // releases at 1020. A double-click then comes at 1120, 110 ms after the press, while a
        // second Click would press at 2030, 1020 ms after it.
        clock += Type == QEvent::MouseButtonPress ? 1000 : Type == QEvent::MouseButtonDblClick ? 100 : 10;
        // The buttons ask the system where the cursor is, as they do on a desktop.
        const QPoint global = form.Widget()->mapToGlobal(At);
        // Set before the event is sent, so that a button asking for the cursor while it handles
        // the event gets the same point.
        cursor.Cursor = {global.x(), global.y()};
        SendMouse(*form.Widget(), Type, Button, At, HeldAfter(Type, Button), clock);
    }
    void MoveTo(QPoint At) { Mouse(QEvent::MouseMove, Qt::NoButton, At); }
    void Click(QPoint At, Qt::MouseButton Button = Qt::LeftButton)
    {
        MoveTo(At);
        Mouse(QEvent::MouseButtonPress, Button, At);
        Mouse(QEvent::MouseButtonRelease, Button, At);
    }
    void Type(Qt::Key Key, const char* Text) { TypeKey(*form.Widget(), Key, Text); }

    // Declared first and so destroyed last: the watchers put on the buttons write to it.
    EventLog log;
    TForm form {nullptr};
    TScriptedInput cursor;
    std::unique_ptr<TShineSpeedButton> b1 = std::make_unique<TShineSpeedButton>(nullptr);
    std::unique_ptr<TShineSpeedButton> b2 = std::make_unique<TShineSpeedButton>(nullptr);
    std::unique_ptr<TSpeedButton> speed = std::make_unique<TSpeedButton>(nullptr);
    ulong clock = 0;
};

TEST_F(ShineButtonForm, AClickLatchesTheButtonAndFiresOnce)
{
    Click(InB1);
    // An entry shows the button as it was when the handler ran. OnMouseDown still reads sbsActive
    // and OnMouseUp reads sbsActiveDown; by OnClick the button is latched. The last OnMouseEnter
    // reads sbsDown, and only after it does the state become sbsActiveDown, as the cursor is still
    // over the button.
    EXPECT_EQ(log, (EventLog {"B1.OnMouseEnter Down=False sbsUp", "B1.OnMouseEnter Down=False sbsActive",
                              "B1.OnMouseDown Down=False sbsActive", "B1.OnMouseUp Down=False sbsActiveDown",
                              "B1.OnClick Down=True sbsDown", "B1.OnMouseEnter Down=True sbsDown"}));
    EXPECT_EQ(b1->State(), sbsActiveDown);
}

TEST_F(ShineButtonForm, TheRightButtonNeitherPressesNorClicks)
{
    Click(InB1, Qt::RightButton);
    EXPECT_EQ(log, (EventLog {"B1.OnMouseEnter Down=False sbsUp", "B1.OnMouseEnter Down=False sbsActive",
                              "B1.OnMouseDown Down=False sbsActive", "B1.OnMouseUp Down=False sbsActive"}));
    EXPECT_FALSE(b1->Down());
}

TEST_F(ShineButtonForm, LatchingTheSpeedButtonRaisesTheShineButtonAndBack)
{
    Click(InB1);
    // The cursor has left B1 by now, so B1 falls back to sbsUp and not to sbsActive.
    Click(InS);
    EXPECT_TRUE(speed->Down());
    EXPECT_FALSE(b1->Down());
    EXPECT_EQ(b1->State(), sbsUp);
    Click(InB2);
    EXPECT_FALSE(speed->Down());
    EXPECT_TRUE(b2->Down());
}

TEST_F(ShineButtonForm, QtsDoubleClickOnALatchedButtonFiresOnDblClick)
{
    // Latched beforehand, and the single click leaves it latched, so the double-click meets a
    // button that is down. Its release still fires OnClick after OnDblClick.
    b1->SetDown(true);
    Click(InB1);
    log.clear();
    // Qt's double-click event comes in place of the second press.
    Mouse(QEvent::MouseButtonDblClick, Qt::LeftButton, InB1);
    Mouse(QEvent::MouseButtonRelease, Qt::LeftButton, InB1);
    EXPECT_EQ(log, (EventLog {"B1.OnMouseDown Down=True sbsActiveDown", "B1.OnDblClick Down=True sbsActiveDown",
                              "B1.OnMouseUp Down=True sbsActiveDown", "B1.OnClick Down=True sbsActiveDown",
                              "B1.OnMouseEnter Down=True sbsActiveDown"}));
}

TEST_F(ShineButtonForm, TheAcceleratorAnswersEitherCase)
{
    b2->SetAccelCharDown(true);
    Type(Qt::Key_O, "o");
    Type(Qt::Key_O, "O");
    EXPECT_EQ(log, (EventLog {"B2.OnClick Down=True sbsDown", "B2.OnClick Down=True sbsDown"}));
}

TEST_F(ShineButtonForm, AHiddenFormsButtonIgnoresItsAccelerator)
{
    form.Hide();
    Type(Qt::Key_O, "o");
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // log.
    EXPECT_TRUE(log.empty()) << log.front();
}

TEST_F(ShineButtonForm, TheTimerCatchesALeaveTheWindowNeverReported)
{
    const QPoint screen = form.Widget()->mapToGlobal(InB1);
    MoveTo(InB1);
    ASSERT_EQ(b1->State(), sbsActive);
    log.clear();
    // Only the scripted cursor moves, 1000 pixels to the right; no Qt event is sent. The button
    // can learn of it only by asking for the position on a timer tick, and the wait runs for up to
    // 2000 ms to let one come.
    cursor.Cursor = {screen.x() + 1000, screen.y()};
    EXPECT_TRUE(WaitUntil([&] { return b1->State() == sbsUp; }, 2000));
    EXPECT_EQ(log, EventLog {"B1.OnMouseLeave Down=False sbsActive"});
    EXPECT_FALSE(b1->ActiveButtonTimer()->Ticking());
}

TEST_F(ShineButtonForm, TheTimerRunsOnlyWhileTheButtonIsActive)
{
    MoveTo(InB1);
    EXPECT_TRUE(b1->ActiveButtonTimer()->Ticking());
    MoveTo(Empty);
    EXPECT_FALSE(b1->ActiveButtonTimer()->Ticking());
    // Gives a late tick time to arrive; it must not bring the button back from sbsUp.
    RunEventsFor(250);
    EXPECT_EQ(b1->State(), sbsUp);
}

TEST_F(ShineButtonForm, TheFormPaintsItsButtonsWithoutFailing)
{
    Click(InB2);
    // With B2 latched, B1 disabled and S up, one paint covers three different looks.
    b1->SetEnabled(false);
    form.PaintSurface();
    EXPECT_EQ(b1->State(), sbsDisabled);
    EXPECT_FALSE(b1->Dragging());
}

} // namespace
