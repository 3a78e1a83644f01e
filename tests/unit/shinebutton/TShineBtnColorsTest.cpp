/*
 * Checks a set of seven button colour and gradation values: its setters, its assignment rules and
 * how it is stored as text. TChangeLog hangs itself on a set's OnChange and records who called,
 * which tells one notification from several and the right sender from the wrong one. TColorsHolder
 * owns two such sets as a component, so that the storing tests can write a component tree, read it
 * back and compare. The last tests check the conversion of a TColor to a pixel value, including
 * system colours.
 */
#include "platform/base/ClassRegistry.h"
#include "platform/base/Exception.h"
#include "platform/base/TClassInfo.h"
#include "platform/base/TReader.h"
#include "platform/base/TWriter.h"
#include "platform/graphics/TFont.h"
#include "platform/graphics/DibPixel.h"
#include "shinebutton/TShineBtnColors.h"
#include "tests/unit/base/ErrorMessage.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Counts the notifications of a set and remembers their senders.
struct TChangeLog {
    std::vector<TObject*> Senders;

    // The handler captures the log by pointer, so the log must stay where it is and be there for
    // any later change to the set. Listening replaces the handler the set had.
    void Listen(TShineBtnColors& Colors)
    {
        Colors.OnChange = [this](TObject* Sender) { Senders.push_back(Sender); };
    }
};

// Owns two sets the way a button does, so stored descriptions can hold them.
class TColorsHolder : public TComponent {
public:
    explicit TColorsHolder(TComponent* AOwner) : TComponent(AOwner)
    {
        // Done before Listen, so giving the second set its own starting colour leaves the log
        // empty.
        FPressedColors->SetColor(clBtnHighlight);
        Changes.Listen(*FColors);
        Changes.Listen(*FPressedColors);
    }
    static const TClassInfo& StaticClassInfo()
    {
        // Built once, on the first call. The property names become the prefixes in the stored
        // text, as in "Colors.Color", and Colors is written before PressedColors.
        static const TClassInfo info("TColorsHolder", &TComponent::StaticClassInfo(),
                                     {
                                         ObjectProperty<TColorsHolder>("Colors", &TColorsHolder::Colors),
                                         ObjectProperty<TColorsHolder>("PressedColors", &TColorsHolder::PressedColors),
                                     });
        return info;
    }
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

    TShineBtnColors* Colors() const { return FColors.get(); }
    TShineBtnColors* PressedColors() const { return FPressedColors.get(); }

    // Declared before the two sets, hence destroyed after them: their handlers hold a pointer to
    // it.
    TChangeLog Changes;

private:
    std::unique_ptr<TShineBtnColors> FColors = std::make_unique<TShineBtnColors>();
    std::unique_ptr<TShineBtnColors> FPressedColors = std::make_unique<TShineBtnColors>();
};

struct TSevenValues {
    TColor Color, Highlight, Shadow, DarkShadow, GradColor;
    bool GradVertical, Gradation;

    bool operator==(const TSevenValues&) const = default;
};

TSevenValues valuesOf(const TShineBtnColors& c)
{
    // The values must follow the field order of TSevenValues. The first five share one type, so
    // exchanged colours would still compile.
    return {c.Color(), c.Highlight(), c.Shadow(), c.DarkShadow(), c.GradColor(), c.GradVertical(), c.Gradation()};
}

// Goes through the setters, so with a listener it causes one notification per value that differs.
// Tests that count notifications call it before they listen.
void setAll(TShineBtnColors& c, const TSevenValues& v)
{
    c.SetColor(v.Color);
    c.SetHighlight(v.Highlight);
    c.SetShadow(v.Shadow);
    c.SetDarkShadow(v.DarkShadow);
    c.SetGradColor(v.GradColor);
    c.SetGradVertical(v.GradVertical);
    c.SetGradation(v.Gradation);
}

const TSevenValues Initial {clBtnFace, clBtnHighlight, clBtnShadow, clWindowFrame, clBlue, false, false};
// Differs from Initial in every field, so a value that was not copied or stored shows up.
const TSevenValues Other {clRed, clWhite, clGray, clBlack, clYellow, true, true};

} // namespace

