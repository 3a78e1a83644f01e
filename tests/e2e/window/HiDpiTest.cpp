// The character window on a screen of more device pixels than logical ones
// (Qt's scale factor on Xvfb): the figure drawn at the whole ratio, its X
// shape, its moves and the mouse's dead box all scaled alike; a fractional
// ratio draws as the whole one below it.
// GoogleTest before Xlib, whose macros (None, Bool) would break its headers.
#include <gtest/gtest.h>

#include "tests/e2e/support/PlayerSession.h"
#include "tests/e2e/support/Watching.h"
#include "tests/e2e/support/WindowPaths.h"
#include "tests/support/Waiting.h"

#include <algorithm>
#include <set>

namespace {

constexpr std::uint32_t kDesktop = kStartedDesktop;
// The program's logical start place and its logical step.
constexpr int kStartX = 20, kStartY = 20, kStep = 8;
// A figure pixel inside the dead box, where the menu is opened from.
constexpr int kTorsoX = 82, kTorsoY = 120;
constexpr int kMouseItem = 2;

PixelSet scaled(const PixelSet& pixels, int factor)
{
    PixelSet result;
    for (auto [x, y] : pixels)
        for (int dy = 0; dy < factor; ++dy)
            for (int dx = 0; dx < factor; ++dx)
                result.emplace_back(x * factor + dx, y * factor + dy);
    std::sort(result.begin(), result.end());
    return result;
}

// The frame whose outline, scaled, is exactly the shape; 0 for none.
int frameWithScaledOutline(const PixelSet& shape, int factor)
{
    for (int frame = 1; frame <= 16; ++frame)
        if (scaled(FrameArt::Get().Outline(frame), factor) == shape)
            return frame;
    return 0;
}

// The program started past its dialog with a scale asked of Qt, for the
// whole program or for the screen.
class ScaledPlayer : public ::testing::Test {
protected:
    ScaledPlayer(const char* variable, const char* scale, int expectedRatio, const WindowPathCase& path)
        : FX(XSession::WindowManager::Absent, 1280, 1024), FVariable(variable), FScale(scale), FRatio(expectedRatio),
          FPath(path)
    {}

    void SetUp() override
    {
        SetRootColour(FX, kDesktop);
        std::map<std::string, std::string> environment = WindowPathEnvironment(FPath);
        environment[FVariable] = FScale;
        FPlayer = std::make_unique<PlayerSession>(FX, environment);
        std::string failure;
        ASSERT_TRUE(FPlayer->StartPastDialog(failure)) << failure;
        FWindow = FPlayer->CharacterWindow();
    }

    // The place and the frame its scaled outline shows, read under one grab.
    std::pair<std::pair<int, int>, int> sample()
    {
        XGrabServer(FX.Connection());
        const std::vector<ShapeRect> shape = FX.BoundingShape(FWindow);
        const auto place = FX.Position(FWindow);
        XUngrabServer(FX.Connection());
        XFlush(FX.Connection());
        return {place, frameWithScaledOutline(PixelsOf(shape), FRatio)};
    }

    // Samples until the window has stayed put for a while; the resting one.
    std::pair<std::pair<int, int>, int> untilResting(std::chrono::milliseconds timeout)
    {
        auto last = sample();
        auto lastMove = std::chrono::steady_clock::now();
        WaitFor(
            [&] {
                const auto now = sample();
                if (now != last)
                    lastMove = std::chrono::steady_clock::now();
                last = now;
                return std::chrono::steady_clock::now() - lastMove >= 6 * kNominalTick;
            },
            timeout);
        return last;
    }

    // Holds the key for this many of the program's steps, checking every
    // place seen is whole device steps to the right of the start; the places
    // seen, the resting one last.
    std::vector<std::pair<int, int>> holdRight(int steps)
    {
        std::vector<std::pair<int, int>> places {sample().first};
        FPlayer->Xdotool("keydown Right");
        WaitFor(
            [&] {
                places.push_back(sample().first);
                return std::set(places.begin(), places.end()).size() > std::size_t(steps);
            },
            10s);
        FPlayer->Xdotool("keyup Right");
        places.push_back(untilResting(2s).first);
        return places;
    }

    int Device(int logical) const { return logical * FRatio; }

