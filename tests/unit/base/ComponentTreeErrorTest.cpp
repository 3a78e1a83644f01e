/*
 * Feeds broken component descriptions to ReadComponentTree and compares the whole text of the
 * EReadError, line number included. A table of small faults drives one parameterised test, and the
 * later tests generate texts that sit exactly at, just over and far over the reader's nesting and
 * object limits. Classes have to be registered before a read, because the texts refer to them by
 * name. Reads that are expected to fail each get their own form, so nothing left by one can
 * influence the next.
 */
#include "platform/base/ClassRegistry.h"
#include "platform/base/TClassInfo.h"
#include "platform/base/TReader.h"
#include "tests/unit/base/ErrorMessage.h"
#include "tests/unit/base/TestComponents.h"

#include <gtest/gtest.h>
#include "tests/support/NamedRows.h"

namespace {

struct TMalformed {
    const char* name;
    // Several values sit right on an edge. $80000000 is 2147483648, one more than the largest
    // 32-bit signed integer, while 99999999999 is far outside. #56832 is $DE00, the second half of
    // a surrogate pair with no first half before it. {012} has three hex digits, so the last byte
    // is incomplete.
    const char* text;
    int line;
    const char* message; // after "説明文の N 行目: "
};
// GoogleTest finds this overload through the argument's namespace and prints the row's name in a
// failure instead of the raw bytes of the struct.
void PrintTo(const TMalformed& Row, std::ostream* Out)
{
    *Out << Row.name;
}

// Each text is wrong in one place; the error names that line.
const TMalformed Cases[] = {
    {"EmptyText", "", 1, "'object' が必要ですが 説明文の終わり があります"},
    {"RootClassDiffers", "object Form1: TTestRgn\nend\n", 1,
     "説明文のクラス TTestRgn は読み込み先のクラス TTestForm と異なります"},
    {"UnknownClass", "object Form1: TTestForm\n  object X1: TNoSuch\n  end\nend\n", 2,
     "クラス TNoSuch は登録されていません"},
    {"UnknownProperty", "object Form1: TTestForm\n  Left = 1\n  Foo = 1\nend\n", 3,
     "TTestForm にプロパティ Foo はありません"},
    {"UnknownNestedProperty", "object Form1: TTestForm\n  Font.Foo = 1\nend\n", 2,
     "TTestFont にプロパティ Foo はありません"},
    {"DotAfterPlainProperty", "object Form1: TTestForm\n  Left.Foo = 1\nend\n", 2,
     "TTestForm に入れ子のオブジェクト Left はありません"},
    {"MissingEquals", "object Form1: TTestForm\n  Left 1\nend\n", 2, "プロパティ Left の後に '=' が必要です"},
    {"IntegerExpected", "object Form1: TTestForm\n  Left = 'x'\nend\n", 2, "プロパティ Left には整数が必要です"},
    {"IntegerOutOfRange", "object Form1: TTestForm\n  Left = 99999999999\nend\n", 2,
     "値 99999999999 はプロパティ Left の範囲を超えています"},
    {"IntegerAboveInt32", "object Form1: TTestForm\n  Left = $80000000\nend\n", 2,
     "値 2147483648 はプロパティ Left の範囲を超えています"},
    {"BadNumber", "object Form1: TTestForm\n  Left = 1.5\nend\n", 2, "数値の書き方が正しくありません"},
    {"BooleanExpected", "object Form1: TTestForm\n  Visible = 1\nend\n", 2,
     "プロパティ Visible には True か False が必要です"},
    {"StringExpected", "object Form1: TTestForm\n  Caption = Zelvano\nend\n", 2,
     "プロパティ Caption には文字列が必要です"},
    {"UnknownIdentifier", "object Form1: TTestForm\n  Cursor = crNoSuch\nend\n", 2,
     "識別子 crNoSuch はプロパティ Cursor の値にありません"},
    {"NumberForEnumeration", "object Form1: TTestForm\n  BorderStyle = 1\nend\n", 2,
     "プロパティ BorderStyle には識別子が必要です"},
    {"UnknownSetElement", "object Form1: TTestForm\n  Font.Style = [fsBold, fsNoSuch]\nend\n", 2,
     "識別子 fsNoSuch はプロパティ Font.Style の要素にありません"},
    {"SetWithoutBrackets", "object Form1: TTestForm\n  Font.Style = fsBold\nend\n", 2,
     "プロパティ Font.Style には [ ] で囲んだ集合が必要です"},
    {"UnclosedSet", "object Form1: TTestForm\n  Font.Style = [fsBold\nend\n", 3, "集合の中には ',' か ']' が必要です"},
    {"ValueForNestedObject", "object Form1: TTestForm\n  Font = 1\nend\n", 2,
     "プロパティ Font はオブジェクトなので Font.名前 = 値 の形で書きます"},
    {"UnknownHandler", "object Form1: TTestForm\n  OnShow = NoSuchHandler\nend\n", 2,
     "イベントハンドラ NoSuchHandler は TTestForm にありません"},
    {"HandlerOfOtherSignature", "object Form1: TTestForm\n  OnKeyDown = FormShow\nend\n", 2,
     "イベントハンドラ FormShow の引数がイベント OnKeyDown に合いません"},
    {"UnterminatedString", "object Form1: TTestForm\n  Caption = 'Zelvano\nend\n", 2, "文字列が閉じていません"},
    {"PlusWithoutString", "object Form1: TTestForm\n  Caption = 'a' +\nend\n", 3, "'+' の後に文字列が必要です"},
    {"BadCharacterCode", "object Form1: TTestForm\n  Caption = #x\nend\n", 2, "'#' の後の文字コードが正しくありません"},
    {"LoneSurrogate", "object Form1: TTestForm\n  Caption = #56832\nend\n", 2,
     "文字コードの組 (サロゲート) が正しくありません"},
    {"UnterminatedBinary", "object Form1: TTestForm\n  object Rgn1: TTestRgn\n    RgnData = {\n      0102", 3,
     "バイナリ値の '{' が閉じていません"},
    {"BadHexDigit", "object Form1: TTestForm\n  object Rgn1: TTestRgn\n    RgnData = {\n      01XY}\n  end\nend\n", 4,
     "バイナリ値に 16 進数字でない文字 'X' があります"},
    {"OddHexDigits", "object Form1: TTestForm\n  object Rgn1: TTestRgn\n    RgnData = {012}\n  end\nend\n", 3,
     "バイナリ値の 16 進数字の数が奇数です"},
    {"BinaryExpected", "object Form1: TTestForm\n  object Rgn1: TTestRgn\n    RgnData = 12\n  end\nend\n", 3,
     "プロパティ RgnData には { } で囲んだバイナリ値が必要です"},
    {"UnknownExternalBinary",
     "object Form1: TTestForm\n  object Rgn1: TTestRgn\n    RgnData = {file 'missing.rgn'}\n  end\nend\n", 3,
     "ファイル missing.rgn を開けません"},
    {"ExternalWithoutClosingBrace",
     "object Form1: TTestForm\n  object Rgn1: TTestRgn\n    RgnData = {file 'known.bin' 12}\n  end\nend\n", 3,
     "ファイル名の後に '}' が必要です"},
    {"ComponentRefusesItsBinary",
     "object Form1: TTestForm\n  object Rgn1: TTestRgn\n    RgnBitmap.Data = {0102}\n  end\nend\n", 3,
     "ビットマップの形式ではありません"},
    {"UnterminatedObject", "object Form1: TTestForm\n  object Timer1: TTestTimer\n    Interval = 5\nend\n", 1,
     "object Form1 に対応する end がありません"},
    {"MissingReference", "object Form1: TTestForm\n  PopupMenu = PopupMenu9\nend\n", 2,
     "コンポーネント PopupMenu9 が見つかりません"},
    {"ReferenceOfWrongClass",
     "object Form1: TTestForm\n  PopupMenu = Timer1\n  object Timer1: TTestTimer\n  end\nend\n", 2,
     "Timer1 (TTestTimer) はプロパティ PopupMenu に代入できません"},
    {"DuplicateName",
     "object Form1: TTestForm\n  object Timer1: TTestTimer\n  end\n  object timer1: TTestTimer\n  end\nend\n", 4,
     "timer1 という名前のコンポーネントはすでにあります"},
    {"ChildNotAccepted",
     "object Form1: TTestForm\n  object Timer1: TTestTimer\n    object Timer2: TTestTimer\n    end\n  end\nend\n", 3,
     "TTestTimer の中に TTestTimer を置くことはできません"},
    {"ItemsList", "object Form1: TTestForm\n  Items = <\n    item\n    end>\nend\n", 2,
     "< > の項目リストには対応していません (Items)"},
    {"InheritedObject", "object Form1: TTestForm\n  inherited Timer1: TTestTimer\n  end\nend\n", 2,
     "inherited には対応していません (object を使います)"},
    {"StrayValue", "object Form1: TTestForm\n  Left = 1 2\nend\n", 2, "ここに 2 は置けません"},
    {"InvalidCharacter", "object Form1: TTestForm\n  Left = @\nend\n", 2, "説明文に使えない文字 '@' があります"},
    {"CharacterOutsideString", "object Form1: TTestForm\n  Left = ＠\nend\n", 2,
     "説明文に使えない文字 '＠' があります"},
    // Bytes that would not show, or would act on the message, are named by their code.
    {"ByteOfNoCharacter", "object Form1: TTestForm\n  Left = \xFF\nend\n", 2, "説明文に使えない文字 '#$FF' があります"},
    {"StrayContinuationBytes", "object Form1: TTestForm\n  Left = \x80\x80\x80\nend\n", 2,
     "説明文に使えない文字 '#$80' があります"},
    {"CharacterCutShort", "object Form1: TTestForm\n  Left = \xE3\x81\nend\n", 2,
     "説明文に使えない文字 '#$E3#$81' があります"},
    {"ControlCharacter", "object Form1: TTestForm\n  Left = \x1B[2J\nend\n", 2,
     "説明文に使えない文字 '#$1B' があります"},
    {"RightToLeftOverride", "object Form1: TTestForm\n  Left = \u202E1\nend\n", 2,
     "説明文に使えない文字 '#$202E' があります"},
    {"ByteOfNoCharacterInBinary",
     "object Form1: TTestForm\n  object Rgn1: TTestRgn\n    RgnBitmap.Data = {01\xFE}\n  end\nend\n", 3,
     "バイナリ値に 16 進数字でない文字 '#$FE' があります"},
    {"TextAfterLastEnd", "object Form1: TTestForm\nend\nobject\n", 3, "最後の end の後に余分な object があります"},
};

// Serves {file '...'} values without touching the disk. The plain Exception thrown here has to
// come out of the reader as an EReadError with the line in front, which UnknownExternalBinary
// checks.
std::vector<std::uint8_t> Resolve(const std::string& Name)
{
    // The one known name lets ExternalWithoutClosingBrace fail on its brace; with an unknown file
    // the open error could be reported instead.
    if (Name != "known.bin")
        throw Exception("ファイル " + Name + " を開けません");
    return {1, 2};
}

} // namespace

