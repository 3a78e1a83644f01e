#pragma once
// A name from outside (a file name, a name written in a description or given
// on the command line) as it may stand inside a message, in a box or on
// standard error. A name may hold anything a file system allows; left as it
// is, a right-to-left override (U+202E) turns the rest of the message around
// and control characters reach a terminal as commands. So these are written
// in the descriptions' own character-code notation instead:
//
//   control characters (U+0000-U+001F, U+007F-U+009F)   #$1B
//   bidirectional controls (U+061C, U+200E, U+200F,
//   U+202A-U+202E, U+2066-U+2069) and the line and
//   paragraph separators (U+2028, U+2029)               #$202E
//   a byte that is no part of a UTF-8 character         #$FF
//
// Upper-case hex digits, two of them or four. Every other character stays.
#include <string>
#include <string_view>

std::string ShownName(std::string_view Name);
