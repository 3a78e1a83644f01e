/*
 * Reads descriptions into a TTestForm, inspects the resulting objects and writes them back to
 * text. Much of it rests on SampleForm, which is in the writer's exact layout, so reading and
 * writing can be compared as plain strings. Short descriptions built by the fixture cover single
 * points: setter order, string forms, notes, colours and external binaries. Binary values can
 * leave the text through a sink when writing and return through a resolver when reading; the tests
 * play both with a map from name to bytes.
 */
#include "platform/base/TReader.h"
#include "platform/base/TWriter.h"
#include "tests/unit/base/SampleForm.h"
#include "tests/unit/base/TestComponents.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Has to equal the RgnData hex in SampleForm byte for byte, 36 bytes in both; change them
// together.
const Bytes RgnBytes {0x20, 0, 0, 0, 1, 0, 0,    0, 2, 0, 0,    0, 0x30, 0, 0,    0,    0,    0,
                      0,    0, 0, 0, 0, 0, 0x14, 0, 0, 0, 0x1E, 0, 0,    0, 0x0A, 0x0B, 0x0C, 0x0D};
// The 10 bytes of RgnBitmap.Data in SampleForm, under the same condition.
const Bytes BitmapBytes {'B', 'M', 6, 0, 0, 0, 0, 0, 0, 0};

// Gives null both for an unknown name and for a component of another class, so a non-null result
// confirms the class too.
template <class T>
T* Find(TComponent& Root, const std::string& Name)
{
    return dynamic_cast<T*>(Root.FindComponent(Name));
}

} // namespace

class ComponentTreeTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterTestClasses(); }

    // Wraps Body in the root object. Body brings its own indentation and must end in a line break,
    // or 'end' would join its last line.
    std::string Description(const std::string& Body) const { return "object Form1: TTestForm\n" + Body + "end\n"; }

    TTestForm form {nullptr};
};

TEST_F(ComponentTreeTest, ReadsPropertiesNestedObjectsAndChildrenIntoTheRoot)
{
    ReadComponentTree(SampleForm, form);

    EXPECT_EQ(form.Name(), "Form1");
    EXPECT_EQ(form.Caption(), "Zelvano-Player");
    EXPECT_EQ(form.Font()->Name(), "ＭＳ Ｐゴシック");
    EXPECT_EQ(form.Font()->Charset(), SHIFTJIS_CHARSET);
    EXPECT_EQ(form.Font()->Style(), (TTestFontStyles {fsBold, fsItalic}));
    EXPECT_EQ(form.FormStyle(), fsStayOnTop);
    EXPECT_EQ(form.BorderStyle(), bsNone);

    std::vector<std::string> created;
    for (int i = 0; i < form.ComponentCount(); ++i)
        created.push_back(form.Components(i)->Name());
    // The order of the headers in the text. N1 and N2 are listed although they stand inside
    // PopupMenu1: the root owns nested components as well, while the menu just holds them as
    // items.
    EXPECT_EQ(created, (std::vector<std::string> {"Rgn1", "Timer1", "PopupMenu1", "N1", "N2"}));

    auto* rgn = Find<TTestRgn>(form, "Rgn1");
    ASSERT_NE(rgn, nullptr);
    EXPECT_EQ(rgn->Cursor(), crHandPoint);
    EXPECT_FALSE(rgn->Visible());
    EXPECT_EQ(rgn->VisibleButtons(), TTestButtons {btPlay});
    // The empty set is not the default here: a fresh TTestRgn is written without a ColoredButtons
    // line, whereas SampleForm has one. The reader must therefore really clear the set.
    EXPECT_TRUE(rgn->ColoredButtons().Empty());
    EXPECT_EQ(rgn->RgnData, RgnBytes);
    EXPECT_EQ(rgn->RgnBitmap()->Bytes, BitmapBytes);
    EXPECT_EQ(Find<TTestTimer>(form, "Timer1")->Interval(), 50);

    auto* menu = Find<TTestMenu>(form, "PopupMenu1");
    // Asserted before the items are indexed below.
    ASSERT_EQ(menu->Items.Count(), 2);
    EXPECT_EQ(menu->Items.Items(0)->Caption(), "サウンドチェンジ(&O)...");
    EXPECT_EQ(menu->Items.Items(1)->Owner(), &form);
}

