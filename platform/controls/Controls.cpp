#include "platform/controls/Controls.h"

const TIdentMap& CursorIdents()
{
    static const TIdentMap idents = {
        {"crDefault", crDefault},   {"crNone", crNone},         {"crArrow", crArrow},     {"crCross", crCross},
        {"crIBeam", crIBeam},       {"crSizeNESW", crSizeNESW}, {"crSizeNS", crSizeNS},   {"crSizeNWSE", crSizeNWSE},
        {"crSizeWE", crSizeWE},     {"crUpArrow", crUpArrow},   {"crHourGlass", crHourGlass}, {"crDrag", crDrag},
        {"crNoDrop", crNoDrop},     {"crHSplit", crHSplit},     {"crVSplit", crVSplit},   {"crMultiDrag", crMultiDrag},
        {"crSQLWait", crSQLWait},   {"crNo", crNo},             {"crAppStart", crAppStart}, {"crHelp", crHelp},
        {"crHandPoint", crHandPoint}, {"crSizeAll", crSizeAll},
    };
    return idents;
}

const TIdentMap& DragModeIdents()
{
    static const TIdentMap idents = {{"dmManual", dmManual}, {"dmAutomatic", dmAutomatic}};
    return idents;
}

const TIdentMap& HelpTypeIdents()
{
    static const TIdentMap idents = {{"htKeyword", htKeyword}, {"htContext", htContext}};
    return idents;
}
