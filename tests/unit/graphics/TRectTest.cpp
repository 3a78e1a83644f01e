/*
 * Checks that Bounds, Offset and OffsetRect stop each edge at the ends of int instead of wrapping
 * round.
 */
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

TEST(TRectOffset, EdgesMovedBeyondIntStopAtItsEnds)
{
    EXPECT_EQ(Rect(1, 2, 3, 4).Offset(10, -20), Rect(11, -18, 13, -16));
    // The right edge stops one short of its full move while the left one moves by 2, so the
    // rectangle becomes narrower: edges are limited one by one, not the move as a whole.
    EXPECT_EQ(Rect(0, -5, INT_MAX - 1, 5).Offset(2, 0), Rect(2, -5, INT_MAX, 5));
    EXPECT_EQ(Rect(INT_MIN + 1, INT_MIN, 7, 0).Offset(-3, INT_MIN), Rect(INT_MIN, INT_MIN, 4, INT_MIN));
    TRect moved = Rect(-10, -10, 10, 10);
    EXPECT_TRUE(OffsetRect(&moved, INT_MAX, INT_MIN));
    EXPECT_EQ(moved, Rect(INT_MAX - 10, INT_MIN, INT_MAX, INT_MIN + 10));
}
