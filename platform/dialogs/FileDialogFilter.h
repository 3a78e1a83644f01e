#pragma once
// File dialog filters: the stored form "desc|*.a;*.b|desc2|*.c" into the name
// filters Qt's file dialog takes, "desc (*.a *.b)".
//
// Qt reads a filter's patterns from its last parenthesised group, split at
// spaces, so each description, kept as written, gets the group appended
// ("MIDIファイル (*.mid;*.rmi) (*.mid *.rmi)"). A dialog that hides the
// filters' details shows the descriptions alone, exactly as stored. "*.*"
// becomes "*": on Windows it matches every file, in Qt only names with a dot.
#include <string>
#include <vector>

// Throws EConvertError for empty text, an odd number of fields (one trailing
// '|' is allowed, as Windows allows it), or a filter with no pattern.
std::vector<std::string> QtNameFilters(const std::string& storedFilter);
