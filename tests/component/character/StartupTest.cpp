// Start-up failures: a frame without its outline stops the window's loading
// with the frame's own message, and the entry point shows whatever escapes
// start-up in one error box, shows no window and still returns 0.
#include "app/ZelvanoPlayer.h"
#include "character/CharacterResources.h"
#include "character/Zelvanowindow1.h"
#include "platform/base/Exception.h"
#include "platform/qt/TForm.h"

#include <QApplication>
#include <QWidget>
#include <gtest/gtest.h>

#include <stdexcept>
#include <ostream>
#include <string>
#include <vector>
#include "tests/support/NamedRows.h"

namespace {

// The built-in description with Rgn5's outline line taken out.
std::string DescriptionWithoutFiveOutline()
{
    // Works on its own copy, so the built-in description keeps its outline line for other tests.
    std::string text = CharacterDescription();
    const std::string line = "    RgnData = {file 'Rgn5.rgn'}\n";
    const auto at = text.find(line);
    // Throws when the line is not found, since unchanged text would load normally and the tests
    // would then fail for a misleading reason. The search needs the exact indentation and line
    // end.
    if (at == std::string::npos)
        throw std::logic_error("the description no longer names Rgn5.rgn");
    return text.erase(at, line.size());
}

TEST(CharacterWindowLoading, FrameWithoutOutlineFailsWithTheFramesMessage)
{
    int argc = 1;
    // argv takes pointers to writable characters, so the name is an array and not a string
    // literal. It is declared before the application and therefore outlives it.
    char arg0[] = "character_tests";
    char* argv[] = {arg0, nullptr};
    TApplication application(argc, argv);
    const std::string text = DescriptionWithoutFiveOutline();
    try {
        TForm1 form(nullptr, text, CharacterAsset);
        // Reached when the constructor does not throw; without it a form that loads would let the
        // test pass.
        ADD_FAILURE() << "the window loaded";
    } catch (const Exception& error) {
        // Raised by the frame once everything is read, so no line is named:
        // the error box shows the frame's own message.
        EXPECT_EQ(error.Message(), "Rgn5 のﾘｰｼﾞｮﾝ情報がありません");
    }
}

// One way for start-up to fail: CreateForms stands in for the step that makes the forms, and
// Message is the text the box must show.
struct StartFailure {
    const char* Name;
    std::function<void(TApplication&)> CreateForms;
    const char* Message;
};
void PrintTo(const StartFailure& Case, std::ostream* Out)
{
    *Out << Case.Name;
}

// No shared fixture is needed, because RunZelvanoPlayer is handed argc and argv and passes the
// application to CreateForms itself.
class FailedStart : public testing::TestWithParam<StartFailure> {};

TEST_P(FailedStart, ShowsOneErrorBoxNoWindowAndReturnsZero)
{
    // VisibleWindows is noted at the moment the box is presented, because the state of the windows
    // after the run would not show what the user saw behind it.
    struct Box {
        std::string Caption, Message;
        int VisibleWindows;
    };
    std::vector<Box> boxes;
    // Replaces the real box, which would wait for a click. It records each call, so a second box
    // for the same failure would make the size check fail.
    auto presenter = [&](const std::string& caption, const std::string& message) {
        int visible = 0;
        for (const QWidget* widget : QApplication::topLevelWidgets())
            visible += widget->isVisible() ? 1 : 0;
        boxes.push_back({caption, message, visible});
    };
    int argc = 1;
    char arg0[] = "zelvano-player";
    char* argv[] = {arg0, nullptr};

    const int result = RunZelvanoPlayer(argc, argv, GetParam().CreateForms, presenter);

    EXPECT_EQ(result, 0);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].Caption, "Zelvano-Player");
    EXPECT_EQ(boxes[0].Message, GetParam().Message);
    EXPECT_EQ(boxes[0].VisibleWindows, 0);
    // In the row without an outline the constructor throws before the assignment to Form1 happens.
    // Clearing the global anyway gives the next test the same start after each row.
    Form1 = nullptr;
}

// The rows cover three kinds of thrown object: the Exception raised by the frame, a standard
// exception whose text is shown as it is, and an int, which carries no text.
INSTANTIATE_TEST_SUITE_P(Cases, FailedStart,
                         testing::Values(StartFailure {"FrameWithoutOutline",
                                                       [](TApplication& app) {
                                                           Form1 = new TForm1(&app, DescriptionWithoutFiveOutline(),
                                                                              CharacterAsset);
                                                       },
                                                       "Rgn5 のﾘｰｼﾞｮﾝ情報がありません"},
                                         StartFailure {"StandardException",
                                                       [](TApplication&) { throw std::runtime_error("書けません"); },
                                                       "書けません"},
                                         StartFailure {"NonExceptionObject", [](TApplication&) { throw 42; }, ""}),
                         TRowName());

} // namespace
