// The gallery started as a user starts it, on a private X server: each
// region and shine button on screen shows exactly what `zelvano-design looks`
// paints for it in the state the real mouse put it in, the status line shows
// what `zelvano-design render` paints for the text it should tell, and the
// diamond reshapes the small window in the X server.
// Qt's and gtest's headers come before Xlib's, whose macros (Status, None) they clash with.
#include <QImage>
#include <gtest/gtest.h>

#include "tests/e2e/support/Desktops.h"
#include "tests/e2e/support/PlayerSession.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/NamedRows.h"
#include "tests/support/Waiting.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <thread>

namespace {

// Compares the screen pixel by pixel with pictures the designer tool renders from Gallery.dfm. The
// fixture starts the gallery as a child process on an X server of its own, finds its two windows
// by title and drives them with xdotool. LooksRender and StatusRender give the expected pixels,
// and grabs taken relative to the form's current position give the actual ones. The gallery
// answers input in its own time, so expected changes are polled for, while several checks that
// nothing changed first push a key click through with HandledSoFar. The last test runs once for
// each entry of kDesktops.
constexpr const char* kGalleryTitle = "Zelvano ギャラリー / Gallery";
constexpr const char* kFrameWindowTitle = "Zelvano ギャラリー: 窓 / window";
// The whole line the gallery tells after key s, and below it the one after key k. They are
// compared as painted pixels, so a difference of one character fails a test.
constexpr const char* kAccelEnClick = "OnClick: AccelEnBtn sbsUp";
constexpr const char* kAccelJaClick = "OnClick: AccelJaBtn sbsUp";
// Root window colour as 0xRRGGBB. The fixture paints the desktop with it, and the resize test
// looks for it below the form to prove that no window lies there.
constexpr std::uint32_t kDesktop = 0x203040;

// Where the description places the buttons, in the form's client area.
struct ButtonPlace {
    // The object's name in Gallery.dfm, handed to the designer's looks command. kNowhere is only a
    // point to park the pointer on and is never rendered, so its name stays empty.
    const char* name;
    int left, top;
};
// These places are literals and are not read from Gallery.dfm, so a button moved there needs its
// new place here as well.
constexpr ButtonPlace kStar {"StarBtn", 104, 68};
constexpr ButtonPlace kDiamond {"DiamondBtn", 200, 76};
constexpr ButtonPlace kDisabledStar {"DisabledStarBtn", 304, 68};
constexpr ButtonPlace kActiveFrame {"ActiveFrameBtn", 466, 280};
constexpr ButtonPlace kDisabledDefault {"DisabledDefaultBtn", 16, 336};
constexpr ButtonPlace kOneDownA {"OneDownABtn", 16, 460};
constexpr ButtonPlace kOneDownB {"OneDownBBtn", 84, 460};
constexpr ButtonPlace kOneDownSpeed {"OneDownSpeedBtn", 152, 460};
constexpr ButtonPlace kClickDownHook {"ClickDownHookBtn", 464, 460};
// A point of the form that no control covers.
constexpr ButtonPlace kNowhere {"", 735, 256};
// The status line's rectangle.
constexpr int kStatusLeft = 12, kStatusTop = 504, kStatusWidth = 716, kStatusHeight = 16;

// The looks of a region button, and of a shine button in the designer's order.
enum Look { Normal = 0, Pressed = 1, Disabled = 2 };
// The values are positions in the rendered strip, counted from the left, so they may not be
// reordered: At multiplies them by the width of one look.
enum ShineLook { ActiveDown = 0, Down = 1, Active = 2, Up = 3, ShineDisabled = 4 };
constexpr int kRegionLooks = 3, kShineLooks = 5;

// The designer's render of one button: its looks side by side, transparent
// where the button draws nothing.
class LooksRender {
public:
    // Runs the designer through the shell, on Qt's offscreen platform so that it needs no display,
    // and loads the PNG it writes. The tool's output is discarded, so the exception naming the
    // button is all that tells of a failed render. The number of looks must be the number the tool
    // draws for this kind of button: three for a region button, five for a shine button.
    LooksRender(const std::string& button, const std::filesystem::path& folder, int looks = kRegionLooks)
        : FLooks(looks)
    {
        const std::filesystem::path out = folder / (button + ".png");
        const std::string command = std::string("QT_QPA_PLATFORM=offscreen ") + ZELVANO_DESIGN_PATH + " looks "
                                    + ZELVANO_GALLERY_DIR + "/Gallery.dfm " + button + " " + out.string()
                                    + " >/dev/null 2>&1";
        if (std::system(command.c_str()) != 0 || !FImage.load(QString::fromStdString(out.string())))
            throw std::runtime_error("zelvano-design looks did not render " + button);
        FImage = FImage.convertToFormat(QImage::Format_ARGB32);
    }
    // The picture holds the looks in equal columns. One of 420 pixels with five looks, for
    // example, gives 84 for each, and look 3 then starts at x = 252. A wrong count would cut the
    // columns in the wrong places.
    int Width() const { return FImage.width() / FLooks; }
    int Height() const { return FImage.height(); }
    // 0xRRGGBB of the look at (x, y), or nothing where the button draws nothing.
    std::optional<std::uint32_t> At(int look, int x, int y) const
    {
        const QRgb px = FImage.pixel(int(look) * Width() + x, y);
        // Only full transparency counts as not drawn. A pixel with any other alpha is expected on
        // screen in its plain colour, without blending.
        if (qAlpha(px) == 0)
            return std::nullopt;
        return std::uint32_t(px & 0xffffff);
    }

private:
    int FLooks;
    QImage FImage;
};

// The designer's render of the gallery's status line telling Text: the
// description with that caption, beside links to its pictures and small window.
std::vector<std::uint32_t> StatusRender(const std::string& text, const std::filesystem::path& folder)
{
    // Builds a changed copy of the description in the temporary folder, so the gallery's own files
    // stay untouched. The links keep its pictures and the small window's description reachable
    // from the copy's folder.
    const std::filesystem::path gallery = ZELVANO_GALLERY_DIR;
    const std::filesystem::path here = folder / "status";
    std::filesystem::create_directories(here);
    // One test renders several texts in the same folder, and creating a link that is already there
    // would throw, hence the check.
    for (const char* name : {"art", "FrameWindow.dfm"})
        if (!std::filesystem::exists(here / name))
            std::filesystem::create_symlink(gallery / name, here / name);
    std::ifstream in(gallery / "Gallery.dfm");
    std::string description((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Each search starts where the one before ended, so the caption replaced is the first one
    // after the StatusLine object and not that of an earlier control. A failed search gives npos,
    // and searching on from npos fails too, so one check after all three is enough.
    const std::size_t status = description.find("object StatusLine:");
    const std::size_t caption = description.find("Caption = ", status);
    const std::size_t end = description.find('\n', caption);
    if (status == std::string::npos || caption == std::string::npos || end == std::string::npos)
        throw std::runtime_error("Gallery.dfm has no status line caption");
    // Replaces the rest of the line, up to but not including its line break. The text goes between
    // the quotes unescaped, so it must contain no single quote itself.
    description.replace(caption, end - caption, "Caption = '" + text + "'");
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before the designer reads it.
    std::ofstream(here / "Gallery.dfm") << description;
    const std::filesystem::path out = here / "status.png";
    const std::string command = std::string("QT_QPA_PLATFORM=offscreen ") + ZELVANO_DESIGN_PATH + " render "
                                + (here / "Gallery.dfm").string() + " " + out.string() + " >/dev/null 2>&1";
    QImage image;
    if (std::system(command.c_str()) != 0 || !image.load(QString::fromStdString(out.string())))
        throw std::runtime_error("zelvano-design render did not paint the status line " + text);
    std::vector<std::uint32_t> pixels;
    // Cuts the status line out row by row from the top, 716 x 16 = 11456 values without alpha.
    // StatusPixels grabs the same rectangle from the screen, so the two vectors can be compared
    // directly.
    for (int y = kStatusTop; y < kStatusTop + kStatusHeight; ++y)
        for (int x = kStatusLeft; x < kStatusLeft + kStatusWidth; ++x)
            pixels.push_back(image.pixel(x, y) & 0xffffff);
    return pixels;
}

class GalleryOnScreen : public testing::Test {
protected:
    // Every test gets a new X server, temporary folder and gallery process, so no latched button
    // or status text carries over from another test. A window that does not appear is not an error
    // here: its handle is 0, and the tests assert on it first.
    explicit GalleryOnScreen(XSession::WindowManager Manager = XSession::WindowManager::Absent) : Session(Manager)
    {
        char pattern[] = "/tmp/zelvano-gallery-e2e-XXXXXX";
        if (mkdtemp(pattern) == nullptr)
            throw std::runtime_error("mkdtemp failed");
        FTemp = pattern;
        SetRootColour(Session, kDesktop);
        // The pointer starts off the form: a control that finds it there when
        // the form maps tells its enter, and later its leave, whenever the
        // gallery gets round to them, over what a test waits to be told.
        RunWithDisplay(Session, "xdotool mousemove 1010 750");
        // The xcb platform makes the gallery open real X windows, unlike the offscreen designer
        // runs. DISPLAY points it at this fixture's server.
        Gallery = std::make_unique<ChildProcess>(
            std::vector<std::string> {ZELVANO_GALLERY_PATH},
            std::map<std::string, std::string> {
                {"DISPLAY", Session.DisplayName()}, {"XDG_RUNTIME_DIR", FTemp.string()}, {"QT_QPA_PLATFORM", "xcb"}});
        Form = Session.WaitForWindow(kGalleryTitle, 10s);
        FrameWindow = Session.WaitForWindow(kFrameWindowTitle, 10s);
    }
    ~GalleryOnScreen() override
    {
        // The gallery has to end before its runtime folder is removed and before Session, a
        // member, is destroyed after this body. The error code overload keeps a failed removal
        // from throwing out of the destructor.
        Gallery.reset();
        std::error_code ignored;
        std::filesystem::remove_all(FTemp, ignored);
    }

    // Pixels of the button's place on screen that differ from the look; 0 when it shows exactly that look.
    int Mismatches(const ButtonPlace& place, const LooksRender& render, int look)
    {
        // The position is read again at each call, because a window manager may place the form
        // anywhere and may move it between two polls.
        const auto [x, y] = Session.Position(Form);
        const ScreenArea area = GrabScreen(Session, x + place.left, y + place.top, render.Width(), render.Height());
        int mismatches = 0;
        int compared = 0;
        for (int py = 0; py < render.Height(); ++py)
            for (int px = 0; px < render.Width(); ++px)
                if (const auto expected = render.At(look, px, py)) {
                    ++compared;
                    mismatches += area.At(area.left + px, area.top + py) != *expected;
                }
        // A look with no drawn pixel at all would otherwise count zero differences and pass as
        // shown. With -1 it can never equal the 0 that callers ask for.
        return compared > 0 ? mismatches : -1;
    }
    // Polls, because the gallery repaints some time after the input was sent. It returns at the
    // first match, so it cannot show that a look stays: the corner and disabled tests call
    // HandledSoFar and then Mismatches once instead.
    bool ShowsLook(const ButtonPlace& place, const LooksRender& render, int look)
    {
        return WaitFor([&] { return Mismatches(place, render, look) == 0; }, 3s, 20ms);
    }

    // Screen point of a place in the form's client area.
    std::string Point(int left, int top)
    {
        const auto [x, y] = Session.Position(Form);
        return std::to_string(x + left) + " " + std::to_string(y + top);
    }
    std::string Middle(const ButtonPlace& place, const LooksRender& render)
    {
        return Point(place.left + render.Width() / 2, place.top + render.Height() / 2);
    }
    int Xdotool(const std::string& arguments) { return RunWithDisplay(Session, "xdotool " + arguments); }

    // The status line's pixels, to see that it changed.
    std::vector<std::uint32_t> StatusPixels()
    {
        const auto [x, y] = Session.Position(Form);
        return GrabScreen(Session, x + kStatusLeft, y + kStatusTop, kStatusWidth, kStatusHeight).pixels;
    }
    // Clicks an accelerator button with its key and waits until the click
    // is told: the gallery has then handled every input sent before, and
    // painted what they changed in the same pass. Of the two buttons, the
    // one whose click the status line does not tell already.
    bool HandledSoFar()
    {
        // A line that already tells the click would satisfy Tells at once and prove nothing.
        // Called twice in a row, this presses s the first time, finds the AccelEnBtn text in place
        // the second time, and presses k.
        const bool english = StatusPixels() != StatusRender(kAccelEnClick, FTemp);
        return Xdotool(english ? "key s" : "key k") == 0 && Tells(english ? kAccelEnClick : kAccelJaClick);
    }

    // Whether the status line comes to show Text as the designer paints it.
    bool Tells(const std::string& text)
    {
        // Rendered once, before the wait, since each render starts a process and would use up the
        // three seconds if done at every poll.
        const std::vector<std::uint32_t> expected = StatusRender(text, FTemp);
        return WaitFor([&] { return StatusPixels() == expected; }, 3s, 20ms);
    }

    std::filesystem::path FTemp;
    XSession Session;
    std::unique_ptr<ChildProcess> Gallery;
    Window Form = 0;
    Window FrameWindow = 0;
};

// The pixels of a stored outline block's rectangles.
PixelSet BlockPixels(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    const std::vector<unsigned char> block((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Reads a little-endian 32-bit number. The bytes are unsigned so that one above 127 does not
    // spread its sign over the others, and at() throws on a missing or cut-off file instead of
    // letting an empty shape be compared.
    auto i32 = [&](std::size_t at) {
        return std::int32_t(block.at(at) | block.at(at + 1) << 8 | block.at(at + 2) << 16 | block.at(at + 3) << 24);
    };
    std::vector<ShapeRect> rects;
    // The rectangle count is at byte 8, and the rectangles follow from byte 32, 16 bytes each.
    // They are stored as left, top, right, bottom and turned into position and size: (10, 20, 30,
    // 25) becomes 20 wide and 5 high at (10, 20).
    for (int n = 0; n < i32(8); ++n) {
        const std::size_t at = 32 + std::size_t(n) * 16;
        rects.push_back({i32(at), i32(at + 4), i32(at + 8) - i32(at), i32(at + 12) - i32(at + 4)});
    }
    PixelSet pixels = PixelsOf(rects);
    std::sort(pixels.begin(), pixels.end());
    return pixels;
}

// The X server may split the same region into other rectangles than the stored block does. Both
// sides are therefore spread into pixels and sorted, so that only the area covered decides.
PixelSet ShapePixels(XSession& session, Window window)
{
    PixelSet pixels = PixelsOf(session.BoundingShape(window));
    std::sort(pixels.begin(), pixels.end());
    return pixels;
}

TEST_F(GalleryOnScreen, ARegionButtonShowsTheDesignersLooksAsItIsHoveredPressedAndReleased)
{
    ASSERT_NE(Form, 0u) << "the gallery did not appear";
    const LooksRender star(kStar.name, FTemp);
    EXPECT_TRUE(ShowsLook(kStar, star, Normal)) << Mismatches(kStar, star, Normal) << " pixels differ";

    const std::string centre = Point(kStar.left + star.Width() / 2, kStar.top + star.Height() / 2);
    ASSERT_EQ(Xdotool("mousemove " + centre), 0);
    EXPECT_TRUE(ShowsLook(kStar, star, Normal)) << "hovering changed the look";
    // Only a change of the line is looked for in this test, so one snapshot is taken before the
    // press and another before the release.
    const std::vector<std::uint32_t> statusBefore = StatusPixels();

    ASSERT_EQ(Xdotool("mousedown 1"), 0);
    EXPECT_TRUE(ShowsLook(kStar, star, Pressed)) << Mismatches(kStar, star, Pressed) << " pixels differ";
    EXPECT_TRUE(WaitFor([&] { return StatusPixels() != statusBefore; }, 3s)) << "the press was not told";
    const std::vector<std::uint32_t> statusPressed = StatusPixels();

    ASSERT_EQ(Xdotool("mouseup 1"), 0);
    EXPECT_TRUE(ShowsLook(kStar, star, Normal)) << Mismatches(kStar, star, Normal) << " pixels differ";
    EXPECT_TRUE(WaitFor([&] { return StatusPixels() != statusPressed; }, 3s)) << "the click was not told";
}

TEST_F(GalleryOnScreen, APressOnTheButtonsCornerOutsideItsOutlineKeepsTheNormalLook)
{
    ASSERT_NE(Form, 0u) << "the gallery did not appear";
    const LooksRender star(kStar.name, FTemp);
    ASSERT_TRUE(ShowsLook(kStar, star, Normal)) << Mismatches(kStar, star, Normal) << " pixels differ";
    // One pixel in from the left and two rows up from the bottom of the button's rectangle: inside
    // the control but outside its outline. The button is still held down when the look is
    // compared, as a wrong pressed look would vanish on release.
    ASSERT_EQ(Xdotool("mousemove " + Point(kStar.left + 1, kStar.top + star.Height() - 2)), 0);
    ASSERT_EQ(Xdotool("mousedown 1"), 0);
    ASSERT_TRUE(HandledSoFar());
    EXPECT_EQ(Mismatches(kStar, star, Normal), 0);
    ASSERT_EQ(Xdotool("mouseup 1"), 0);
}

TEST_F(GalleryOnScreen, ADisabledButtonShowsItsDisabledLookAndStaysSoWhenPressed)
{
    ASSERT_NE(Form, 0u) << "the gallery did not appear";
    const LooksRender disabled(kDisabledStar.name, FTemp);
    EXPECT_TRUE(ShowsLook(kDisabledStar, disabled, Disabled))
        << Mismatches(kDisabledStar, disabled, Disabled) << " pixels differ";
    ASSERT_EQ(Xdotool("mousemove " + Point(kDisabledStar.left + 32, kDisabledStar.top + 31) + " mousedown 1"), 0);
    ASSERT_TRUE(HandledSoFar());
    EXPECT_EQ(Mismatches(kDisabledStar, disabled, Disabled), 0);
    ASSERT_EQ(Xdotool("mouseup 1"), 0);
}

TEST_F(GalleryOnScreen, TheDiamondReshapesTheSmallWindowFromOneFrameToTheOther)
{
    ASSERT_NE(Form, 0u) << "the gallery did not appear";
    ASSERT_NE(FrameWindow, 0u) << "the small window did not appear";
    const PixelSet round = BlockPixels(std::string(ZELVANO_GALLERY_DIR) + "/art/FrameRound.rgn");
    const PixelSet heart = BlockPixels(std::string(ZELVANO_GALLERY_DIR) + "/art/FrameHeart.rgn");
    EXPECT_TRUE(WaitFor([&] { return ShapePixels(Session, FrameWindow) == round; }, 3s));

    const std::string diamond = Point(kDiamond.left + 36, kDiamond.top + 24);
    ASSERT_EQ(Xdotool("mousemove " + diamond + " click 1"), 0);
    EXPECT_TRUE(WaitFor([&] { return ShapePixels(Session, FrameWindow) == heart; }, 3s));
    // The pointer has not moved, so this is a second click on the diamond, which brings the first
    // shape back.
    ASSERT_EQ(Xdotool("click 1"), 0);
    EXPECT_TRUE(WaitFor([&] { return ShapePixels(Session, FrameWindow) == round; }, 3s));
}

TEST_F(GalleryOnScreen, ClosingTheGalleryEndsTheProgramAndItsSmallWindow)
{
    ASSERT_NE(Form, 0u) << "the gallery did not appear";
    RequestClose(Session, Form);
    // A gallery still running after five seconds gives an empty optional, which differs from 0
    // just as a failing exit code does.
    EXPECT_EQ(Gallery->WaitForExit(5s), std::optional<int>(0));
    EXPECT_TRUE(Session.MappedWindows(kFrameWindowTitle).empty());
}

TEST_F(GalleryOnScreen, AShineButtonShowsTheDesignersLooksAsItIsHoveredPressedAndReleased)
{
    ASSERT_NE(Form, 0u) << "the gallery did not appear";
    const LooksRender button(kActiveFrame.name, FTemp, kShineLooks);
    ASSERT_EQ(Xdotool("mousemove " + Point(kNowhere.left, kNowhere.top)), 0);
    EXPECT_TRUE(ShowsLook(kActiveFrame, button, Up)) << Mismatches(kActiveFrame, button, Up) << " pixels differ";

    ASSERT_EQ(Xdotool("mousemove " + Middle(kActiveFrame, button)), 0);
    EXPECT_TRUE(ShowsLook(kActiveFrame, button, Active))
        << Mismatches(kActiveFrame, button, Active) << " pixels differ";
    // The position told is relative to the button. xdotool puts the pointer straight on the
    // middle, so the enter is told there.
    EXPECT_TRUE(Tells("OnMouseEnter: ActiveFrameBtn (42, 14)"));

    ASSERT_EQ(Xdotool("mousedown 1"), 0);
    EXPECT_TRUE(ShowsLook(kActiveFrame, button, ActiveDown))
        << Mismatches(kActiveFrame, button, ActiveDown) << " pixels differ";

    ASSERT_EQ(Xdotool("mouseup 1"), 0);
    // The pointer still rests on the button after the release, so the look goes back to Active and
    // not to Up.
    EXPECT_TRUE(ShowsLook(kActiveFrame, button, Active))
        << Mismatches(kActiveFrame, button, Active) << " pixels differ";
    EXPECT_TRUE(Tells("OnClick: ActiveFrameBtn sbsUp")) << "the click was not told, or an enter hid it";

    ASSERT_EQ(Xdotool("mousemove " + Point(kNowhere.left, kNowhere.top)), 0);
    EXPECT_TRUE(ShowsLook(kActiveFrame, button, Up)) << Mismatches(kActiveFrame, button, Up) << " pixels differ";
    // Still relative to the button, though the pointer is now outside it: 735 - 466 = 269 and 256
    // - 280 = -24.
    EXPECT_TRUE(Tells("OnMouseLeave: ActiveFrameBtn (269, -24)"));
}

TEST_F(GalleryOnScreen, TheLatchedGroupShowsItsDownButtonPressedAndItsSpeedButtonRaisesIt)
{
    ASSERT_NE(Form, 0u) << "the gallery did not appear";
    const LooksRender a(kOneDownA.name, FTemp, kShineLooks);
    const LooksRender b(kOneDownB.name, FTemp, kShineLooks);
    ASSERT_EQ(Xdotool("mousemove " + Point(kNowhere.left, kNowhere.top)), 0);
    // OneDownBBtn is the latched one when the gallery starts. The pointer is moved away first,
    // because a hovered button shows one of the active looks instead of Down or Up.
    EXPECT_TRUE(ShowsLook(kOneDownB, b, Down)) << Mismatches(kOneDownB, b, Down) << " pixels differ";
    EXPECT_TRUE(ShowsLook(kOneDownA, a, Up)) << Mismatches(kOneDownA, a, Up) << " pixels differ";

    ASSERT_EQ(Xdotool("mousemove " + Middle(kOneDownA, a) + " click 1"), 0);
    // The click latches A and raises B. A shows ActiveDown as long as the pointer is on it, and
    // plain Down once the pointer has left.
    EXPECT_TRUE(ShowsLook(kOneDownA, a, ActiveDown)) << Mismatches(kOneDownA, a, ActiveDown) << " pixels differ";
    EXPECT_TRUE(ShowsLook(kOneDownB, b, Up)) << Mismatches(kOneDownB, b, Up) << " pixels differ";
    EXPECT_TRUE(Tells("OnClick: OneDownABtn sbsDown"));

    ASSERT_EQ(Xdotool("mousemove " + Point(kNowhere.left, kNowhere.top)), 0);
    EXPECT_TRUE(ShowsLook(kOneDownA, a, Down)) << Mismatches(kOneDownA, a, Down) << " pixels differ";
    EXPECT_TRUE(Tells("OnMouseLeave: OneDownABtn (719, -204)"));

    // No looks are rendered for the speed button, so the point inside it is given by fixed offsets
    // instead of Middle.
    ASSERT_EQ(Xdotool("mousemove " + Point(kOneDownSpeed.left + 32, kOneDownSpeed.top + 14) + " click 1"), 0);
    EXPECT_TRUE(ShowsLook(kOneDownA, a, Up)) << Mismatches(kOneDownA, a, Up) << " pixels differ";
    EXPECT_TRUE(Tells("OnClick: OneDownSpeedBtn"));
}

TEST_F(GalleryOnScreen, AClickDownHookButtonIsToldPressedWhileItsHandlerRuns)
{
    ASSERT_NE(Form, 0u) << "the gallery did not appear";
    const LooksRender hook(kClickDownHook.name, FTemp, kShineLooks);
    ASSERT_EQ(Xdotool("mousemove " + Middle(kClickDownHook, hook) + " click 1"), 0);
    // The text keeps the state the button had while its handler ran, pressed here where the other
    // buttons tell sbsUp. Once the click is over, the look below is Active again.
    EXPECT_TRUE(Tells("OnClick: ClickDownHookBtn sbsActiveDown"));
    EXPECT_TRUE(ShowsLook(kClickDownHook, hook, Active))
        << Mismatches(kClickDownHook, hook, Active) << " pixels differ";
}

TEST_F(GalleryOnScreen, ADisabledShineButtonShowsItsDisabledLookAndStaysSoWhenPressed)
{
    ASSERT_NE(Form, 0u) << "the gallery did not appear";
    const LooksRender disabled(kDisabledDefault.name, FTemp, kShineLooks);
    ASSERT_EQ(Xdotool("mousemove " + Point(kNowhere.left, kNowhere.top)), 0);
    EXPECT_TRUE(ShowsLook(kDisabledDefault, disabled, ShineDisabled))
        << Mismatches(kDisabledDefault, disabled, ShineDisabled) << " pixels differ";
    ASSERT_EQ(Xdotool("mousemove " + Middle(kDisabledDefault, disabled) + " mousedown 1"), 0);
    ASSERT_TRUE(HandledSoFar());
    EXPECT_EQ(Mismatches(kDisabledDefault, disabled, ShineDisabled), 0);
    ASSERT_EQ(Xdotool("mouseup 1"), 0);
    // Checked a second time after the release, since a disabled button could also go wrong there.
    // This call uses the other accelerator key than the one above.
    ASSERT_TRUE(HandledSoFar());
    EXPECT_EQ(Mismatches(kDisabledDefault, disabled, ShineDisabled), 0);
}

TEST_F(GalleryOnScreen, AnAcceleratorKeyClicksItsButtonAndADisabledButtonIgnoresItsOwn)
{
    ASSERT_NE(Form, 0u) << "the gallery did not appear";
    ASSERT_EQ(Xdotool("mousemove " + Point(kNowhere.left, kNowhere.top)), 0);
    ASSERT_EQ(Xdotool("key s"), 0);
    EXPECT_TRUE(Tells(kAccelEnClick));
    ASSERT_EQ(Xdotool("key n"), 0);
    // A key ignored leaves nothing to see, and any later key the gallery
    // answers would tell its own click over the one looked for: this check
    // keeps a quiet period.
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(StatusPixels(), StatusRender("OnClick: AccelEnBtn sbsUp", FTemp)) << "the disabled button took its key";
    // An enabled button's key is answered afterwards, which shows that the keyboard still reached
    // the gallery when the disabled button's key was sent.
    ASSERT_EQ(Xdotool("key k"), 0);
    EXPECT_TRUE(Tells(kAccelJaClick));
}

// The gallery's form has a single border: no one can resize its window.
class GalleryOnEachDesktop : public GalleryOnScreen, public testing::WithParamInterface<DesktopCase> {
protected:
    // GalleryOnScreen is already a testing::Test, so the class adds only WithParamInterface;
    // TestWithParam would bring in a second Test base.
    GalleryOnEachDesktop() : GalleryOnScreen(GetParam().Manager) {}

    std::pair<int, int> Size(Window window)
    {
        XWindowAttributes attributes {};
        XGetWindowAttributes(Session.Connection(), window, &attributes);
        return {attributes.width, attributes.height};
    }
    std::vector<std::string> AllowedActions(Window window)
    {
        std::vector<std::string> names;
        Atom type;
        int format;
        unsigned long count, after;
        unsigned char* data = nullptr;
        const Atom property = XInternAtom(Session.Connection(), "_NET_WM_ALLOWED_ACTIONS", False);
        // Reads at most 64 atoms. Xlib returns 32-bit items as an array of longs, which is why the
        // data can be read as Atom. A window without the property gives an empty list, and the
        // list and each name are Xlib's memory, to be released with XFree.
        if (XGetWindowProperty(Session.Connection(), window, property, 0, 64, False, XA_ATOM, &type, &format, &count,
                               &after, &data)
                == Success
            && data != nullptr) {
            const auto* atoms = reinterpret_cast<const Atom*>(data);
            for (unsigned long i = 0; i < count; ++i)
                if (char* name = XGetAtomName(Session.Connection(), atoms[i])) {
                    names.emplace_back(name);
                    XFree(name);
                }
            XFree(data);
        }
        return names;
    }
};

INSTANTIATE_TEST_SUITE_P(Desktops, GalleryOnEachDesktop, testing::ValuesIn(kDesktops), TRowName());

// The form's client area, without any window manager frame. The status line's rectangle ends at
// (728, 520), which leaves a margin of 12 on both sides.
constexpr std::pair<int, int> kFormSize {740, 532};

TEST_P(GalleryOnEachDesktop, TheWindowKeepsItsSizeAndLeavesNothingUnpaintedWhenAskedForAnother)
{
    ASSERT_NE(Form, 0u) << "the gallery did not appear";
    XSizeHints hints {};
    long supplied = 0;
    ASSERT_TRUE(XGetWMNormalHints(Session.Connection(), Form, &hints, &supplied));
    EXPECT_TRUE((hints.flags & PMinSize) && (hints.flags & PMaxSize))
        << "the window manager is not told of a fixed size";
    EXPECT_EQ(std::pair(hints.min_width, hints.min_height), kFormSize);
    EXPECT_EQ(std::pair(hints.max_width, hints.max_height), kFormSize);
    if (GetParam().Manager == XSession::WindowManager::Openbox) {
        // Openbox sets the property some time after it takes the window over. Without this wait an
        // empty list would pass the loop below with nothing checked.
        ASSERT_TRUE(WaitFor([&] { return !AllowedActions(Form).empty(); }, 3s));
        // The maximize actions are matched by their beginning, which covers both the horizontal
        // and the vertical one.
        for (const std::string& action : AllowedActions(Form))
            EXPECT_TRUE(action != "_NET_WM_ACTION_RESIZE" && action.find("_NET_WM_ACTION_MAXIMIZE") != 0)
                << "openbox offers " << action;
    }

    const std::string id = std::to_string(Form);
    // Without a window manager the X server applies this directly and the form has to return to
    // its size itself. Openbox receives the request first and has the size hints to go by.
    ASSERT_EQ(Xdotool("windowsize " + id + " 900 700"), 0);
    // A move asked after it is handled after it, by a window manager too.
    const auto [x, y] = Session.Position(Form);
    // The form has the right size from the start, so without the move the size check below could
    // pass before the resize was even handled.
    ASSERT_EQ(Xdotool("windowmove " + id + " " + std::to_string(x + 8) + " " + std::to_string(y + 8)), 0);
    ASSERT_TRUE(WaitFor([&] { return Session.Position(Form) != std::pair(x, y); }, 3s)) << "the move was not made";
    EXPECT_TRUE(WaitFor([&] { return Size(Form) == kFormSize; }, 3s))
        << "the window became " << Size(Form).first << " x " << Size(Form).second;
    // Below the form, where the larger window would have been, the desktop shows.
    const auto [left, top] = Session.Position(Form);
    EXPECT_TRUE(WaitFor(
        [&] {
            // Starts 24 pixels below the form, clear of a frame's lower edge, and covers rows 556
            // to 655 counted from the form's top. A window 900 x 700 would cover all of it.
            const ScreenArea beside = GrabScreen(Session, left + 100, top + kFormSize.second + 24, 500, 100);
            return std::all_of(beside.pixels.begin(), beside.pixels.end(),
                               [](std::uint32_t p) { return p == kDesktop; });
        },
        3s))
        << "the window's new area shows below the form";
}

} // namespace
