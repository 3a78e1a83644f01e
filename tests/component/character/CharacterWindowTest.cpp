// The character window as loaded from its built-in description: every
// component with its class and stored values, the component order the frame
// list walks, and the window it makes of them before any input.
#include "character/Zelvanowindow1.h"
#include "platform/qt/TMediaPlayer.h"
#include "platform/qt/TMenuItem.h"
#include "platform/qt/TOpenDialog.h"
#include "platform/qt/TPopupMenu.h"
#include "platform/qt/TTimer.h"
#include "region/Region.h"
#include "tests/component/character/CharacterTestSupport.h"
#include "tests/support/EventLoop.h"

#include <QWindow>
#include <QRegion>
#include <QWidget>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// A file that cannot be opened gives an empty vector, which then shows up as a size mismatch in
// the test.
std::vector<std::uint8_t> AssetFile(const std::string& Name)
{
    std::ifstream in(std::string(ZELVANO_ASSETS_DIR) + "/" + Name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Reads the window's current region back rectangle by rectangle, in the region's own order, so it
// can be compared directly with what StoredOutline returns.
std::vector<StoredRect> WindowOutline(const TForm& Form)
{
    std::vector<StoredRect> rects;
    for (int i = 0; i < RegionRectCount(Form.WindowRgn()); ++i) {
        const RgnRect r = RegionRect(Form.WindowRgn(), i);
        rects.push_back({r.Left, r.Top, r.Right, r.Bottom});
    }
    return rects;
}

// QRect takes a width and a height, and Right and Bottom lie just outside the rectangle: Left 10
// and Right 15 give a width of 5.
QRegion AsQRegion(const std::vector<StoredRect>& Rects)
{
    QRegion region;
    for (const StoredRect& r : Rects)
        region += QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
    return region;
}

// Builds the application and its form anew for each test, so a test sees the window as it is right
// after creation.
class CharacterWindow : public testing::Test {
protected:
    // The body runs before the members are destroyed, so the global Form1 is already null while
    // the application goes away, and the next test cannot pick up a stale pointer.
    ~CharacterWindow() override { Form1 = nullptr; }

    // Static because it runs while the fixture's members are still being initialised. CreateForm
    // works on the global Form1, which is then handed out as a reference.
    static TForm1& Created(TApplication& App)
    {
        App.CreateForm(Form1);
        return *Form1;
    }

    // Must stay declared before Form, whose initialiser already uses the application.
    TestApplication Test;
    TForm1& Form = Created(Test.App());
};

TEST_F(CharacterWindow, FormHasItsStoredValues)
{
    EXPECT_EQ(Form.Name(), "Form1");
    EXPECT_EQ(Form.ClassName(), "TForm1");
    EXPECT_EQ(Form.Left(), 20);
    EXPECT_EQ(Form.Top(), 20);
    EXPECT_EQ(Form.Width(), 189);
    EXPECT_EQ(Form.Height(), 271);
    EXPECT_EQ(Form.Caption(), "Zelvano-Player");
    EXPECT_EQ(Form.FormStyle(), fsStayOnTop);
    EXPECT_EQ(Form.Color(), clBtnFace);
    EXPECT_EQ(Form.Font()->Charset(), SHIFTJIS_CHARSET);
    EXPECT_EQ(Form.Font()->Color(), clWindowText);
    EXPECT_EQ(Form.Font()->Height(), -12);
    EXPECT_EQ(Form.Font()->Name(), "ＭＳ Ｐゴシック");
    EXPECT_TRUE(Form.Font()->Style().Empty());
    EXPECT_FALSE(Form.HorzScrollBar()->Visible());
    EXPECT_FALSE(Form.VertScrollBar()->Visible());
    // The stored description names the menu; here that name must have been resolved to the very
    // component the form holds.
    EXPECT_EQ(Form.PopupMenu(), Form.PopupMenu1);
    EXPECT_EQ(Form.PixelsPerInch(), 96);
    EXPECT_EQ(Form.TextHeight(), 12);
    EXPECT_FALSE(Form.OldCreateOrder());
    // Events are compared by the name of their handler, which shows that the stored name was
    // connected without calling it.
    EXPECT_EQ(Form.OnShow.HandlerName(), "FormShow");
    EXPECT_EQ(Form.OnKeyDown.HandlerName(), "FormKeyDown");
    EXPECT_EQ(Form.OnKeyUp.HandlerName(), "FormKeyUp");
    // Asks the Qt widget itself, since the properties above could be right while the real window
    // was never given them.
    const QRect geometry = Form.Widget()->geometry();
    EXPECT_EQ(geometry, QRect(20, 20, 189, 271));
    EXPECT_EQ(Form.Widget()->windowTitle().toStdString(), "Zelvano-Player");
}

// Goes through the sixteen frames by number. They share one position, size, cursor and click
// handler and differ in their name and stored region.
TEST_F(CharacterWindow, FramesLieStackedAtTheCornerWithTheirArtwork)
{
    for (int n = 1; n <= 16; ++n) {
        SCOPED_TRACE("Rgn" + std::to_string(n));
        const TRgn* frame = Form.Frame(n);
        ASSERT_NE(frame, nullptr);
        // The numbered access and the lookup by name must lead to the same object.
        EXPECT_EQ(frame, Form.FindComponent("Rgn" + std::to_string(n)));
        EXPECT_EQ(frame->ClassName(), "TRgn");
        EXPECT_EQ(frame->Parent(), &Form);
        EXPECT_EQ(frame->BoundsRect(), Rect(0, 0, 165, 231));
        EXPECT_EQ(frame->Cursor(), crHandPoint);
        EXPECT_EQ(frame->OnClick.HandlerName(), "N1Click");
        EXPECT_EQ(frame->RgnBitmap()->Width(), 165);
        EXPECT_EQ(frame->RgnBitmap()->Height(), 231);
        const std::vector<std::uint8_t> stored = AssetFile("Rgn" + std::to_string(n) + ".rgn");
        // Asserted before the bytes are compared, because std::equal walks the length of stored
        // and would run past the end of a shorter frame->RgnData().
        ASSERT_EQ(std::size_t(frame->RgnDataSize()), stored.size());
        EXPECT_TRUE(std::equal(stored.begin(), stored.end(), frame->RgnData()));
        EXPECT_NE(frame->RgnHandle(), nullptr);
    }
}

// Covers the player, the frame list and the timer. The player has no file name and must not have
// opened a device merely by being loaded.
TEST_F(CharacterWindow, NonVisualComponentsHaveTheirStoredValues)
{
    const TMediaPlayer& player = *Form.MediaPlayer1;
    EXPECT_EQ(player.ClassName(), "TMediaPlayer");
    EXPECT_EQ(player.Left(), 104);
    EXPECT_EQ(player.Top(), 0);
    EXPECT_EQ(player.Width(), 29);
    EXPECT_EQ(player.Height(), 30);
    EXPECT_TRUE(player.ColoredButtons().Empty());
    EXPECT_EQ(player.VisibleButtons(), TButtonSet {btPlay});
    EXPECT_FALSE(player.AutoEnable());
    EXPECT_FALSE(player.Visible());
    EXPECT_EQ(player.TabOrder(), 0);
    EXPECT_FALSE(player.AutoOpen());
    EXPECT_TRUE(player.AutoRewind());
    EXPECT_EQ(player.DeviceType(), dtAutoSelect);
    EXPECT_EQ(player.FileName(), "");
    EXPECT_FALSE(player.DeviceOpen());

    EXPECT_EQ(Form.RgnList1->ClassName(), "TRgnList");
    EXPECT_TRUE(Form.RgnList1->AutoClear());

    const TTimer& timer = *Form.Timer1;
    EXPECT_EQ(timer.ClassName(), "TTimer");
    EXPECT_EQ(timer.Interval(), 100u);
    EXPECT_TRUE(timer.Enabled());
    EXPECT_EQ(timer.OnTimer().HandlerName(), "Timer1Timer");
    // Enabled is just the stored property; this checks that the timer was really started.
    EXPECT_TRUE(timer.Ticking());
}

TEST_F(CharacterWindow, OpenDialogHasTheTitleAndTheSixFilters)
{
    const std::pair<std::string, std::string> filters[] = {
        {"サウンドファイル (すべての種類)",
         "*.cda;*.mid;*.rmi;*.midi;*.asf;*.wm;*.wma;*.wmv;*.wav;*.snd;*.au;*.aif;*.aifc;*.aiff;*.mp3"},
        {"CDオーディオトラック (*.cda)", "*.cda"},
        {"MIDIファイル (*.mid;*.rmi;*.midi)", "*.mid;*.rmi;*.midi"},
        {"WindowsMediaファイル (*.asf;*.wm;*.wma;*.wmv)", "*.asf;*.wm;*.wma;*.wmv"},
        {"オーディオファイル (*.wav;*.snd;*.au;*.aif;*.aifc;*.aiff)", "*.wav;*.snd;*.au;*.aif;*.aifc;*.aiff"},
        {"MP3ファイル (*.mp3)", "*.mp3"},
    };
    // Descriptions and patterns alternate with a bar between them, as in A|*.a|B|*.b. The first
    // pair gets no leading bar because joined is still empty.
    std::string joined;
    for (const auto& [description, patterns] : filters)
        joined += (joined.empty() ? "" : "|") + description + "|" + patterns;

    const TOpenDialog& dialog = *Form.OpenDialog1;
    EXPECT_EQ(dialog.ClassName(), "TOpenDialog");
    EXPECT_EQ(dialog.Title(), "ＹＥＡＨ！ホットなサウンド聴かせてくれヨっ！");
    EXPECT_EQ(dialog.Filter(), joined);
    EXPECT_EQ(dialog.FilterIndex(), 1);
    EXPECT_EQ(dialog.FileName(), "");
}

// Checks each entry's component, name, caption, check mark and handler in one table. The numbers
// in the names do not follow the menu order: N7 comes second and N4 seventh.
TEST_F(CharacterWindow, MenuListsItsItemsInOrderWithOnlyKeyboardControlChecked)
{
    struct Item {
        TMenuItem* Component;
        const char* Name;
        const char* Caption;
        bool Checked;
        const char* Handler;
    };
    const Item items[] = {
        {Form.N1, "N1", "サウンドチェンジ(&O)...", false, "N1Click"},
        {Form.N7, "N7", "-", false, ""},
        {Form.N2, "N2", "キーボードで操作(&K)", true, "N2Click"},
        {Form.N6, "N6", "マウスで操作(&M)", false, "N6Click"},
        {Form.N3, "N3", "-", false, ""},
        {Form.N5, "N5", "インフォメーション(&I)...", false, "N5Click"},
        {Form.N4, "N4", "-", false, ""},
        {Form.Exit1, "Exit1", "終了する(&X)", false, "Exit1Click"},
    };
    const TPopupMenu& menu = *Form.PopupMenu1;
    EXPECT_EQ(menu.ClassName(), "TPopupMenu");
    // Asserted, because the loop below asks for items 0 to 7.
    ASSERT_EQ(menu.Count(), 8);
    for (int i = 0; i < 8; ++i) {
        const Item& item = items[i];
        SCOPED_TRACE(item.Name);
        EXPECT_EQ(menu.Items(i), item.Component);
        EXPECT_EQ(item.Component->Name(), item.Name);
        EXPECT_EQ(item.Component->ClassName(), "TMenuItem");
        EXPECT_EQ(item.Component->Caption(), item.Caption);
        EXPECT_EQ(item.Component->Checked(), item.Checked);
        EXPECT_EQ(item.Component->OnClick.HandlerName(), item.Handler);
        // A caption of a single dash has to become a separator in the Qt menu, and no other
        // caption may.
        EXPECT_EQ(item.Component->Action()->isSeparator(), std::string(item.Caption) == "-");
    }
}

// Compares complete lists of names, so a missing, additional or swapped component fails. The
// frames come first, from 1 to 16, then the non-visual components and the menu items.
TEST_F(CharacterWindow, ComponentsAreListedInTheirStoredOrder)
{
    std::vector<std::string> expected;
    for (int n = 1; n <= 16; ++n)
        expected.push_back("Rgn" + std::to_string(n));
    for (const char* name : {"MediaPlayer1", "RgnList1", "Timer1", "OpenDialog1", "PopupMenu1", "N1", "N7", "N2", "N6",
                             "N3", "N5", "N4", "Exit1"})
        expected.emplace_back(name);

    std::vector<std::string> listed;
    for (int i = 0; i < Form.ComponentCount(); ++i)
        listed.push_back(Form.Components(i)->Name());
    EXPECT_EQ(listed, expected);
}

// Follows the first frame's outline from the asset file to the form's region and on to the native
// window's mask.
TEST_F(CharacterWindow, StartsBorderlessOnTopInTheShapeOfTheFirstFrame)
{
    const std::vector<StoredRect> first = StoredOutline("Rgn1.rgn");
    // Without this, a window with no region at all would match an empty outline and the test would
    // pass.
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(WindowOutline(Form), first);
    // Compared as QRegion, which looks at the area covered and not at how it is divided into
    // rectangles.
    EXPECT_EQ(Form.Widget()->windowHandle()->mask(), AsQRegion(first));
    EXPECT_EQ(Form.BorderStyle(), bsNone);
    EXPECT_TRUE(Form.Widget()->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(Form.Widget()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(Form.RgnList1->GetCount(), 0); // emptied again by the automatic clearing
    // Exactly one of the stacked frames may be visible, since they all lie at the same place.
    for (int n = 1; n <= 16; ++n)
        EXPECT_EQ(Form.Frame(n)->Shown(), n == 1) << "Rgn" << n;
}

// Checks the walk's state before any tick, then lets the timer run and checks that position, phase
// and outline have not changed.
TEST_F(CharacterWindow, StartsHaltedAndStaysPutWithoutInput)
{
    EXPECT_TRUE(Form.Walk().FStopped);
    EXPECT_EQ(Form.Walk().FPhase, 0);
    EXPECT_EQ(Form.Walk().FMissCount, 0);
    EXPECT_EQ(Form.Walk().FDirection, wdUp);
    EXPECT_EQ(Application->MainForm(), &Form);

    // The timer's interval is 100 ms, so a form that walked without input would have had time to
    // move or change its phase by now.
    RunEventsFor(350); // three ticks or so
    EXPECT_EQ(Form.Left(), 20);
    EXPECT_EQ(Form.Top(), 20);
    EXPECT_EQ(Form.Walk().FPhase, 0);
    EXPECT_EQ(WindowOutline(Form), StoredOutline("Rgn1.rgn"));
}

} // namespace
