/*
 * Checks, for each button state, the face look, the font choice, the content offset and the frame
 * switch it obeys, turning on one switch at a time so that obeying the wrong one shows.
 */
#include "shinebutton/ButtonLooks.h"

#include <gtest/gtest.h>

TEST(ButtonLooksTest, EachStateSelectsItsLookFontOffsetAndFrameSwitch)
{
    // The values stand for active, up and down in that order, so the down switch is the third. The
    // table shows sbsActiveDown following the active switch and sbsDisabled the up switch.
    const TFrameSwitches onlyActive {true, false, false};
    const TFrameSwitches onlyDown {false, false, true};
    const TFrameSwitches onlyUp {false, true, false};
    const struct {
        TShineButtonState state;
        TFaceLook look;
        bool activeFont;
        TPoint offset;
        bool frameWhenOnlyActive, frameWhenOnlyDown, frameWhenOnlyUp;
    } cases[] = {
        {sbsActiveDown, TFaceLook::Pressed, true, {1, 1}, true, false, false},
        {sbsDown, TFaceLook::Pressed, false, {1, 1}, false, true, false},
        {sbsActive, TFaceLook::Raised, true, {0, 0}, true, false, false},
        {sbsUp, TFaceLook::Raised, false, {0, 0}, false, false, true},
        {sbsDisabled, TFaceLook::Raised, false, {0, 0}, false, false, true},
    };
    for (const auto& test : cases) {
        const int n = static_cast<int>(test.state);
        EXPECT_EQ(FaceLookOf(test.state), test.look) << n;
        EXPECT_EQ(UsesActiveFont(test.state), test.activeFont) << n;
        EXPECT_EQ(ContentOffset(test.state), test.offset) << n;
        EXPECT_EQ(FrameShown(test.state, onlyActive), test.frameWhenOnlyActive) << n;
        EXPECT_EQ(FrameShown(test.state, onlyDown), test.frameWhenOnlyDown) << n;
        EXPECT_EQ(FrameShown(test.state, onlyUp), test.frameWhenOnlyUp) << n;
    }
}