    XSession FX;
    std::string FVariable, FScale;
    int FRatio;
    WindowPathCase FPath;
    std::unique_ptr<PlayerSession> FPlayer;
    Window FWindow = 0;
};

class TwiceScaledWindow : public ScaledPlayer, public ::testing::WithParamInterface<WindowPathCase> {
protected:
    TwiceScaledWindow() : ScaledPlayer("QT_SCALE_FACTOR", "2", 2, GetParam()) {}
};

struct FractionCase {
    const char* name;
    const char* variable;
};

const FractionCase kFractionCases[] = {
    {"ProgramScale", "QT_SCALE_FACTOR"},
    {"ScreenScale", "QT_SCREEN_SCALE_FACTORS"},
};

void PrintTo(const FractionCase& c, std::ostream* os)
{
    *os << c.name;
}

class FractionallyScaledWindow : public ScaledPlayer,
                                 public ::testing::WithParamInterface<std::tuple<FractionCase, WindowPathCase>> {
protected:
    FractionallyScaledWindow() : ScaledPlayer(std::get<0>(GetParam()).variable, "1.5", 1, std::get<1>(GetParam())) {}
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Paths, TwiceScaledWindow, ::testing::ValuesIn(kWindowPaths),
                         [](const auto& info) { return PathRowName(info); });

TEST_P(TwiceScaledWindow, StandsAtTheStartPlaceInDevicePixelsWithTheFirstOutlineScaledByTwo)
{
    EXPECT_EQ(FX.Position(FWindow), std::pair(40, 40));
    EXPECT_EQ(PixelsOf(FX.BoundingShape(FWindow)), scaled(FrameArt::Get().Outline(1), 2));
}

TEST_P(TwiceScaledWindow, ShowsTheFirstPictureWithEachPixelATwoByTwoSquare)
{
    const PictureCheck check = WaitForFrameOnScreen(FX, 40, 40, 1, kDesktop, 3s, 2);
    FX.SaveScreenshot(ArtifactPath(std::string("hidpi-first-frame-") + GetParam().Name + ".png"));
    EXPECT_EQ(check.compared, 378 * 542);
    EXPECT_EQ(check.mismatches, 0) << check.firstMismatches;
}

TEST_P(TwiceScaledWindow, AStepMovesSixteenDevicePixelsAndShapeAndPictureFollowTheFrame)
{
    const std::vector<std::pair<int, int>> places = holdRight(5);
    for (auto [x, y] : places) {
        EXPECT_EQ(y, 40);
        EXPECT_EQ((x - 40) % 16, 0) << "at x " << x;
    }
    const auto [rest, frame] = untilResting(2s);
    EXPECT_GT(rest.first, 40) << "no step taken";
    ASSERT_GE(frame, 1) << "the shape is no frame's outline scaled by two";
    EXPECT_LE(frame, 4) << "not a frame of the walk to the right";
    const PictureCheck check = WaitForFrameOnScreen(FX, rest.first, rest.second, frame, kDesktop, 3s, 2);
    EXPECT_EQ(check.mismatches, 0) << check.firstMismatches;
}

TEST_P(TwiceScaledWindow, TheMousesDeadBoxKeepsItsLogicalEdges)
{
    FPlayer->OpenMenuAt(Device(kTorsoX), Device(kTorsoY));
    FPlayer->ChooseMenuItem(kMouseItem);
    ASSERT_TRUE(WaitForPopupMenuClosed(FX, 5s)) << "the menu stayed";
    // On the box's top-left corner nothing moves; one logical pixel to its
    // left, one step of sixteen device pixels brings the cursor inside.
    FPlayer->Xdotool("mousemove " + std::to_string(Device(kStartX + 50)) + " " + std::to_string(Device(kStartY + 50)));
    EXPECT_EQ(untilResting(3s).first, std::pair(40, 40));
    FPlayer->Xdotool("mousemove " + std::to_string(Device(kStartX + 49)) + " " + std::to_string(Device(kStartY + 100)));
    EXPECT_EQ(untilResting(3s).first, std::pair(40 - 16, 40));
}

TEST_P(FractionallyScaledWindow, DrawsAsAtRatioOne)
{
    EXPECT_EQ(FX.Position(FWindow), std::pair(kStartX, kStartY));
    EXPECT_EQ(PixelsOf(FX.BoundingShape(FWindow)), FrameArt::Get().Outline(1));
    const PictureCheck check = WaitForFrameOnScreen(FX, kStartX, kStartY, 1, kDesktop, 3s);
    EXPECT_EQ(check.compared, 189 * 271);
    EXPECT_EQ(check.mismatches, 0) << check.firstMismatches;
    const std::vector<std::pair<int, int>> places = holdRight(4);
    for (auto [x, y] : places) {
        EXPECT_EQ(y, kStartY);
        EXPECT_EQ((x - kStartX) % kStep, 0) << "at x " << x;
    }
    EXPECT_GT(places.back().first, kStartX) << "no step taken";
}

INSTANTIATE_TEST_SUITE_P(OneAndAHalf, FractionallyScaledWindow,
                         ::testing::Combine(::testing::ValuesIn(kFractionCases), ::testing::ValuesIn(kWindowPaths)),
                         [](const auto& info) { return PathRowName(info); });
