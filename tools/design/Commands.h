#pragma once
// Subcommands of zelvano-design. Each returns the process exit status and
// reports failures as one line on standard error.
#include <string>
#include <vector>

using Arguments = std::vector<std::string>;

int RunOutline(const Arguments& args);
int RunRender(const Arguments& args);
int RunLooks(const Arguments& args);
int RunShow(const Arguments& args);
