#pragma once
// Subcommands of zelvano-design. Each returns the process exit status and
// reports failures as one line on standard error.
#include <exception>
#include <string>
#include <vector>

using Arguments = std::vector<std::string>;

int RunOutline(const Arguments& args);
int RunRender(const Arguments& args);
int RunLooks(const Arguments& args);
int RunShow(const Arguments& args);

// The tool's name, which begins every line it prints on standard error.
inline constexpr const char* DesignToolName = "zelvano-design";
// Prints "zelvano-design: error: MESSAGE" and returns the failure's exit status, 1.
int ReportFailure(const std::exception& Error);
// Prints the command's usage line and returns the exit status of a wrong command line, 2.
int ReportUsage(const std::string& Synopsis);
