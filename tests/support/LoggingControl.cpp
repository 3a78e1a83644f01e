/*
 * Turns message numbers, mouse buttons and shift states into the words that Logging puts in its
 * log lines.
 */
#include "tests/support/LoggingControl.h"

#include <map>

std::string MessageName(unsigned Msg)
{
    static const std::map<unsigned, std::string> names = {
        {WM_LBUTTONDOWN, "WM_LBUTTONDOWN"},       {WM_LBUTTONDBLCLK, "WM_LBUTTONDBLCLK"},
        {CM_DIALOGCHAR, "CM_DIALOGCHAR"},         {CM_ENABLEDCHANGED, "CM_ENABLEDCHANGED"},
        {CM_FONTCHANGED, "CM_FONTCHANGED"},       {CM_PARENTFONTCHANGED, "CM_PARENTFONTCHANGED"},
        {CM_TEXTCHANGED, "CM_TEXTCHANGED"},       {CM_BUTTONPRESSED, "CM_BUTTONPRESSED"},
        {CM_SYSCOLORCHANGE, "CM_SYSCOLORCHANGE"},
    };
    const auto found = names.find(Msg);
    // A message outside the table is still told apart by its decimal number, as in "message 1234".
    return found != names.end() ? found->second : "message " + std::to_string(Msg);
}

std::string Describe(TMouseButton Button)
{
    switch (Button) {
    case mbLeft: return "left";
    case mbRight: return "right";
    default: return "middle";
    }
}

std::string Describe(TShiftState Shift)
{
    std::string text;
    // The order of this array fixes the order of the words: ssLeft with ssCtrl gives " [ctrl L]".
    // The leading space lets a caller append the result directly, and an empty state adds nothing.
    const std::pair<TShiftStateItem, const char*> items[] = {{ssShift, "shift"},  {ssAlt, "alt"}, {ssCtrl, "ctrl"},
                                                             {ssLeft, "L"},       {ssRight, "R"}, {ssMiddle, "M"},
                                                             {ssDouble, "double"}};
    for (const auto& [item, name] : items)
        if (Shift.Contains(item))
            text += std::string(text.empty() ? " [" : " ") + name;
    return text.empty() ? "" : text + "]";
}
