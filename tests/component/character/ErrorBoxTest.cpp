// The standard error box for failures inside handlers: shown after the
// handler has returned, so timers keep ticking under it; one box per failure;
// plain text; a child of the main window, kept above it.
#include "platform/base/Exception.h"
#include "platform/qt/TForm.h"
#include "platform/qt/TTimer.h"
#include "tests/component/character/CharacterTestSupport.h"
#include "tests/support/EventLoop.h"
#include "tests/support/ModalWatcher.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <optional>

namespace {

// What a box looked like while it was open.
struct OpenBox {
    Qt::TextFormat Format = Qt::AutoText;
    QWidget* Parent = nullptr;
    bool StaysOnTop = false;
    QString Text;
};

// Closes the next message box that opens, after noting how it looked.
void CloseNextBox(std::optional<OpenBox>& Seen)
{
    WhenModalOpens<QMessageBox>([&Seen](QMessageBox& box) {
        Seen = OpenBox {box.textFormat(), box.parentWidget(), box.windowFlags().testFlag(Qt::WindowStaysOnTopHint),
                        box.text()};
        box.done(QMessageBox::Ok);
    });
}

TEST(ErrorBoxOfAHandler, LetsTheFailingTimerGoOnTickingWhileItIsOpen)
{
    TestApplication test;
    int ticks = 0;
    int ticksWhileOpen = 0;
    // A stand-in for the modal box: it runs the event loop for a while.
    test.App().SetExceptionPresenter([&](const std::string&, const std::string&) {
        const int before = ticks;
        RunEventsFor(500);
        ticksWhileOpen = ticks - before;
    });
    TTimer timer(nullptr);
    timer.SetInterval(20);
    timer.SetOnTimer([&](TObject*) {
        if (++ticks == 1)
            throw Exception("a sound failed");
    });

    ASSERT_TRUE(WaitUntil([&] { return ticksWhileOpen > 0; }, 3000)) << "ticks while the box was open: 0";
    EXPECT_GE(ticksWhileOpen, 10);
}

TEST(ErrorBoxOfAHandler, ShowsEachFailureOnceOneBoxAfterTheOther)
{
    TestApplication test;
    int open = 0;
    int mostOpenAtOnce = 0;
    test.App().SetExceptionPresenter([&](const std::string& caption, const std::string& message) {
        mostOpenAtOnce = std::max(mostOpenAtOnce, ++open);
        RunEventsFor(100);
        test.Boxes.push_back({caption, message});
        --open;
    });
    QTimer::singleShot(0, [] { throw Exception("first"); });
    QTimer::singleShot(20, [] { throw Exception("second"); });

    ASSERT_TRUE(WaitUntil([&] { return test.Boxes.size() >= 2; }, 3000));
    RunEventsFor(200);
    ASSERT_EQ(test.Boxes.size(), 2u);
    EXPECT_EQ(test.Boxes[0].Message, "first");
    EXPECT_EQ(test.Boxes[1].Message, "second");
    EXPECT_EQ(mostOpenAtOnce, 1);
}

TEST(ErrorBox, ShowsMarkupAsPlainTextAndBelongsToTheMainWindowAboveIt)
{
    TestApplication test;
    test.App().SetExceptionPresenter({});
    TForm* form = nullptr;
    test.App().CreateForm(form);
    form->SetFormStyle(fsStayOnTop);
    form->Widget()->show();
    const std::string message = "<font size=7 color=red>BIG<img src=x.png>.wav";

    std::optional<OpenBox> seen;
    CloseNextBox(seen);
    QTimer::singleShot(0, [&] { throw Exception(message); });
    ASSERT_TRUE(WaitUntil([&] { return seen.has_value(); }, 6000));
    EXPECT_EQ(seen->Format, Qt::PlainText);
    EXPECT_EQ(seen->Text.toStdString(), message);
    EXPECT_EQ(seen->Parent, form->Widget());
    EXPECT_TRUE(seen->StaysOnTop);
}

TEST(QtTexts, AreJapaneseOnceTheApplicationIsInitialized)
{
    TestApplication test;
    test.App().Initialize();
    QMessageBox box;
    const QPushButton* cancel = box.addButton(QMessageBox::Cancel);
    EXPECT_EQ(cancel->text().toStdString(), "キャンセル");
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Open").toStdString(), "開く");
}

} // namespace
