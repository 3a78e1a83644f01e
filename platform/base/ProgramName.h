#pragma once
// The running program's name, which begins its lines on standard error
// ("zelvano-gallery: error: ..."), so that each program's errors carry its
// own name: the base name of the path it was started by (argv[0]), as the
// application object is given it, or as the system was before there is one.
#include <string>

const std::string& ProgramName();
// The base name of Argv0 becomes the program's name.
void SetProgramName(const std::string& Argv0);
