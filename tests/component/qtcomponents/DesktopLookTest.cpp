// System colours answered from the desktop's palette, and the stored
// Japanese Windows font names resolved to the installed IPA fonts.
#include "platform/qt/DesktopLook.h"

#include <QApplication>
#include <QFontInfo>
#include <QPalette>
#include <gtest/gtest.h>
#include "tests/support/NamedRows.h"

namespace {

// Pairs a Windows system colour index with the palette entry that must answer for it.
struct ColorRow {
    const char* Name;
    int Index;
    QPalette::ColorGroup Group;
    QPalette::ColorRole Role;
};

// Grey text is the one row taken from the disabled group, since it stands for text that cannot be
// used. The fixture and the test both walk this table, so a new row is coloured and checked
// without further changes.
const ColorRow kColors[] = {
    {"BtnFace", COLOR_BTNFACE, QPalette::Active, QPalette::Button},
    {"BtnText", COLOR_BTNTEXT, QPalette::Active, QPalette::ButtonText},
    {"Window", COLOR_WINDOW, QPalette::Active, QPalette::Base},
    {"WindowText", COLOR_WINDOWTEXT, QPalette::Active, QPalette::Text},
    {"Highlight", COLOR_HIGHLIGHT, QPalette::Active, QPalette::Highlight},
    {"HighlightText", COLOR_HIGHLIGHTTEXT, QPalette::Active, QPalette::HighlightedText},
    {"Menu", COLOR_MENU, QPalette::Active, QPalette::Window},
    {"MenuText", COLOR_MENUTEXT, QPalette::Active, QPalette::WindowText},
    {"BtnShadow", COLOR_BTNSHADOW, QPalette::Active, QPalette::Dark},
    {"GrayText", COLOR_GRAYTEXT, QPalette::Disabled, QPalette::Text},
};

// A palette in which every role of interest has a colour of its own.
class DesktopColorsTest : public testing::Test {
protected:
    // Shades start at 10 and rise by 20, so the first row gets (10, 245, 17) and the tenth (190,
    // 65, 197). As no two rows share a colour, a mixed-up role shows as a wrong value.
    DesktopColorsTest() : Saved(QApplication::palette())
    {
        QPalette palette = Saved;
        int shade = 10;
        for (const ColorRow& row : kColors) {
            palette.setColor(row.Group, row.Role, QColor(shade, 255 - shade, shade + 7));
            shade += 20;
        }
        QApplication::setPalette(palette);
        InstallDesktopColors();
    }
    ~DesktopColorsTest() override
    {
        // The colour source and the palette belong to the whole program, so both are put back for
        // the tests that follow.
        SetSystemColorSource({});
        QApplication::setPalette(Saved);
    }

    QPalette Saved;
};

TEST_F(DesktopColorsTest, SystemColorsFollowThePalette)
{
    const QPalette palette = QApplication::palette();
    for (const ColorRow& row : kColors) {
        SCOPED_TRACE(row.Name);
        const QColor expected = palette.color(row.Group, row.Role);
        // The system colour is first resolved to plain RGB. The channels are then compared one by
        // one, because COLORREF keeps red in its lowest byte, unlike QColor's packed value.
        const COLORREF actual = ColorToRGB(SystemColor(row.Index));
        EXPECT_EQ(GetRValue(actual), expected.red());
        EXPECT_EQ(GetGValue(actual), expected.green());
        EXPECT_EQ(GetBValue(actual), expected.blue());
    }
}

TEST_F(DesktopColorsTest, ColorsWithoutCounterpartKeepTheClassicScheme)
{
    // Read while the desktop source is installed, then compared with the value after its removal.
    // Equal values show that the source left this colour to the classic scheme.
    const COLORREF installed = GetSysColor(COLOR_ACTIVECAPTION);
    SetSystemColorSource({});
    EXPECT_EQ(installed, GetSysColor(COLOR_ACTIVECAPTION));
    EXPECT_FALSE(DesktopSystemColor(COLOR_ACTIVECAPTION).has_value());
}

TEST_F(DesktopColorsTest, PlainColorsStayAsTheyAre)
{
    EXPECT_EQ(ColorToRGB(clRed), RGB(255, 0, 0));
}

// Stored is the font name as saved, and Family is the installed font that must be drawn in its
// place.
struct FontRow {
    const char* Name;
    const char* Stored;
    const char* Family;
};
// GoogleTest finds this overload by the argument's type and prints the short name instead of the
// raw bytes of the struct.
void PrintTo(const FontRow& Row, std::ostream* Out)
{
    *Out << Row.Name;
}

class FontSubstitutes : public testing::TestWithParam<FontRow> {
protected:
    static void SetUpTestSuite() { InstallFontSubstitutes(); }
};

TEST_P(FontSubstitutes, StoredNameDrawsWithAnIpaFont)
{
    const QFont stored(QString::fromUtf8(GetParam().Stored));
    // QFont keeps the name it was asked for, so QFontInfo is needed to learn which font was really
    // matched. The IPA fonts must be installed for this to pass.
    EXPECT_EQ(QFontInfo(stored).family().toStdString(), GetParam().Family);
}

// The Japanese names use full-width letters, so they are different strings from the Latin ones and
// need their own substitutes.
INSTANTIATE_TEST_SUITE_P(Names, FontSubstitutes,
                         testing::Values(FontRow {"JapaneseProportional", "ＭＳ Ｐゴシック", "IPAPGothic"},
                                         FontRow {"LatinProportional", "MS PGothic", "IPAPGothic"},
                                         FontRow {"JapaneseFixed", "ＭＳ ゴシック", "IPAGothic"},
                                         FontRow {"LatinFixed", "MS Gothic", "IPAGothic"},
                                         FontRow {"LatinUserInterface", "MS UI Gothic", "IPAGothic"}),
                         TRowName());

TEST(MenuFont, IsIPAGothicAtTheApplicationSize)
{
    const QFont font = MenuFont();
    EXPECT_EQ(QFontInfo(font).family().toStdString(), "IPAGothic");
    // The size must follow the application's font, so only the family is fixed.
    EXPECT_EQ(font.pointSizeF(), QApplication::font().pointSizeF());
}

} // namespace
