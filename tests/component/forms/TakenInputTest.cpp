// Input another window took, on a real form: a popup menu opened by the
// right press takes its release, a window taking the focus mid-press takes
// the rest of the press. The form's window has the router sync with the
// system's pointer then (Qt's input answers: on the offscreen platform, Qt's
// own record of the buttons, which events sent straight to a widget leave
// empty), so the control still hears of its release.
#include "platform/controls/SystemInput.h"
#include "platform/qt/QtInputSource.h"
#include "platform/qt/TForm.h"
#include "platform/qt/TMenuItem.h"
#include "platform/qt/TOpenDialog.h"
#include "platform/qt/TPopupMenu.h"
#include "tests/support/EventLoop.h"
#include "tests/support/LoggingControl.h"
#include "tests/support/ModalWatcher.h"
#include "tests/support/QtEvents.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QFileDialog>
#include <QFocusEvent>
#include <QMenu>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Qt's own enter and leave events, as the menu or the dialog comes and
// goes, bring moves, enters and leaves; they do not matter here.
EventLog pressesAndReleases(const EventLog& Log)
{
    EventLog kept;
    for (const std::string& line : Log)
        if (line.find(" down ") != std::string::npos || line.find(" up ") != std::string::npos
            || line.find(" click") != std::string::npos)
            kept.push_back(line);
    return kept;
}

class TakenInput : public ::testing::Test {
protected:
    TakenInput()
    {
        InstallQtInputSource();
        form.SetBorderStyle(bsNone);
        form.SetBounds(40, 40, 100, 60);
        control->SetBounds(10, 10, 30, 30);
        control->SetParent(&form);
        auto* item = new TMenuItem(&form);
        item->SetCaption("Item");
        menu->Add(item);
        control->SetPopupMenu(menu);
        form.Show();
        // The cursor rests on the control throughout.
        QCursor::setPos(form.Widget()->mapToGlobal(kOnTheControl));
        WaitUntil([this] { return form.MouseInput().MouseControl() == control.get(); });
        QCoreApplication::processEvents();
        log.clear();
    }
    ~TakenInput() override
    {
        control.reset();
        SetInputSource(nullptr);
    }

    void mouse(QEvent::Type Type, Qt::MouseButton Button, Qt::MouseButtons Held)
    {
        SendMouse(*form.Widget(), Type, Button, kOnTheControl, Held);
    }
    // The right press, and the context menu Qt opens on it, closed as Escape
    // would close it: the menu has the release.
    void rightClickIntoTheMenu()
    {
        mouse(QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton);
        QTimer::singleShot(0, menu->Menu(), &QMenu::hide);
        QContextMenuEvent opening(QContextMenuEvent::Mouse, kOnTheControl, form.Widget()->mapToGlobal(kOnTheControl));
        QApplication::sendEvent(form.Widget(), &opening);
    }

    static constexpr QPoint kOnTheControl {15, 15};
    EventLog log;
    TForm form {nullptr};
    TPopupMenu* menu = new TPopupMenu(&form);
    std::unique_ptr<LoggingControl> control = std::make_unique<LoggingControl>(log, "Button");
};

TEST_F(TakenInput, TheReleaseThePopupMenuTookReachesTheControlOnceTheMenuIsClosed)
{
    rightClickIntoTheMenu();
    EXPECT_EQ(pressesAndReleases(log), (EventLog {"Button down right [R] 5,5", "Button up right 5,5"}));
}

TEST_F(TakenInput, AfterThePopupMenuALeftClickClicksWithTheLeftButtonAlone)
{
    rightClickIntoTheMenu();
    log.clear();
    mouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(GetCaptureControl(), nullptr);
    EXPECT_EQ(pressesAndReleases(log), (EventLog {"Button down left [L] 5,5", "Button click", "Button up left 5,5"}));
}

// A press handler opens a dialog; the release goes to the dialog.
TEST_F(TakenInput, AfterAModalDialogThePressedControlHasItsReleaseAndNoClick)
{
    TOpenDialog dialog(&form);
    control->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) {
        WhenModalOpens<QFileDialog>([](QFileDialog& open) { open.reject(); });
        dialog.Execute();
    };
    mouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(GetCaptureControl(), nullptr);
    EXPECT_EQ(pressesAndReleases(log), (EventLog {"Button down left [L] 5,5", "Button up left 5,5"}));
}

TEST_F(TakenInput, LosingTheFocusMidPressHandsTheControlItsReleaseOnceTheQueueIsThrough)
{
    mouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    QFocusEvent focusOut(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(form.Widget(), &focusOut);
    EXPECT_EQ(log, (EventLog {"Button down left [L] 5,5"}));
    EXPECT_TRUE(WaitUntil([this] { return GetCaptureControl() == nullptr; }));
    EXPECT_EQ(pressesAndReleases(log), (EventLog {"Button down left [L] 5,5", "Button up left 5,5"}));
}

} // namespace
