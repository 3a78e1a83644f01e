/*
 * Writes a command's failure or usage line to standard error and returns a status the command can
 * pass straight on.
 */
#include "tools/design/Commands.h"

#include <iostream>

int ReportFailure(const std::exception& Error)
{
    std::cerr << DesignToolName << ": error: " << Error.what() << std::endl;
    return 1;
}

int ReportUsage(const std::string& Synopsis)
{
    std::cerr << "usage: " << DesignToolName << " " << Synopsis << "\n";
    return 2;
}