TEST(TShineBtnColorsTest, ANewSetHoldsTheInitialValuesOfAButtonFace)
{
    TShineBtnColors colors;
    EXPECT_EQ(valuesOf(colors), Initial);
    EXPECT_FALSE(colors.OnChange);
}

// Each case starts from a fresh set and names the notifications and the change to the initial
// values it expects. The setters compare stored values, not the colours they resolve to:
// clBtnShadow and clGray can look alike on screen, yet going from one to the other counts as a
// change.
TEST(TShineBtnColorsTest, EachSetterNotifiesOnlyWhenItsValueChanges)
{
    using Set = std::function<void(TShineBtnColors&)>;
    using Get = std::function<TSevenValues(TSevenValues)>;
    const struct {
        const char* name;
        Set set;
        int notifications;
        Get expected;
    } cases[] = {
        {"ColorSame", [](auto& c) { c.SetColor(clBtnFace); }, 0, [](auto v) { return v; }},
        {"ColorNew", [](auto& c) { c.SetColor(clRed); }, 1,
         [](auto v) {
             v.Color = clRed;
             return v;
         }},
        {"ColorToNone", [](auto& c) { c.SetColor(clNone); }, 1,
         [](auto v) {
             v.Color = clNone;
             return v;
         }},
        {"HighlightSame", [](auto& c) { c.SetHighlight(clBtnHighlight); }, 0, [](auto v) { return v; }},
        {"HighlightNew", [](auto& c) { c.SetHighlight(clWhite); }, 1,
         [](auto v) {
             v.Highlight = clWhite;
             return v;
         }},
        {"ShadowSame", [](auto& c) { c.SetShadow(clBtnShadow); }, 0, [](auto v) { return v; }},
        {"ShadowNew", [](auto& c) { c.SetShadow(clGray); }, 1,
         [](auto v) {
             v.Shadow = clGray;
             return v;
         }},
        {"DarkShadowSame", [](auto& c) { c.SetDarkShadow(clWindowFrame); }, 0, [](auto v) { return v; }},
        {"DarkShadowToDefault", [](auto& c) { c.SetDarkShadow(clDefault); }, 1,
         [](auto v) {
             v.DarkShadow = clDefault;
             return v;
         }},
        {"GradColorSame", [](auto& c) { c.SetGradColor(clBlue); }, 0, [](auto v) { return v; }},
        {"GradColorNew", [](auto& c) { c.SetGradColor(clLime); }, 1,
         [](auto v) {
             v.GradColor = clLime;
             return v;
         }},
        {"GradVerticalSame", [](auto& c) { c.SetGradVertical(false); }, 0, [](auto v) { return v; }},
        {"GradVerticalNew", [](auto& c) { c.SetGradVertical(true); }, 1,
         [](auto v) {
             v.GradVertical = true;
             return v;
         }},
        {"GradationSame", [](auto& c) { c.SetGradation(false); }, 0, [](auto v) { return v; }},
        {"GradationNew", [](auto& c) { c.SetGradation(true); }, 1,
         [](auto v) {
             v.Gradation = true;
             return v;
         }},
        {"TwoDifferentProperties",
         [](auto& c) {
             c.SetShadow(clGray);
             c.SetGradation(true);
         },
         2,
         [](auto v) {
             v.Shadow = clGray;
             v.Gradation = true;
             return v;
         }},
        {"SameValueTwice",
         [](auto& c) {
             c.SetGradColor(clRed);
             c.SetGradColor(clRed);
         },
         1,
         [](auto v) {
             v.GradColor = clRed;
             return v;
         }},
    };
    for (const auto& test : cases) {
        TShineBtnColors colors;
        TChangeLog log;
        log.Listen(colors);
        test.set(colors);
        // The vector repeats the set's address as often as a notification is expected, which
        // checks number and sender together; 0 gives an empty vector.
        EXPECT_EQ(log.Senders, std::vector<TObject*>(test.notifications, &colors)) << test.name;
        EXPECT_EQ(valuesOf(colors), test.expected(Initial)) << test.name;
    }
}

TEST(TShineBtnColorsTest, ASetWithoutListenerAcceptsEveryChangeSilently)
{
    TShineBtnColors colors;
    // All seven values change here, so each setter comes to the point of notifying while OnChange
    // is empty.
    setAll(colors, Other);
    EXPECT_EQ(valuesOf(colors), Other);
}

