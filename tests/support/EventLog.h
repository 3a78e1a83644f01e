#pragma once
// What reached the controls under test, one line per event, in order: the
// oracle the input and message tests compare against.
#include <string>
#include <vector>

using EventLog = std::vector<std::string>;
