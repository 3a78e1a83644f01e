/*
 * Checks the process-wide program name, first as derived from the running executable and then as
 * set from a path.
 */
#include "platform/base/ProgramName.h"

#include <gtest/gtest.h>

#include <filesystem>

TEST(ProgramName, IsTheBaseNameOfTheProgramsOwnFileUntilSet)
{
    EXPECT_EQ(ProgramName(), std::filesystem::read_symlink("/proc/self/exe").filename().string());
}

TEST(ProgramName, SetFromAPathIsThePathsBaseName)
{
    // Put back at the end, so the test of the unset name holds in whichever order the two run.
    const std::string before = ProgramName();
    for (const auto& [argv0, name] : std::vector<std::pair<std::string, std::string>> {
             {"/usr/bin/zelvano-gallery", "zelvano-gallery"},
             {"build/tools/zelvano-design", "zelvano-design"},
             {"zelvano-player", "zelvano-player"},
         }) {
        SetProgramName(argv0);
        EXPECT_EQ(ProgramName(), name) << argv0;
    }
    SetProgramName(before);
}
