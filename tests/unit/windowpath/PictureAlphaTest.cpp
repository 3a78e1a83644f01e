// A picture's alpha from its shape, against a reference that asks the
// shape's own rectangles of each pixel.
#include "platform/graphics/TBitmap.h"
#include "platform/windowpath/PictureAlpha.h"
#include "tests/support/NamedRows.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <vector>

namespace {

// Derives alpha for a small picture from a region and checks each pixel of the result against
// plain arithmetic on the same rectangles. A row's rectangles take two ways: regionOf joins them
// into the region given to the tested call, while inside compares coordinates directly, so a
// mistake in reading the region does not repeat itself in the expected value. The output bitmap
// starts at another size, so the call must also set its size.
constexpr int kWidth = 7, kHeight = 5;

// Every pixel different, and a top byte that is not alpha: the form's
// back buffer leaves it as anything.
std::uint32_t paintedPixel(int x, int y)
{
    // The low byte is x + 2 and the third byte grows with y, so no two pixels match. Pixel 1,0 is
    // 0x5A010203; the largest sum, at 6,4, is 0x120708, which does not carry into the top byte.
    return 0x5A000000u | std::uint32_t(x * 0x10101 + y * 0x30000 + 0x000102);
}

struct AlphaRow {
    const char* Name;
    // Null for no shape at all.
    std::optional<std::vector<RgnRect>> Shape;
};

void PrintTo(const AlphaRow& row, std::ostream* os)
{
    *os << row.Name;
}

const AlphaRow kRows[] = {
    {"NoShapeLeavesEveryPixelOpaque", std::nullopt},
    {"AnEmptyShapeLeavesEveryPixelTransparent", std::vector<RgnRect> {}},
    {"ARectangleInside", std::vector<RgnRect> {{1, 1, 4, 3}}},
    {"TwoBandsWithAHole", std::vector<RgnRect> {{0, 0, 7, 1}, {0, 1, 2, 4}, {5, 1, 7, 4}}},
    {"AShapeReachingPastEveryEdge", std::vector<RgnRect> {{-3, -2, 2, 9}, {5, -2, 12, 9}}},
    {"AShapeWhollyOutside", std::vector<RgnRect> {{10, 10, 20, 20}}},
};

UniqueRgn regionOf(const std::vector<RgnRect>& rects)
{
    // Starts from an empty region so that each OR adds to it. An empty list therefore gives an
    // empty region, not a null handle.
    UniqueRgn region = CreateRectRgn(0, 0, 0, 0);
    for (const RgnRect& r : rects) {
        UniqueRgn part = CreateRectRgn(r.Left, r.Top, r.Right, r.Bottom);
        CombineRgn(region.get(), region.get(), part.get(), RGN_OR);
    }
    return region;
}

bool inside(const std::vector<RgnRect>& rects, int x, int y)
{
    // Right and bottom edges are outside: {1, 1, 4, 3} covers x 1 to 3 and y 1 to 2.
    for (const RgnRect& r : rects)
        if (x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom)
            return true;
    return false;
}

class PictureAlpha : public ::testing::TestWithParam<AlphaRow> {};

TEST_P(PictureAlpha, OpaqueInsideTheShapeAndAllZeroOutside)
{
    TBitmap picture;
    picture.SetPixelFormat(pf32bit);
    picture.SetSize(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const std::uint32_t pixel = paintedPixel(x, y);
            std::memcpy(picture.ScanLine(y) + x * 4, &pixel, 4);
        }
    const AlphaRow& row = GetParam();
    // A null handle and an empty region ask for opposite results: all opaque, or all zero.
    const UniqueRgn shape = row.Shape ? regionOf(*row.Shape) : nullptr;
    TBitmap out;
    // A picture of another size is made over.
    out.SetPixelFormat(pf32bit);
    out.SetSize(2, 9);
    PictureWithShapeAlpha(picture, shape.get(), out);
    // A wrong size or format ends the test here, before the loop below reads rows that may not
    // exist.
    ASSERT_EQ(out.Width(), kWidth);
    ASSERT_EQ(out.Height(), kHeight);
    ASSERT_EQ(out.PixelFormat(), pf32bit);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            std::uint32_t shown;
            std::memcpy(&shown, out.ScanLine(y) + x * 4, 4);
            const bool opaque = !row.Shape || inside(*row.Shape, x, y);
            // Outside the shape the colour must go as well as the alpha. Inside, 0x5A010203
            // becomes 0xFF010203.
            const std::uint32_t expected = opaque ? 0xFF000000u | (paintedPixel(x, y) & 0xFFFFFF) : 0;
            EXPECT_EQ(shown, expected) << "at " << x << "," << y;
        }
}

INSTANTIATE_TEST_SUITE_P(Shapes, PictureAlpha, ::testing::ValuesIn(kRows), TRowName());

} // namespace