// Both PopupMenu lines in SampleForm come before the PopupMenu1 object, so the names cannot be
// looked up when they are read and have to wait until the components exist.
TEST_F(ComponentTreeTest, ReferencesToComponentsFurtherDownAreResolved)
{
    ReadComponentTree(SampleForm, form);
    auto* menu = Find<TTestMenu>(form, "PopupMenu1");
    EXPECT_EQ(form.PopupMenu(), menu);
    EXPECT_EQ(Find<TTestRgn>(form, "Rgn1")->PopupMenu(), menu);
}

TEST_F(ComponentTreeTest, EventsAreBoundToTheRootsPublishedHandlers)
{
    ReadComponentTree(SampleForm, form);
    auto* rgn = Find<TTestRgn>(form, "Rgn1");
    auto* n1 = Find<TTestMenuItem>(form, "N1");

    form.OnShow(&form);
    n1->OnClick(n1);
    // Bound to N1Click like the menu item, so one handler serves two events; the sender's name in
    // the log tells the calls apart.
    rgn->OnClick(rgn);
    // A null sender will do, as this handler's log entry does not mention it.
    Find<TTestTimer>(form, "Timer1")->OnTimer(nullptr);
    rgn->OnMouseDown(rgn, mbRight, {}, 3, 4);
    // A variable and not a literal, because the handler receives the key by reference and sets it
    // to 0.
    std::uint16_t key = 65;
    form.OnKeyDown(&form, key, {ssShift});

    // The first entry comes from the read itself, before any event is fired. In the mouse entry
    // mbRight appears as 1.
    EXPECT_EQ(form.Log, (std::vector<std::string> {"Form1.Loaded", "FormShow", "N1Click N1", "N1Click Rgn1",
                                                   "Timer1Timer", "Rgn1MouseDown 1 3,4", "FormKeyDown 65 shift"}));
    EXPECT_EQ(key, 0) << "the handler's change to Key reaches the caller";
    // The binding keeps the handler's name, which the writer needs to store the event as text.
    EXPECT_EQ(n1->OnClick.HandlerName(), "N1Click");
}

TEST_F(ComponentTreeTest, SettersRunInStoredOrderWhileLoadingThenReferencesThenLoaded)
{
    ReadComponentTree(Description("  object R1: TTestRecorder\n"
                                  "    B = 2\n"
                                  "    Partner = R2\n"
                                  "    A = 1\n"
                                  "  end\n"
                                  "  object R2: TTestRecorder\n"
                                  "    A = 3\n"
                                  "  end\n"),
                      form);
    // B precedes A because the text has them so. Partner stands between them but names R2, which
    // does not exist yet, so it is set after the plain values of both recorders, still in the
    // loading state. The Loaded calls come last, the root first and then its components in
    // creation order.
    EXPECT_EQ(form.Log,
              (std::vector<std::string> {"R1.B=2 (loading)", "R1.A=1 (loading)", "R2.A=3 (loading)",
                                         "R1.Partner=R2 (loading)", "Form1.Loaded", "R1.Loaded", "R2.Loaded"}));
}

TEST_F(ComponentTreeTest, NoComponentIsLeftLoading)
{
    ReadComponentTree(SampleForm, form);
    EXPECT_FALSE(form.ComponentState().Contains(csLoading));
    for (int i = 0; i < form.ComponentCount(); ++i)
        EXPECT_FALSE(form.Components(i)->ComponentState().Contains(csLoading)) << form.Components(i)->Name();
}

TEST_F(ComponentTreeTest, WritingWhatWasReadGivesTheSameDescription)
{
    ReadComponentTree(SampleForm, form);
    const std::string written = WriteComponentTree(form);
    EXPECT_EQ(written, SampleForm);

    // The second round shows that the written text is itself readable and that another pass
    // changes nothing.
    TTestForm again(nullptr);
    ReadComponentTree(written, again);
    EXPECT_EQ(WriteComponentTree(again), written);
}