class ComponentTreeErrorTest : public ::testing::TestWithParam<TMalformed> {
protected:
    // Runs before each row, so registering the same classes again has to be harmless. In return a
    // single row can be run alone.
    void SetUp() override { RegisterTestClasses(); }
};

TEST_P(ComponentTreeErrorTest, IsAReadErrorNamingTheLine)
{
    const TMalformed& test = GetParam();
    TTestForm form(nullptr);
    // A read that succeeds yields "(no exception)" and fails the comparison. An exception of
    // another type is not caught by ErrorMessage and fails the test as well, so both the type and
    // the exact text are checked.
    EXPECT_EQ(ErrorMessage<EReadError>([&] { ReadComponentTree(test.text, form, Resolve); }),
              "説明文の " + std::to_string(test.line) + " 行目: " + test.message);
}

INSTANTIATE_TEST_SUITE_P(Malformed, ComponentTreeErrorTest, ::testing::ValuesIn(Cases), TRowName());

TEST(ComponentTreeResolverTest, AnExternalBinaryWithoutAResolverIsAReadError)
{
    RegisterTestClasses();
    TTestForm form(nullptr);
    EXPECT_EQ(ErrorMessage<EReadError>([&] {
                  ReadComponentTree("object Form1: TTestForm\n  object Rgn1: TTestRgn\n"
                                    "    RgnData = {file 'Rgn1.rgn'}\n  end\nend\n",
                                    form);
              }),
              "説明文の 3 行目: 外部のバイナリ 'Rgn1.rgn' を読む手段が与えられていません");
}

