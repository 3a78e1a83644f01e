// Each program's errors on standard error carry its own name, the base name
// of the path it was started by, whatever the path.
#include "platform/base/Exception.h"
#include "platform/qt/TApplication.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

struct StartedAs {
    const char* Name;
    std::string Argv0;
    std::string Line;
};
void PrintTo(const StartedAs& Case, std::ostream* Out)
{
    *Out << Case.Name;
}

class ErrorLine : public testing::TestWithParam<StartedAs> {};

TEST_P(ErrorLine, BeginsWithTheProgramsOwnName)
{
    std::string argv0 = GetParam().Argv0;
    int argc = 1;
    char* argv[] = {argv0.data(), nullptr};
    TApplication application(argc, argv);
    application.SetExceptionPresenter([](const std::string&, const std::string&) {});

    testing::internal::CaptureStderr();
    application.ShowException(Exception("音が出ません"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), GetParam().Line);
}

INSTANTIATE_TEST_SUITE_P(
    Programs, ErrorLine,
    testing::Values(StartedAs {"Player", "/usr/bin/zelvano-player", "zelvano-player: error: 音が出ません\n"},
                    StartedAs {"Gallery", "build/gallery/zelvano-gallery", "zelvano-gallery: error: 音が出ません\n"},
                    // The designer's commands start their application under the tool's name.
                    StartedAs {"Designer", "zelvano-design", "zelvano-design: error: 音が出ません\n"}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
