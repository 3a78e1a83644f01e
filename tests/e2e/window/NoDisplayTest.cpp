// Started where there is no X display at all.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace {

// The status stays -1 when popen gives no pipe, a value runPlayer cannot get from a program that
// ran.
struct Outcome {
    int status = -1;
    std::string standardError;
};

// Runs the program with the given environment changes; stdout is dropped.
Outcome runPlayer(const std::string& environment)
{
    // The order of the redirections matters: standard error is first pointed at the pipe, then
    // stdout alone goes to /dev/null. The other way round, both would be dropped.
    const std::string command = "env " + environment + " " ZELVANO_PLAYER_PATH " 2>&1 >/dev/null";
    Outcome outcome;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return outcome;
    std::array<char, 512> chunk {};
    while (std::fgets(chunk.data(), int(chunk.size()), pipe) != nullptr)
        outcome.standardError += chunk.data();
    const int status = pclose(pipe);
    // A death by signal counts as 128 plus its number, so signal 11 gives 139 and cannot pass for
    // status 1.
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return outcome;
}

TEST(NoDisplay, EndsWithStatusOneAndOneLineNamingTheDisplay)
{
    struct Case {
        const char* name;
        const char* environment;
    };
    const Case cases[] = {
        {"DisplayUnset", "-u DISPLAY -u QT_QPA_PLATFORM"},
        {"DisplayWithNoServer", "-u QT_QPA_PLATFORM DISPLAY=:9997"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome outcome = runPlayer(c.environment);
        EXPECT_EQ(outcome.status, 1);
        // For empty output, find and size() - 1 both give npos, so the one-line check below would
        // pass.
        ASSERT_FALSE(outcome.standardError.empty());
        EXPECT_EQ(outcome.standardError.find('\n'), outcome.standardError.size() - 1) << outcome.standardError;
        EXPECT_NE(outcome.standardError.find("display"), std::string::npos) << outcome.standardError;
    }
}

} // namespace
