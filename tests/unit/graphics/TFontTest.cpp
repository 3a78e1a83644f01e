// The font's size in points, its change notification and how stored
// descriptions hold it: as nested properties of the object that owns it.
#include "platform/graphics/TFont.h"

#include "platform/base/TClassInfo.h"
#include "platform/base/TComponent.h"
#include "platform/base/TReader.h"
#include "platform/base/TWriter.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include "tests/support/NamedRows.h"

namespace {

struct SizeCase {
    const char* Name;
    int Height;
    int Size;
};
// GoogleTest finds this overload by argument-dependent lookup and uses it to describe the
// parameter of a failing row; without it the report would show the struct's raw bytes.
void PrintTo(const SizeCase& c, std::ostream* os)
{
    *os << c.Name;
}

class FontSize : public testing::TestWithParam<SizeCase> {};

// Points at 96 pixels per inch, rounded to the nearest.
TEST_P(FontSize, FollowsTheHeight)
{
    // A new font starts at height -12, so the first row repeats that value, while the other rows
    // each have to move the height away from it.
    TFont font;
    font.SetHeight(GetParam().Height);
    EXPECT_EQ(font.Size(), GetParam().Size);
}

// Size is -Height × 72 / 96. A height of -13 gives 9.75, which must come out as 10, so truncation
// would fail here. The sign is kept through the conversion: 16 gives -12.
INSTANTIATE_TEST_SUITE_P(TFont, FontSize,
                         testing::Values(SizeCase {"NinePoints", -12, 9}, SizeCase {"RoundsUp", -13, 10},
                                         SizeCase {"Twelve", -16, 12},
                                         SizeCase {"CellHeightGivesANegativeSize", 16, -12}, SizeCase {"Zero", 0, 0}),
                         TRowName());

// The reverse direction, -Size × 96 / 72, rounded to the nearest pixel: 9 gives 12 exactly, 10
// gives 13.33 and so 13, 11 gives 14.67 and so 15. Cutting off the fraction would pass the first
// two and fail the third.
TEST(TFont, SettingTheSizeSetsTheHeight)
{
    TFont font;
    font.SetSize(9);
    EXPECT_EQ(font.Height(), -12);
    font.SetSize(10);
    EXPECT_EQ(font.Height(), -13);
    font.SetSize(11);
    EXPECT_EQ(font.Height(), -15);
}

// Other tests here rest on these defaults: the one for real changes sets exactly these values
// again and expects silence, and the storing tests expect a default colour, charset and style to
// be left out.
TEST(TFont, ANewFontIsTheJapaneseDesktopFont)
{
    TFont font;
    EXPECT_EQ(font.Name(), "ＭＳ Ｐゴシック");
    EXPECT_EQ(font.Height(), -12);
    EXPECT_EQ(font.Size(), 9);
    EXPECT_EQ(font.Charset(), DEFAULT_CHARSET);
    EXPECT_EQ(font.Color(), clWindowText);
    EXPECT_TRUE(font.Style().Empty());
}

TEST(TFont, OnlyRealChangesAreRaised)
{
    TFont font;
    int raised = 0;
    font.OnChange = [&] { ++raised; };
    font.SetName("ＭＳ Ｐゴシック");
    font.SetHeight(-12);
    // Nine points convert to the height of -12 that is already set, so the comparison has to be
    // made on the resulting height.
    font.SetSize(9);
    font.SetColor(clWindowText);
    font.SetCharset(DEFAULT_CHARSET);
    font.SetStyle({});
    EXPECT_EQ(raised, 0);
    font.SetName("IPAGothic");
    // Twelve points give -16, a real change from -12. Each of these five setters changes one
    // setting and accounts for one of the five notifications.
    font.SetSize(12);
    font.SetColor(clRed);
    font.SetCharset(SHIFTJIS_CHARSET);
    font.SetStyle({fsBold});
    EXPECT_EQ(raised, 5);
}

TEST(TFont, AssignCopiesEverySettingAndRaisesOnce)
{
    TFont source;
    source.SetName("IPAGothic");
    source.SetHeight(-16);
    source.SetCharset(SHIFTJIS_CHARSET);
    source.SetColor(clHighlight);
    source.SetStyle({fsItalic, fsUnderline});
    // All five settings of the new font differ from those of the source, so each value checked
    // below can have come from the copy alone.
    TFont font;
    int raised = 0;
    // Attached to the target, so the setters called on the source are not counted. Five settings
    // change in Assign, yet listeners hear of it once.
    font.OnChange = [&] { ++raised; };
    font.Assign(&source);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(font.Name(), "IPAGothic");
    EXPECT_EQ(font.Height(), -16);
    EXPECT_EQ(font.Charset(), SHIFTJIS_CHARSET);
    EXPECT_EQ(font.Color(), clHighlight);
    EXPECT_EQ(font.Style(), (TFontStyles {fsItalic, fsUnderline}));
}

// A component owning a font, as forms and controls do.
class TFontHolder : public TComponent {
public:
    explicit TFontHolder(TComponent* AOwner) : TComponent(AOwner) {}
    static const TClassInfo& StaticClassInfo()
    {
        // Built on the first call and shared by all holders. Linking to TComponent's info makes
        // this class extend its parent's, and the name given here is the class name used in the
        // descriptions below.
        static const TClassInfo info("TFontHolder", &TComponent::StaticClassInfo(),
                                     {ObjectProperty<TFontHolder>("Font", &TFontHolder::Font)});
        return info;
    }
    // Virtual, so code that holds just a TComponent reference still reaches the Font property.
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }
    // Lends the font without handing over ownership; the pointer is good as long as the holder
    // lives.
    TFont* Font() const { return FFont.get(); }

private:
    std::unique_ptr<TFont> FFont = std::make_unique<TFont>();
};

