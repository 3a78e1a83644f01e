#pragma once
// The address of the product's information page for this executable.
#include <string>

// The file name of a path without its folders.
std::string ExtractFileName(const std::string& path);
// The name with its extension, counted from the last dot, replaced.
std::string ChangeFileExt(const std::string& name, const std::string& extension);

// "http://" + host + "/info.php?pf=w&sn=" + the executable's base name.
// The name is percent-encoded except for unreserved characters, so a file
// name cannot add parameters to the query or end it.
std::string InformationPageUrl(const std::string& host, const std::string& executablePath);