TEST(TShineBtnColorsTest, AssignCopiesAllSevenValuesAndNotifiesOnlyTheReceiver)
{
    TShineBtnColors source, target;
    setAll(source, Other);
    TChangeLog sourceLog, targetLog;
    sourceLog.Listen(source);
    targetLog.Listen(target);

    target.Assign(&source);

    EXPECT_EQ(valuesOf(target), Other);
    // One entry for seven changed values: Assign notifies once for the whole copy, not once per
    // field.
    EXPECT_EQ(targetLog.Senders, std::vector<TObject*> {&target});
    EXPECT_TRUE(sourceLog.Senders.empty());
    // The receiver keeps its own listener.
    target.SetColor(clBlack);
    // One call from Assign and one from SetColor, as clBlack differs from the clRed just copied.
    EXPECT_EQ(targetLog.Senders.size(), 2u);
    EXPECT_TRUE(sourceLog.Senders.empty());
}

// Unlike the setters, Assign does not stay silent on equal values: two new sets hold the same, and
// the receiver still notifies once.
TEST(TShineBtnColorsTest, AssignOfIdenticalValuesStillNotifies)
{
    TShineBtnColors source, target;
    TChangeLog log;
    log.Listen(target);
    target.Assign(&source);
    EXPECT_EQ(log.Senders, std::vector<TObject*> {&target});
}

// Naming TPersistent in the call picks the base class version even where the set overrides it. The
// outcome must match a direct Assign, with one notification from the receiver.
TEST(TShineBtnColorsTest, ASetCopiesItselfIntoAnotherSetThroughAssignTo)
{
    TShineBtnColors source, target;
    setAll(source, Other);
    TChangeLog log;
    log.Listen(target);
    // The inherited rule asks the source to copy itself.
    target.TPersistent::Assign(&source);
    EXPECT_EQ(valuesOf(target), Other);
    EXPECT_EQ(log.Senders, std::vector<TObject*> {&target});
}

// The message names the source class first and the receiver second, with nil for a null source.
// The third call has the set as source, so the refusal is checked in both directions.
TEST(TShineBtnColorsTest, AssignBetweenASetAndAnotherClassFailsAndChangesNothing)
{
    TShineBtnColors colors;
    TFont font;
    TChangeLog log;
    log.Listen(colors);
    EXPECT_EQ(ErrorMessage<EConvertError>([&] { colors.Assign(&font); }),
              "TFont を TShineBtnColors に代入することはできません");
    EXPECT_EQ(ErrorMessage<EConvertError>([&] { colors.Assign(nullptr); }),
              "nil を TShineBtnColors に代入することはできません");
    EXPECT_EQ(ErrorMessage<EConvertError>([&] { font.Assign(&colors); }),
              "TShineBtnColors を TFont に代入することはできません");
    EXPECT_EQ(valuesOf(colors), Initial);
    EXPECT_TRUE(log.Senders.empty());
}

TEST(TShineBtnColorsTest, DestroyingASetNotifiesNobody)
{
    // Lives outside the inner block, so a call from the destructor would still find it and be
    // recorded.
    TChangeLog log;
    {
        TShineBtnColors colors;
        log.Listen(colors);
    }
    EXPECT_TRUE(log.Senders.empty());
}

class TShineBtnColorsStoringTest : public ::testing::Test {
protected:
    // Runs before each test of the fixture, so the class is registered several times when the
    // tests share a process.
    void SetUp() override { RegisterClass<TColorsHolder>(); }

    static std::string Description(const std::string& Body)
    {
        return "object Holder1: TColorsHolder\n" + Body + "end\n";
    }
};

// Both sets write their Color, even the first one, where it equals the initial clBtnFace; the
// other six values are at their defaults and leave no line.
TEST_F(TShineBtnColorsStoringTest, DefaultsAreLeftOutButColorIsAlwaysWritten)
{
    TColorsHolder holder(nullptr);
    holder.SetName("Holder1");
    EXPECT_EQ(WriteComponentTree(holder), Description("  Colors.Color = clBtnFace\n"
                                                      "  PressedColors.Color = clBtnHighlight\n"));
}

