/*
 * Supplies the tables that pair identifiers with the numeric values of cursors and control
 * enumerations. Each table is a function-local static, built on the first call and returned by
 * reference from then on. TWriter throws when an enumeration or set value has no identifier in its
 * property's table, so a new enumerator needs an entry as well.
 */
#include "platform/controls/Controls.h"

const TIdentMap& CursorIdents()
{
    // crSize and crSizeAll are both -22; only crSizeAll is listed, so that value has a single
    // name.
    static const TIdentMap idents = {
        {"crDefault", crDefault},     {"crNone", crNone},           {"crArrow", crArrow},
        {"crCross", crCross},         {"crIBeam", crIBeam},         {"crSizeNESW", crSizeNESW},
        {"crSizeNS", crSizeNS},       {"crSizeNWSE", crSizeNWSE},   {"crSizeWE", crSizeWE},
        {"crUpArrow", crUpArrow},     {"crHourGlass", crHourGlass}, {"crDrag", crDrag},
        {"crNoDrop", crNoDrop},       {"crHSplit", crHSplit},       {"crVSplit", crVSplit},
        {"crMultiDrag", crMultiDrag}, {"crSQLWait", crSQLWait},     {"crNo", crNo},
        {"crAppStart", crAppStart},   {"crHelp", crHelp},           {"crHandPoint", crHandPoint},
        {"crSizeAll", crSizeAll},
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

const TIdentMap& AlignIdents()
{
    static const TIdentMap idents = {{"alNone", alNone},    {"alTop", alTop},     {"alBottom", alBottom},
                                     {"alLeft", alLeft},    {"alRight", alRight}, {"alClient", alClient},
                                     {"alCustom", alCustom}};
    return idents;
}

const TIdentMap& AnchorIdents()
{
    // Entries are element numbers, not bit masks: akRight is 2 here, although it occupies bit
    // value 4 in a TAnchors.
    static const TIdentMap idents = {
        {"akLeft", akLeft}, {"akTop", akTop}, {"akRight", akRight}, {"akBottom", akBottom}};
    return idents;
}

const TIdentMap& BiDiModeIdents()
{
    static const TIdentMap idents = {{"bdLeftToRight", bdLeftToRight},
                                     {"bdRightToLeft", bdRightToLeft},
                                     {"bdRightToLeftNoAlign", bdRightToLeftNoAlign},
                                     {"bdRightToLeftReadingOnly", bdRightToLeftReadingOnly}};
    return idents;
}