namespace {

// A container that takes any component inside it, as submenus nest.
class TTestBox : public TComponent {
public:
    explicit TTestBox(TComponent* AOwner) : TComponent(AOwner) {}
    // The name given here is the one the text uses after the colon, as in "object B1: TTestBox".
    // The function's static is built on first use and stays at one address, so a reference to it
    // remains valid.
    static const TClassInfo& StaticClassInfo()
    {
        static const TClassInfo info("TTestBox", &TComponent::StaticClassInfo(), {});
        return info;
    }
    // Without this override a box would report the class of its base instead of its own.
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }
    // Accepting a child means not throwing. A timer refuses one, as the ChildNotAccepted row
    // expects, so timers could not be used to build deep nesting.
    void AcceptChild(TComponent*) override {}
};

// The root, then Levels - 1 boxes each inside the one before.
std::string nestedBoxes(int Levels)
{
    // The root counts as a level. Levels = 3 gives the lines Form1, B1, B2 and then three times
    // "end", so the object on line N is at depth N.
    std::string text = "object Form1: TTestForm\n";
    for (int i = 1; i < Levels; ++i)
        text += "object B" + std::to_string(i) + ": TTestBox\n";
    for (int i = 0; i < Levels; ++i)
        text += "end\n";
    return text;
}

} // namespace