TEST_F(TShineBtnColorsStoringTest, ChangedValuesAreWrittenInDeclaredOrderAndReadBackTheSame)
{
    TColorsHolder holder(nullptr);
    holder.SetName("Holder1");
    setAll(*holder.Colors(), Other);
    holder.PressedColors()->SetGradVertical(true);
    const std::string written = WriteComponentTree(holder);
    // Color comes last although setAll sets it first: the order is that of the declared
    // properties, not of the changes. The second set writes the one value that was changed, and
    // its Color.
    EXPECT_EQ(written, Description("  Colors.Highlight = clWhite\n"
                                   "  Colors.Shadow = clGray\n"
                                   "  Colors.DarkShadow = clBlack\n"
                                   "  Colors.GradColor = clYellow\n"
                                   "  Colors.GradVertical = True\n"
                                   "  Colors.Gradation = True\n"
                                   "  Colors.Color = clRed\n"
                                   "  PressedColors.GradVertical = True\n"
                                   "  PressedColors.Color = clBtnHighlight\n"));

    TColorsHolder again(nullptr);
    ReadComponentTree(written, again);
    EXPECT_EQ(valuesOf(*again.Colors()), Other);
    EXPECT_EQ(valuesOf(*again.PressedColors()), valuesOf(*holder.PressedColors()));
    EXPECT_EQ(WriteComponentTree(again), written);
}

TEST_F(TShineBtnColorsStoringTest, ReadingSetsThroughTheSettersSoOnlyChangedValuesNotify)
{
    TColorsHolder holder(nullptr);
    ReadComponentTree(Description("  Colors.GradColor = clRed\n"
                                  "  Colors.Color = clBtnFace\n"
                                  "  PressedColors.Color = $00112233\n"),
                      holder);
    // GradColor changes from clBlue and the second Color from clBtnHighlight, one notification
    // each. Colors.Color is read as the clBtnFace it already has and stays silent.
    EXPECT_EQ(holder.Changes.Senders, (std::vector<TObject*> {holder.Colors(), holder.PressedColors()}));
    TSevenValues colors = Initial;
    colors.GradColor = clRed;
    EXPECT_EQ(valuesOf(*holder.Colors()), colors);
    EXPECT_EQ(holder.PressedColors()->Color(), 0x00112233);
    EXPECT_EQ(holder.PressedColors()->GradColor(), clBlue);
}

// A TColor is 0x00BBGGRR and a pixel 0x00RRGGBB, so 0x00302010 becomes 0x00102030. The special
// values clNone (0x1FFFFFFF) and clDefault (0x20000000) come out as white and black once the top
// byte is cut off.
TEST(ColorToDibPixelTest, ExchangesRedAndBlueAndDropsTheTopByte)
{
    const struct {
        const char* name;
        TColor color;
        std::uint32_t pixel;
    } cases[] = {
        {"Yellow", clYellow, 0x00FFFF00u},  {"Blue", clBlue, 0x000000FFu}, {"Red", clRed, 0x00FF0000u},
        {"Mixed", 0x00302010, 0x00102030u}, {"None", clNone, 0x00FFFFFFu}, {"Default", clDefault, 0x00000000u},
    };
    for (const auto& test : cases)
        EXPECT_EQ(ColorToDibPixel(test.color), test.pixel) << test.name;
}

TEST(ColorToDibPixelTest, SystemColoursFollowTheDesktopScheme)
{
    // The source stays in force until it is replaced. Both colours are read while it is in place,
    // and it is taken away before the checks, so that later tests see the classic scheme again.
    SetSystemColorSource([](int index) -> std::optional<COLORREF> {
        if (index == COLOR_BTNFACE)
            return RGB(0x11, 0x22, 0x33);
        return std::nullopt;
    });
    const std::uint32_t face = ColorToDibPixel(clBtnFace);
    const std::uint32_t shadow = ColorToDibPixel(clBtnShadow);
    SetSystemColorSource({});
    EXPECT_EQ(face, 0x00112233u);
    EXPECT_EQ(shadow, 0x00808080u); // the classic scheme where the desktop gives no answer
    EXPECT_EQ(ColorToDibPixel(clBtnFace), 0x00C0C0C0u);
}
