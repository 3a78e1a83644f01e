/*
 * Answers Windows system colour indexes from Qt's palette and tells Qt which fonts stand in for
 * the Japanese Windows ones. InstallDesktopColors registers DesktopSystemColor as a callback,
 * which reads the palette afresh at each call, so a changed theme shows in the next answer. The
 * fonts are independent of this: InstallFontSubstitutes fills Qt's global substitution table,
 * while MenuFont names its family directly and does not rely on that table.
 */
#include "platform/qt/DesktopLook.h"

#include <QColor>
#include <QGuiApplication>
#include <QPalette>

namespace {

const QString kFixedGothic = QStringLiteral("IPAGothic");
const QString kProportionalGothic = QStringLiteral("IPAPGothic");

// Ties a Windows colour index to the palette group and role that answer it. Several indexes may
// share a role, as COLOR_MENU and COLOR_MENUBAR do, but an index needs a single row, because the
// search stops at the first match.
struct TPaletteEntry {
    int Index;
    QPalette::ColorGroup Group;
    QPalette::ColorRole Role;
};

// Windows pairs text colours with backgrounds differently from Qt: the
// window colour is that of edit fields (Base), a form is the button face.
constexpr TPaletteEntry kPaletteEntries[] = {
    {COLOR_MENU, QPalette::Active, QPalette::Window},
    {COLOR_MENUTEXT, QPalette::Active, QPalette::WindowText},
    {COLOR_MENUBAR, QPalette::Active, QPalette::Window},
    {COLOR_MENUHILIGHT, QPalette::Active, QPalette::Highlight},
    {COLOR_WINDOW, QPalette::Active, QPalette::Base},
    {COLOR_WINDOWTEXT, QPalette::Active, QPalette::Text},
    {COLOR_HIGHLIGHT, QPalette::Active, QPalette::Highlight},
    {COLOR_HIGHLIGHTTEXT, QPalette::Active, QPalette::HighlightedText},
    {COLOR_BTNFACE, QPalette::Active, QPalette::Button},
    {COLOR_BTNTEXT, QPalette::Active, QPalette::ButtonText},
    {COLOR_BTNHIGHLIGHT, QPalette::Active, QPalette::Light},
    {COLOR_3DLIGHT, QPalette::Active, QPalette::Midlight},
    {COLOR_BTNSHADOW, QPalette::Active, QPalette::Dark},
    {COLOR_3DDKSHADOW, QPalette::Active, QPalette::Shadow},
    {COLOR_GRAYTEXT, QPalette::Disabled, QPalette::Text},
    {COLOR_INFOTEXT, QPalette::Active, QPalette::ToolTipText},
    {COLOR_INFOBK, QPalette::Active, QPalette::ToolTipBase},
    {COLOR_HOTLIGHT, QPalette::Active, QPalette::Link},
};

// Drops the alpha channel. A COLORREF holds red in its lowest byte, so red 255, green 128, blue 0
// becomes 0x0080FF.
COLORREF ToColorRef(const QColor& Color)
{
    return RGB(static_cast<std::uint8_t>(Color.red()), static_cast<std::uint8_t>(Color.green()),
               static_cast<std::uint8_t>(Color.blue()));
}

} // namespace

std::optional<COLORREF> DesktopSystemColor(int Index)
{
    // Without an application object there is no desktop palette to ask, so the answer is empty, as
    // for an index not in the table.
    if (QGuiApplication::instance() == nullptr)
        return std::nullopt;
    const QPalette palette = QGuiApplication::palette();
    for (const TPaletteEntry& entry : kPaletteEntries)
        if (entry.Index == Index)
            return ToColorRef(palette.color(entry.Group, entry.Role));
    return std::nullopt;
}

void InstallDesktopColors()
{
    SetSystemColorSource(&DesktopSystemColor);
}

void InstallFontSubstitutes()
{
    // Proportional names keep a proportional face; IPAGothic stands behind it
    // for any character IPAPGothic lacks.
    const QStringList proportional {kProportionalGothic, kFixedGothic};
    const QStringList fixed {kFixedGothic};
    // Qt tries substitutes in list order, after the named family itself. The full-width and ASCII
    // spellings are different strings to Qt, so each needs its own entry.
    QFont::insertSubstitutions(QStringLiteral("ＭＳ Ｐゴシック"), proportional);
    QFont::insertSubstitutions(QStringLiteral("MS PGothic"), proportional);
    QFont::insertSubstitutions(QStringLiteral("ＭＳ ゴシック"), fixed);
    QFont::insertSubstitutions(QStringLiteral("MS Gothic"), fixed);
    // The menu font of Japanese Windows; IPAGothic for the menu pitfall.
    QFont::insertSubstitutions(QStringLiteral("MS UI Gothic"), fixed);
}

QFont MenuFont()
{
    // Works on a copy: size and weight follow the application font, which itself stays unchanged.
    QFont font = QGuiApplication::font();
    font.setFamilies({kFixedGothic});
    return font;
}