// Untouched values such as Left, Top, Font.Height and PixelsPerInch do appear in the output: they
// are stored whatever they hold. What is missing is the rest, like Caption, Visible and the two
// binary values of the region.
TEST_F(ComponentTreeTest, DefaultsAndEmptyBinaryValuesAreLeftOut)
{
    form.SetName("Form1");
    auto* rgn = new TTestRgn(&form);
    rgn->SetName("Rgn1");
    // An empty font name is still written, as '', in contrast to an empty Caption, which is
    // dropped.
    rgn->Font()->SetName("");
    EXPECT_EQ(WriteComponentTree(form), "object Form1: TTestForm\n"
                                        "  Left = 0\n"
                                        "  Top = 0\n"
                                        "  Font.Height = -11\n"
                                        "  Font.Name = 'Tahoma'\n"
                                        "  PixelsPerInch = 96\n"
                                        "  object Rgn1: TTestRgn\n"
                                        "    Left = 0\n"
                                        "    Top = 0\n"
                                        "    Font.Height = -11\n"
                                        "    Font.Name = ''\n"
                                        "  end\n"
                                        "end\n");
}

TEST_F(ComponentTreeTest, StringsInEveryStoredFormAreReadAndWrittenBack)
{
    // Character codes are UTF-16 units: #12354 and #$3042 are the same letter, and #55357#56832
    // (D83D, DE00) is a surrogate pair that joins into the single U+1F600. On writing, printable
    // characters become literal text and the control characters stay as codes.
    const struct {
        const char* name;
        const char* stored;
        const char* value;
        // Null when no Caption line is expected at all.
        const char* written;
    } cases[] = {
        {"Plain", "'Zelvano'", "Zelvano", "'Zelvano'"},
        {"DoubledQuote", "'It''s'", "It's", "'It''s'"},
        {"Empty", "''", "", nullptr},
        {"Japanese", "'終了(&X)'", "終了(&X)", "'終了(&X)'"},
        {"CharacterCodes", "#12354#12356", "あい", "'あい'"},
        {"HexCharacterCode", "#$3042", "あ", "'あ'"},
        {"SurrogatePair", "#55357#56832", "\U0001F600", "'\U0001F600'"},
        {"ControlCharactersBetweenParts", "'a'#13#10'b'", "a\r\nb", "'a'#13#10'b'"},
        {"PlusAcrossLines", "'Zelvano' +\n    '-Player'", "Zelvano-Player", "'Zelvano-Player'"},
    };
    for (const auto& test : cases) {
        TTestForm target(nullptr);
        ReadComponentTree(Description(std::string("  Caption = ") + test.stored + "\n"), target);
        EXPECT_EQ(target.Caption(), test.value) << test.name;
        // The whole output is compared, so the line must sit where the writer puts Caption,
        // between Top and the font.
        const std::string line = test.written ? std::string("  Caption = ") + test.written + "\n" : "";
        EXPECT_EQ(WriteComponentTree(target), "object Form1: TTestForm\n  Left = 0\n  Top = 0\n" + line
                                                  + "  Font.Height = -11\n  Font.Name = 'Tahoma'\n"
                                                    "  PixelsPerInch = 96\nend\n")
            << test.name;
    }
}

// The Caption value contains a double slash inside its quotes and must survive whole, while the
// note behind the closing quote goes. The last note follows its slashes without a space.
TEST_F(ComponentTreeTest, NotesFromDoubleSlashToTheLineEndAreSkippedButNotInsideStrings)
{
    ReadComponentTree("// a note before everything\n"
                      "object Form1: TTestForm // after the header\n"
                      "  // a line of its own\n"
                      "  Caption = 'http://example.com' // after a string\n"
                      "  Left = 7 //no space\n"
                      "end\n",
                      form);
    EXPECT_EQ(form.Caption(), "http://example.com");
    EXPECT_EQ(form.Left(), 7);
}