// Colour and charset stay at their defaults and are missing from the text. The lines come out as
// Height, Name, Style although the name was set first, and the size of 12 appears as the height
// -16.
TEST(TFont, IsStoredAsNestedPropertiesLeavingOutDefaults)
{
    TFontHolder holder(nullptr);
    holder.SetName("Holder1");
    holder.Font()->SetName("IPAPGothic");
    holder.Font()->SetSize(12);
    holder.Font()->SetStyle({fsBold});
    EXPECT_EQ(WriteComponentTree(holder), "object Holder1: TFontHolder\n"
                                          "  Font.Height = -16\n"
                                          "  Font.Name = 'IPAPGothic'\n"
                                          "  Font.Style = [fsBold]\n"
                                          "end\n");
}

// The size in points is read as the class library's files store it; the
// height it gives is what is written back, and the size never is.
TEST(TFont, AStoredSizeIsReadAndWrittenBackAsItsHeight)
{
    // Each stored text is placed after a two-space indent, so a row with two properties carries
    // its own line break and indent. The smallest int is spelled -2147483647 - 1 because
    // 2147483648 does not fit an int literal. 1610612736 points give 2147483648 pixels, which no
    // int holds, while the negative of that is exactly the smallest int.
    const struct {
        const char* name;
        const char* stored;
        int height;
        const char* written;
    } cases[] = {
        {"Twelve", "Font.Size = 12", -16, "Font.Height = -16"},
        {"TenRoundsToThirteenPixels", "Font.Size = 10", -13, "Font.Height = -13"},
        {"NegativeGivesACellHeight", "Font.Size = -9", 12, "Font.Height = 12"},
        {"HeightThenSizeTheLastWins", "Font.Height = -20\n  Font.Size = 9", -12, "Font.Height = -12"},
        {"SizeThenHeightTheLastWins", "Font.Size = 9\n  Font.Height = -20", -20, "Font.Height = -20"},
        // A size no height can hold gives the largest height, not an overflow.
        {"LargestSize", "Font.Size = 2147483647", -2147483647 - 1, "Font.Height = -2147483648"},
        {"SizeOfAHeightJustOutOfRange", "Font.Size = 1610612736", -2147483647 - 1, "Font.Height = -2147483648"},
        {"SmallestSize", "Font.Size = -2147483648", 2147483647, "Font.Height = 2147483647"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh holder for each row, so a height read in one row cannot satisfy the next.
        TFontHolder holder(nullptr);
        ReadComponentTree(std::string("object Holder1: TFontHolder\n  ") + c.stored + "\nend\n", holder);
        EXPECT_EQ(holder.Font()->Height(), c.height);
        // The name is written although no row sets it: unlike colour, charset and style, it is
        // stored even at its default.
        EXPECT_EQ(WriteComponentTree(holder), std::string("object Holder1: TFontHolder\n  ") + c.written
                                                  + "\n  Font.Name = 'ＭＳ Ｐゴシック'\nend\n");
    }
}

TEST(TFont, NestedPropertiesAreReadThroughTheSetters)
{
    TFontHolder holder(nullptr);
    int raised = 0;
    // Attached before reading, so the count covers the reading itself. Each of the five stored
    // values differs from the default; a height of -12, for instance, would raise nothing and
    // leave the count at 4.
    holder.Font()->OnChange = [&] { ++raised; };
    ReadComponentTree("object Holder1: TFontHolder\n"
                      "  Font.Charset = SHIFTJIS_CHARSET\n"
                      "  Font.Color = clRed\n"
                      "  Font.Height = -13\n"
                      "  Font.Name = 'ＭＳ ゴシック'\n"
                      "  Font.Style = [fsItalic, fsStrikeOut]\n"
                      "end\n",
                      holder);
    EXPECT_EQ(holder.Font()->Charset(), SHIFTJIS_CHARSET);
    EXPECT_EQ(holder.Font()->Color(), clRed);
    EXPECT_EQ(holder.Font()->Height(), -13);
    EXPECT_EQ(holder.Font()->Name(), "ＭＳ ゴシック");
    EXPECT_EQ(holder.Font()->Style(), (TFontStyles {fsItalic, fsStrikeOut}));
    EXPECT_EQ(raised, 5);
}

} // namespace
