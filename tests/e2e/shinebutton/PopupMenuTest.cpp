// A popup menu takes the release of the right press that opened it; the
// form must not go on taking the right button as held. PopupMenus.dfm
// (beside this file, with the round button's pictures from the gallery's
// art) on a real X server through zelvano-design show, with openbox and
// without a window manager:
//
//   P1 (10,10) "One"   P2 (80,10) "Two"   shine buttons, 60 x 30, no group
//   R1 (160,10) a round TRgnBtn, 56 x 56, with a menu of its own
//   the form (320 x 80) has a menu for the rest
#include "tests/e2e/shinebutton/DesignShow.h"
#include "tests/support/NamedRows.h"
#include "tests/support/Waiting.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace {

using Spot = DesignShow::Spot;
constexpr Spot P1 {40, 25}, P2 {110, 25}, R1 {188, 38}, Empty {290, 60};
// On R1's round face, up and left of the middle, where the menu opened at
// the middle does not cover it.
constexpr Spot R1Face {176, 26};

struct Desktop {
    const char* Name;
    XSession::WindowManager WindowManager;
};
void PrintTo(const Desktop& d, std::ostream* os)
{
    *os << d.Name;
}

class AfterAPopupMenu : public ::testing::TestWithParam<Desktop> {
protected:
    AfterAPopupMenu() : FShow(GetParam().WindowManager) {}
    ~AfterAPopupMenu() override
    {
        std::error_code ignored;
        if (!FFormFolder.empty())
            std::filesystem::remove_all(FFormFolder, ignored);
    }

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(CopyTheForm());
        ASSERT_TRUE(FShow.Start((FFormFolder / "PopupMenus.dfm").string(), "Popup menus")) << "the form did not appear";
    }

    // The description and its pictures side by side, where the tool looks for them.
    void CopyTheForm()
    {
        namespace fs = std::filesystem;
        char pattern[] = "/tmp/zelvano-popup-form-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        FFormFolder = pattern;
        fs::copy_file(ZELVANO_POPUP_FORM, FFormFolder / "PopupMenus.dfm");
        for (const char* picture : {"RoundNormal.bmp", "RoundPressed.bmp", "RoundDisabled.bmp", "RoundNormal.rgn"})
            fs::copy_file(fs::path(ZELVANO_GALLERY_ART) / picture, FFormFolder / picture);
    }

    void OpenMenuAndEscape()
    {
        ASSERT_NE(WaitForPopupMenu(FShow.X(), 5s), 0u) << "no menu opened";
        ASSERT_TRUE(FShow.Xdotool("key Escape"));
        ASSERT_TRUE(WaitForPopupMenuClosed(FShow.X(), 5s)) << "the menu stayed open";
    }

    DesignShow FShow;
    std::filesystem::path FFormFolder;
};

bool Has(const std::vector<std::string>& Lines, const std::string& Line)
{
    return std::find(Lines.begin(), Lines.end(), Line) != Lines.end();
}

// Before, the form still took the right button as held after the menu: the
// next left press captured P2 for good, and the click on P1 went to P2.
TEST_P(AfterAPopupMenu, EveryButtonClicksAgain)
{
    FShow.MoveTo(P1);
    ASSERT_TRUE(FShow.Xdotool("click 3"));
    ASSERT_NO_FATAL_FAILURE(OpenMenuAndEscape());
    FShow.ClickAt(P2);
    FShow.ClickAt(P1);
    FShow.MoveTo(Empty);
    const auto lines = FShow.NewLines("P1.OnMouseLeave Down=False sbsActive");
    EXPECT_TRUE(Has(lines, "P1.OnMouseUp Down=False sbsActive"))
        << "P1 never heard of the right release" << Joined(lines);
    EXPECT_TRUE(Has(lines, "P2.OnClick Down=False sbsUp")) << Joined(lines);
    EXPECT_TRUE(Has(lines, "P1.OnClick Down=False sbsUp")) << Joined(lines);
    EXPECT_EQ(lines.back(), "P1.OnMouseLeave Down=False sbsActive") << Joined(lines);
}

// Before, the region button never heard of the right release and stayed
// drawn pressed.
TEST_P(AfterAPopupMenu, ARegionButtonIsDrawnUpAgainAndHearsItsRelease)
{
    FShow.MoveTo(R1);
    const std::uint32_t up = FShow.PixelAt(R1Face);
    ASSERT_TRUE(FShow.Xdotool("mousedown 3"));
    EXPECT_TRUE(WaitFor([&] { return FShow.PixelAt(R1Face) != up; }, 3s)) << "the press did not show";
    ASSERT_TRUE(FShow.Xdotool("mouseup 3"));
    ASSERT_NO_FATAL_FAILURE(OpenMenuAndEscape());
    const auto lines = FShow.NewLines("R1.OnMouseUp");
    EXPECT_EQ(lines.back(), "R1.OnMouseUp") << Joined(lines);
    EXPECT_TRUE(WaitFor([&] { return FShow.PixelAt(R1Face) == up; }, 3s)) << "still drawn pressed";
}

INSTANTIATE_TEST_SUITE_P(Desktops, AfterAPopupMenu,
                         ::testing::Values(Desktop {"NoWindowManager", XSession::WindowManager::Absent},
                                           Desktop {"Openbox", XSession::WindowManager::Openbox}),
                         TRowName());

} // namespace