TEST(ComponentTreeNesting, IsReadUpToTheLimit)
{
    RegisterTestClasses();
    // RegisterTestClasses cannot know this class, which is local to this file, so it is registered
    // separately.
    RegisterClass<TTestBox>();
    TTestForm form(nullptr);
    EXPECT_NO_THROW(ReadComponentTree(nestedBoxes(TReader::MaxNesting), form));
    // The root owns the boxes at every depth, not just the first one: with the root itself left
    // out, a text of MaxNesting levels leaves MaxNesting - 1 components directly on the form.
    EXPECT_EQ(form.ComponentCount(), TReader::MaxNesting - 1);
}

TEST(ComponentTreeNesting, DeeperIsAReadErrorNamingTheFirstLineTooDeep)
{
    RegisterTestClasses();
    RegisterClass<TTestBox>();
    // The object on line N is the N-th level.
    const std::string tooDeep = "説明文の " + std::to_string(TReader::MaxNesting + 1)
                                + " 行目: object の入れ子が深すぎます (" + std::to_string(TReader::MaxNesting)
                                + " 段まで)";
    // Both depths must give the same message with the same line. For 30000 levels this means that
    // the reader gives up at the first object too deep and does not recurse as far as the text
    // goes, which could exhaust the stack.
    for (const int levels : {TReader::MaxNesting + 1, 30000}) {
        TTestForm form(nullptr);
        EXPECT_EQ(ErrorMessage<EReadError>([&] { ReadComponentTree(nestedBoxes(levels), form); }), tooDeep)
            << levels << " levels";
    }
}

namespace {

// The root and Count - 1 timers beside one another.
std::string siblingTimers(int Count)
{
    std::string text = "object Form1: TTestForm\n";
    for (int i = 1; i < Count; ++i)
        text += "object T" + std::to_string(i) + ": TTestTimer\nend\n";
    return text + "end\n";
}

} // namespace

TEST(ComponentTreeSize, IsReadUpToTheLimit)
{
    RegisterTestClasses();
    TTestForm form(nullptr);
    EXPECT_NO_THROW(ReadComponentTree(siblingTimers(TReader::MaxObjects), form));
    // The limit includes the root, so a text at the limit leaves one component fewer than
    // MaxObjects on the form.
    EXPECT_EQ(form.ComponentCount(), TReader::MaxObjects - 1);
}

TEST(ComponentTreeSize, MoreIsAReadErrorNamingTheFirstObjectOverTheLimit)
{
    RegisterTestClasses();
    // The object on line 2N is the N-th timer, the (N + 1)-th object.
    const std::string tooMany = "説明文の " + std::to_string(2 * TReader::MaxObjects) + " 行目: object が多すぎます ("
                                + std::to_string(TReader::MaxObjects) + " 個まで)";
    for (const int count : {TReader::MaxObjects + 1, 100000}) {
        // A fresh form for each count: timers left over from a failed read would already hold the
        // names T1, T2 and so on, and the next read could fail on a duplicate name instead.
        TTestForm form(nullptr);
        EXPECT_EQ(ErrorMessage<EReadError>([&] { ReadComponentTree(siblingTimers(count), form); }), tooMany)
            << count << " objects";
    }
}
