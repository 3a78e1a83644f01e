#include "platform/base/ProgramName.h"

#include <cerrno>
#include <filesystem>

namespace {

std::string& storedName()
{
    // glibc keeps argv[0]'s base name from before main.
    static std::string name = program_invocation_short_name;
    return name;
}

} // namespace

const std::string& ProgramName()
{
    return storedName();
}

void SetProgramName(const std::string& Argv0)
{
    storedName() = std::filesystem::path(Argv0).filename().string();
}
