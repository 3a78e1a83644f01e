// The form's window through real Qt events: it only translates them, and the
// controls see the class library's messages.
#include "platform/controls/SystemInput.h"
#include "platform/qt/TForm.h"
#include "tests/support/LoggingControl.h"

#include <QApplication>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>
#include "tests/support/QtEvents.h"

namespace {

// A form with one logging control inside it. The control stands at (10, 10), so the form's point
// (15, 15) is the control's (5, 5) in the expected logs. Log is declared first and so destroyed
// last, after the control that writes to it.
class FormInput : public ::testing::Test {
protected:
    FormInput()
    {
        form.SetBorderStyle(bsNone);
        form.SetBounds(40, 40, 100, 60);
        control->SetBounds(10, 10, 30, 30);
        control->SetParent(&form);
        form.Show();
        // Whatever the control logged while it was placed and shown is dropped, so each test sees
        // only its own events.
        log.clear();
    }
    ~FormInput() override { control.reset(); }

    void mouse(QEvent::Type Type, Qt::MouseButton Button, QPoint At, ulong Time = 0)
    {
        SendMouse(*form.Widget(), Type, Button, At, HeldAfter(Type, Button), Time);
    }
    void click(Qt::MouseButton Button, QPoint At, ulong Time) { ClickMouse(*form.Widget(), Button, At, Time); }

    EventLog log;
    TForm form {nullptr};
    std::unique_ptr<LoggingControl> control = std::make_unique<LoggingControl>(log, "Button");
};

TEST_F(FormInput, AClickOfTheLeftButtonClicksTheControlUnderIt)
{
    click(Qt::LeftButton, {15, 15}, 1000);
    // No move came before, so the press itself brings the enter, after the down. The click comes
    // before the up.
    EXPECT_EQ(log, (EventLog {"Button down left [L] 5,5", "Button enter", "Button click", "Button up left 5,5"}));
}

TEST_F(FormInput, ExtraMouseButtonsAreIgnored)
{
    // The two clicks are 2000 ms apart and use different buttons, so neither can count as the
    // second half of a double click.
    click(Qt::BackButton, {15, 15}, 1000);
    click(Qt::ForwardButton, {15, 15}, 3000);
    // The message is evaluated only when the check fails, and then the log has a first entry;
    // front() is never called on an empty log.
    EXPECT_TRUE(log.empty()) << log.front();
}

TEST_F(FormInput, QtsDoubleClickEventIsTheSecondPressOfADoubleClick)
{
    const ulong first = 5000;
    click(Qt::LeftButton, {15, 15}, first);
    // Qt sends this event in place of the second press, not in addition to it. The control must
    // therefore get a down marked double and a dblclick, with no second plain click.
    mouse(QEvent::MouseButtonDblClick, Qt::LeftButton, {15, 15}, first + 100);
    mouse(QEvent::MouseButtonRelease, Qt::LeftButton, {15, 15}, first + 110);
    EXPECT_EQ(log, (EventLog {"Button down left [L] 5,5", "Button enter", "Button click", "Button up left 5,5",
                              "Button down left [L double] 5,5", "Button dblclick", "Button up left 5,5"}));
}

TEST_F(FormInput, LeavingTheWindowLeavesTheControl)
{
    // The control must first be entered by a move, or there would be nothing to leave.
    mouse(QEvent::MouseMove, Qt::NoButton, {15, 15});
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(form.Widget(), &leave);
    EXPECT_EQ(log, (EventLog {"Button move 5,5", "Button enter", "Button leave"}));
}

TEST_F(FormInput, HidingTheWindowLeavesTheControl)
{
    mouse(QEvent::MouseMove, Qt::NoButton, {15, 15});
    // No leave event is sent here: hiding alone must make the control let go of the mouse.
    form.Hide();
    EXPECT_EQ(log, (EventLog {"Button move 5,5", "Button enter", "Button leave"}));
}

TEST_F(FormInput, EnteringTheWindowEntersTheControlUnderTheCursor)
{
    // The three points are the local, the window's and the global position. The form's (20, 20) is
    // (10, 10) in the control.
    QEnterEvent enter(QPointF(20, 20), QPointF(20, 20), QPointF(form.Widget()->mapToGlobal(QPoint(20, 20))));
    QApplication::sendEvent(form.Widget(), &enter);
    EXPECT_EQ(log, (EventLog {"Button move 10,10", "Button enter"}));
}

TEST_F(FormInput, TypedCharactersAreDialogCharsBeforeOnKeyPress)
{
    // The control logs this message only when it is asked to watch it. 111 is the code of "o", and
    // the control must see it before the form's handler does.
    control->Writer.Watched.insert(CM_DIALOGCHAR);
    form.OnKeyPress = [this](TObject*, std::uint32_t& Key) { log.push_back("OnKeyPress " + std::to_string(Key)); };
    SendKey(*form.Widget(), QEvent::KeyPress, Qt::Key_O, "o");
    EXPECT_EQ(log, (EventLog {"Button CM_DIALOGCHAR 111", "OnKeyPress 111"}));
}

TEST_F(FormInput, ADesktopPaletteChangeReachesEveryControl)
{
    control->Writer.Watched.insert(CM_SYSCOLORCHANGE);
    // The palette belongs to the whole application, so it must be put back for the tests that
    // follow. Restoring it is a change as well, hence two messages in the log.
    const QPalette before = QApplication::palette();
    QPalette changed = before;
    changed.setColor(QPalette::Button, QColor(10, 20, 30));
    QApplication::setPalette(changed);
    QApplication::processEvents();
    QApplication::setPalette(before);
    QApplication::processEvents();
    EXPECT_EQ(log, (EventLog {"Button CM_SYSCOLORCHANGE", "Button CM_SYSCOLORCHANGE"}));
}

TEST_F(FormInput, TheCaptionIsTheWindowTitle)
{
    form.SetCaption("Zelvano-Player");
    EXPECT_EQ(form.Widget()->windowTitle().toStdString(), "Zelvano-Player");
}

TEST_F(FormInput, ScreenPointsMapThroughTheRealWindowPosition)
{
    const QPoint origin = form.Widget()->mapToGlobal(QPoint(0, 0));
    // The control's offset of 10 is added to the point: 10 + 1 and 10 + 2 give 11 and 12 from the
    // window's origin.
    EXPECT_EQ(control->ClientToScreen({1, 2}), (TPoint {origin.x() + 11, origin.y() + 12}));
    // 15 from the origin lies within the control, which covers 10 to 39 both ways.
    EXPECT_EQ(FindDragTarget({origin.x() + 15, origin.y() + 15}, false), control.get());
}

} // namespace
