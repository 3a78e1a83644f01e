/*
 * Checks how a text value selects the window path: "x11" and "qt" are matched exactly, an unset or
 * empty value means X11, and another word also gives X11 but is reported as unknown.
 */
#include "platform/windowpath/WindowPathChoice.h"

#include <gtest/gtest.h>

namespace {

struct ChoiceCase {
    const char* Name;
    const char* Value; // null: the variable is not set
    WindowPathKind Kind;
    bool Unknown;
};

void PrintTo(const ChoiceCase& c, std::ostream* os)
{
    *os << c.Name;
}

const ChoiceCase kChoices[] = {
    {"UnsetIsTheX11Path", nullptr, WindowPathKind::X11, false},
    {"EmptyIsTheX11Path", "", WindowPathKind::X11, false},
    {"X11IsTheX11Path", "x11", WindowPathKind::X11, false},
    {"QtIsQtsPath", "qt", WindowPathKind::Qt, false},
    {"AnotherWordIsTheDefaultAndUnknown", "wayland", WindowPathKind::X11, true},
    {"CaseCounts", "QT", WindowPathKind::X11, true},
};

class WindowPathChoiceCase : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(WindowPathChoiceCase, NamesThePathAndWhetherTheValueWasKnown)
{
    const ChoiceCase& c = GetParam();
    const WindowPathChoice choice = ChooseWindowPath(c.Value);
    EXPECT_EQ(choice.Kind, c.Kind);
    EXPECT_EQ(choice.Unknown, c.Unknown);
}

// The names become part of the gtest test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Values, WindowPathChoiceCase, ::testing::ValuesIn(kChoices),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