TEST_F(ComponentTreeTest, ColourTakesAnIdentifierOrANumberAndIsWrittenByNameWhenItHasOne)
{
    // $8000000F is beyond the positive 32-bit range, yet a colour accepts it as the bit pattern of
    // the negative clBtnFace; for Left, the error tests expect $80000000 to be refused.
    const struct {
        const char* stored;
        int value;
        const char* written;
    } cases[] = {
        {"clBtnFace", clBtnFace, "clBtnFace"},
        {"$8000000F", clBtnFace, "clBtnFace"},
        {"16711680", 0xFF0000, "16711680"},
        {"-1", -1, "-1"},
    };
    for (const auto& test : cases) {
        TTestForm target(nullptr);
        ReadComponentTree(Description(std::string("  Font.Color = ") + test.stored + "\n"), target);
        EXPECT_EQ(target.Font()->Color(), test.value) << test.stored;
        // Searches for the one line, since the other properties do not matter here.
        EXPECT_NE(WriteComponentTree(target).find(std::string("  Font.Color = ") + test.written + "\n"),
                  std::string::npos)
            << test.stored;
    }
}

TEST_F(ComponentTreeTest, ExternalBinaryValuesComeFromTheResolver)
{
    std::vector<std::string> asked;
    const std::map<std::string, Bytes> assets {{"Rgn1.bmp", BitmapBytes}, {"Rgn1.rgn", RgnBytes}};
    const TBinaryResolver resolver = [&](const std::string& Name) {
        asked.push_back(Name);
        // Returns a copy; a name not in the map makes at() throw and the test fail.
        return assets.at(Name);
    };
    // The two values differ in the spaces inside the braces, and both spellings have to be
    // understood.
    ReadComponentTree(Description("  object Rgn1: TTestRgn\n"
                                  "    RgnBitmap.Data = {file 'Rgn1.bmp'}\n"
                                  "    RgnData = { file 'Rgn1.rgn' }\n"
                                  "  end\n"),
                      form, resolver);
    auto* rgn = Find<TTestRgn>(form, "Rgn1");
    // One request per value, in the order of the text.
    EXPECT_EQ(asked, (std::vector<std::string> {"Rgn1.bmp", "Rgn1.rgn"}));
    EXPECT_EQ(rgn->RgnBitmap()->Bytes, BitmapBytes);
    EXPECT_EQ(rgn->RgnData, RgnBytes);
}

TEST_F(ComponentTreeTest, ASinkMovesBinaryValuesToAssetsThatReadBackTheSame)
{
    ReadComponentTree(SampleForm, form);
    std::map<std::string, Bytes> assets;
    // The sink gets the component and property path, such as Rgn1.RgnData, keeps the bytes, and
    // returns the name that goes into the file value.
    const std::string written = WriteComponentTree(form, [&](const std::string& Path, const Bytes& Data) {
        assets[Path + ".bin"] = Data;
        return Path + ".bin";
    });
    EXPECT_NE(written.find("    RgnBitmap.Data = {file 'Rgn1.RgnBitmap.Data.bin'}\n"), std::string::npos);
    EXPECT_NE(written.find("    RgnData = {file 'Rgn1.RgnData.bin'}\n"), std::string::npos);

    TTestForm again(nullptr);
    ReadComponentTree(written, again, [&](const std::string& Name) { return assets.at(Name); });
    // Written without a sink, the binaries are inline hex again, which makes the text comparable
    // with SampleForm.
    EXPECT_EQ(WriteComponentTree(again), SampleForm);
}

TEST_F(ComponentTreeTest, TheRootCanBeCreatedFromTheClassTheDescriptionNames)
{
    // With no root passed in, the reader creates one from the class in the first line, so that
    // class must be registered. The caller owns the result.
    const std::unique_ptr<TComponent> root = ReadComponentTree(SampleForm);
    EXPECT_EQ(root->ClassName(), "TTestForm");
    EXPECT_EQ(root->ComponentCount(), 5);
    EXPECT_EQ(WriteComponentTree(*root), SampleForm);
}
