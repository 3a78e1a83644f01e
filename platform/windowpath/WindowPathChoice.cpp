/*
 * Turns the setting's text into a window path; null or empty text means X11 without the unknown
 * mark.
 */
#include "platform/windowpath/WindowPathChoice.h"

#include <string_view>

WindowPathChoice ChooseWindowPath(const char* Value)
{
    const std::string_view value = Value != nullptr ? Value : "";
    if (value == "qt")
        return {WindowPathKind::Qt, false};
    return {WindowPathKind::X11, !value.empty() && value != "x11"};
}
