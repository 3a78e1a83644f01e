// Each program's errors on standard error carry its own name, the base name
// of the path it was started by, whatever the path.
#include "platform/base/Exception.h"
#include "platform/qt/TApplication.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(ErrorLine, BeginsWithTheNameOfTheProgramThatShowsIt)
{
    struct StartedAs {
        std::string Argv0;
        std::string Line;
    };
    const std::vector<StartedAs> programs = {
        {"/usr/bin/zelvano-player", "zelvano-player: error: 音が出ません\n"},
        {"build/gallery/zelvano-gallery", "zelvano-gallery: error: 音が出ません\n"},
        // The designer's commands start their application under the tool's name.
        {"zelvano-design", "zelvano-design: error: 音が出ません\n"},
    };
    for (const StartedAs& program : programs) {
        std::string argv0 = program.Argv0;
        int argc = 1;
        char* argv[] = {argv0.data(), nullptr};
        TApplication application(argc, argv);
        application.SetExceptionPresenter([](const std::string&, const std::string&) {});

        testing::internal::CaptureStderr();
        application.ShowException(Exception("音が出ません"));
        EXPECT_EQ(testing::internal::GetCapturedStderr(), program.Line) << program.Argv0;
    }
}

} // namespace
