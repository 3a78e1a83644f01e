#include "platform/graphics/TRect.h"

#include <gtest/gtest.h>

#include <climits>

// Stored controls may hold any int for place and size; their rectangles
// must not overflow.
TEST(TRectBounds, FarEdgesBeyondIntStopAtItsEnds)
{
    EXPECT_EQ(Bounds(3, 4, 10, 20), Rect(3, 4, 13, 24));
    EXPECT_EQ(Bounds(INT_MIN, INT_MIN, 2, INT_MIN), Rect(INT_MIN, INT_MIN, INT_MIN + 2, INT_MIN));
    EXPECT_EQ(Bounds(INT_MAX, 0, INT_MAX, 5), Rect(INT_MAX, 0, INT_MAX, 5));
}
