/*
 * Builds regions from rectangles or encoded blocks and compares the rectangles they hold with
 * expected lists. Most tests go through unionOf to make a region and rectsOf to read it back, so
 * the order of the rectangles counts as well as the area. Blocks link these handles to the RgnData
 * codec: what GetRegionData writes has to decode to the same rectangles, and ExtCreateRegion takes
 * what EncodeRgnData makes. The later tests pin down the banded normal form with a table of
 * rectangle lists, then check that combined and scaled regions keep to it.
 */
#include "platform/rgnhandles/RgnHandles.h"
#include "region/RgnData.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>
#include "tests/support/NamedRows.h"

namespace {

// Reads the rectangles by index in the region's own order, without sorting, so a comparison also
// checks that order.
std::vector<RgnRect> rectsOf(HRGN region)
{
    std::vector<RgnRect> rects;
    for (int i = 0; i < RegionRectCount(region); ++i)
        rects.push_back(RegionRect(region, i));
    return rects;
}

// Starts from an empty region and ORs in one rectangle at a time, with the result as both source
// and destination. Each piece is released at the end of its turn, so the result must not depend on
// the piece's handle.
UniqueRgn unionOf(const std::vector<RgnRect>& rects)
{
    UniqueRgn result = CreateRectRgn(0, 0, 0, 0);
    for (const RgnRect& r : rects) {
        UniqueRgn piece = CreateRectRgn(r.Left, r.Top, r.Right, r.Bottom);
        CombineRgn(result.get(), result.get(), piece.get(), RGN_OR);
    }
    return result;
}

// Takes a valid 48-byte block of one rectangle, cuts or pads it with zeros to the wanted length,
// then overwrites dwSize, iType and nCount. The other header fields keep the values of that one
// rectangle, so a case differs only in what it names.
std::vector<std::uint8_t> blockWithHeader(std::uint32_t size, std::uint32_t type, std::uint32_t count,
                                          std::size_t bytes)
{
    std::vector<std::uint8_t> block = EncodeRgnData({{0, 0, 4, 4}});
    block.resize(bytes, 0);
    auto put = [&](std::size_t at, std::uint32_t v) {
        // Writes the value low byte first, as the block format wants it, and drops bytes that
        // would fall past the end of a shortened block.
        for (int i = 0; i < 4; ++i)
            if (at + i < block.size())
                block[at + i] = std::uint8_t(v >> (8 * i));
    };
    put(0, size);
    put(4, type);
    put(8, count);
    return block;
}

} // namespace

// GoogleTest finds PrintTo through the argument's own namespace, so this must stay outside the
// unnamed namespace to be used in failure messages.
void PrintTo(const RgnRect& r, std::ostream* os)
{
    *os << "(" << r.Left << ", " << r.Top << ", " << r.Right << ", " << r.Bottom << ")";
}

TEST(Regions, UnionOfRowsWithTheSameSpansMergesIntoOneBand)
{
    UniqueRgn region = unionOf({{2, 0, 5, 1}, {2, 1, 5, 2}, {2, 2, 5, 3}});
    EXPECT_EQ(rectsOf(region.get()), (std::vector<RgnRect> {{2, 0, 5, 3}}));
}

TEST(Regions, UnionKeepsRowsSeparatedByAnEmptyRowApart)
{
    UniqueRgn region = unionOf({{2, 0, 5, 1}, {2, 2, 5, 3}});
    EXPECT_EQ(rectsOf(region.get()), (std::vector<RgnRect> {{2, 0, 5, 1}, {2, 2, 5, 3}}));
}

TEST(Regions, UnionJoinsTouchingRectanglesOfOneRow)
{
    // The first two pieces meet at x = 3 and become one span from 0 to 6. The third starts at 8,
    // two pixels further on, and stays separate.
    UniqueRgn region = unionOf({{0, 0, 3, 1}, {3, 0, 6, 1}, {8, 0, 9, 1}});
    EXPECT_EQ(rectsOf(region.get()), (std::vector<RgnRect> {{0, 0, 6, 1}, {8, 0, 9, 1}}));
    EXPECT_TRUE(IsNormalForm(rectsOf(region.get())));
}

TEST(Regions, CombineWithANullSourceFailsAndLeavesTheDestination)
{
    UniqueRgn dest = CreateRectRgn(0, 0, 4, 4);
    EXPECT_EQ(CombineRgn(dest.get(), dest.get(), nullptr, RGN_OR), RGN_ERROR);
    EXPECT_EQ(rectsOf(dest.get()), (std::vector<RgnRect> {{0, 0, 4, 4}}));
}

TEST(Regions, RectanglesAreHalfOpenForHitTests)
{
    UniqueRgn region = CreateRectRgn(1, 1, 3, 3);
    EXPECT_TRUE(PtInRegion(region.get(), 1, 1));
    EXPECT_TRUE(PtInRegion(region.get(), 2, 2));
    EXPECT_FALSE(PtInRegion(region.get(), 3, 2));
    EXPECT_FALSE(PtInRegion(region.get(), 2, 3));
    // A null region contains no point and is not an error.
    EXPECT_FALSE(PtInRegion(nullptr, 0, 0));
}

TEST(Regions, BlockReadBackEqualsTheRegionsRectangles)
{
    UniqueRgn region = unionOf({{1, 0, 3, 1}, {5, 0, 7, 1}, {1, 1, 7, 2}});
    // With no buffer the call only reports the size needed: 32 bytes of header and 3 rectangles of
    // 16, or 80.
    const std::uint32_t length = GetRegionData(region.get(), 0, nullptr);
    ASSERT_EQ(length, 32u + 16u * 3);
    std::vector<std::uint8_t> block(length);
    EXPECT_EQ(GetRegionData(region.get(), length - 1, block.data()), 0u) << "a short buffer is refused";
    ASSERT_EQ(GetRegionData(region.get(), length, block.data()), length);
    const RgnDataContents contents = DecodeRgnData(block.data(), std::int32_t(length));
    EXPECT_EQ(contents.header.nRgnSize, 48u);
    EXPECT_EQ(contents.header.rcBound, (RgnRect {1, 0, 7, 2}));
    EXPECT_EQ(contents.rects, rectsOf(region.get()));
}

// Each x becomes 2x + 100 and each y becomes y / 2 - 3. For the second rectangle, x runs from 2 *
// 2 + 100 = 104 to 6 * 2 + 100 = 112, and y from 4 / 2 - 3 = -1 to 8 / 2 - 3 = 1.
TEST(Regions, ExtCreateRegionScalesThenOffsets)
{
    const std::vector<std::uint8_t> block = EncodeRgnData({{0, 0, 10, 4}, {2, 4, 6, 8}});
    XFORM transform;
    transform.eM11 = 2.0f;
    transform.eM22 = 0.5f;
    transform.eDx = 100;
    transform.eDy = -3;
    UniqueRgn region = ExtCreateRegion(&transform, std::uint32_t(block.size()), block.data());
    ASSERT_NE(region, nullptr);
    EXPECT_EQ(rectsOf(region.get()), (std::vector<RgnRect> {{100, -3, 120, -1}, {104, -1, 112, 1}}));
}

// Only the offsets are set, so this also relies on a fresh XFORM having a scale of one: 3 + 20 =
// 23 and 7 + 30 = 37.
TEST(Regions, ExtCreateRegionWithUnitScaleOnlyShifts)
{
    const std::vector<std::uint8_t> block = EncodeRgnData({{3, 7, 9, 8}});
    XFORM transform;
    transform.eDx = 20;
    transform.eDy = 30;
    UniqueRgn region = ExtCreateRegion(&transform, std::uint32_t(block.size()), block.data());
    EXPECT_EQ(rectsOf(region.get()), (std::vector<RgnRect> {{23, 37, 29, 38}}));
}

TEST(Regions, ExtCreateRegionRefusesMalformedBlocks)
{
    struct Case {
        const char* name;
        std::vector<std::uint8_t> block;
        std::uint32_t length;
    };
    // The overflowing count is chosen so that a 32-bit product looks right: 0x10000001 * 16 is
    // 0x100000010, which wraps to 16, just the bytes that the block holds after its header. The
    // check therefore has to be made without wrapping.
    const std::vector<Case> cases = {
        {"shorter than its header", blockWithHeader(32, 1, 0, 20), 20},
        {"header size 40", blockWithHeader(40, 1, 1, 48), 48},
        {"type 2", blockWithHeader(32, 2, 1, 48), 48},
        {"one rectangle more than given", blockWithHeader(32, 1, 2, 48), 48},
        {"count that overflows 32 bits when multiplied", blockWithHeader(32, 1, 0x10000001u, 48), 48},
        {"length larger than the bytes' header claims is fine, smaller is not", blockWithHeader(32, 1, 1, 48), 47},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ExtCreateRegion(nullptr, c.length, c.block.data()), nullptr) << c.name;
    EXPECT_EQ(ExtCreateRegion(nullptr, 48, nullptr), nullptr) << "null block";
}

// An empty region still has a handle. A null result is kept for blocks that are refused, so
// callers can tell the two apart.
TEST(Regions, ExtCreateRegionOfAnEmptyBlockIsEmpty)
{
    const std::vector<std::uint8_t> block = EncodeRgnData({});
    ASSERT_EQ(block.size(), 32u);
    UniqueRgn region = ExtCreateRegion(nullptr, 32, block.data());
    ASSERT_NE(region, nullptr);
    EXPECT_TRUE(RegionIsEmpty(region.get()));
}

struct NormalFormCase {
    const char* name;
    std::vector<RgnRect> rects;
    bool normal;
};
void PrintTo(const NormalFormCase& c, std::ostream* os)
{
    *os << c.name;
}

class BandedNormalForm : public ::testing::TestWithParam<NormalFormCase> {};

// The table spells out the rule: no rectangle is empty, bands run downwards without overlapping,
// and the spans of a band share top and bottom and run left to right with a gap between them.
// Bands that touch must differ in their spans, or they would have to be one band.
TEST_P(BandedNormalForm, IsRecognised)
{
    EXPECT_EQ(IsNormalForm(GetParam().rects), GetParam().normal);
}

// Bands several rows high, and bands of one row each as a picture's outline gives them.
INSTANTIATE_TEST_SUITE_P(
    Rectangles, BandedNormalForm,
    ::testing::Values(NormalFormCase {"NoRectangles", {}, true}, NormalFormCase {"OneRectangle", {{0, 0, 4, 4}}, true},
                      NormalFormCase {"TwoSpansInOneBand", {{0, 0, 2, 4}, {3, 0, 5, 4}}, true},
                      NormalFormCase {"TwoSpansInOneRow", {{0, 0, 2, 1}, {3, 0, 5, 1}}, true},
                      NormalFormCase {"TouchingBandsWithOtherSpans", {{0, 0, 4, 2}, {0, 2, 6, 4}}, true},
                      NormalFormCase {"TouchingRowsWithOtherSpans", {{0, 0, 2, 1}, {0, 1, 3, 2}}, true},
                      NormalFormCase {"SameSpansAcrossAGap", {{0, 0, 4, 2}, {0, 3, 4, 5}}, true},
                      NormalFormCase {"SameSpansAcrossAnEmptyRow", {{0, 0, 2, 1}, {0, 2, 2, 3}}, true},
                      NormalFormCase {"EmptyRectangle", {{0, 0, 0, 4}}, false},
                      NormalFormCase {"EmptyRectangleOfOneRow", {{0, 0, 0, 1}}, false},
                      NormalFormCase {"TouchingSpansInOneBand", {{0, 0, 2, 4}, {2, 0, 5, 4}}, false},
                      NormalFormCase {"TouchingSpansInOneRow", {{0, 0, 2, 1}, {2, 0, 5, 1}}, false},
                      NormalFormCase {"SpansOutOfOrder", {{3, 0, 5, 4}, {0, 0, 2, 4}}, false},
                      NormalFormCase {"SpansOutOfOrderInOneRow", {{3, 0, 5, 1}, {0, 0, 2, 1}}, false},
                      NormalFormCase {"BandWithTwoBottoms", {{0, 0, 2, 4}, {3, 0, 5, 3}}, false},
                      NormalFormCase {"OverlappingBands", {{0, 0, 4, 3}, {0, 2, 6, 4}}, false},
                      NormalFormCase {"BandsOutOfOrder", {{0, 4, 4, 6}, {0, 0, 4, 2}}, false},
                      NormalFormCase {"RowsOutOfOrder", {{0, 2, 1, 3}, {0, 0, 1, 1}}, false},
                      NormalFormCase {"TouchingBandsWithTheSameSpans", {{0, 0, 4, 2}, {0, 2, 4, 4}}, false},
                      NormalFormCase {"TouchingRowsWithTheSameSpans", {{0, 0, 2, 1}, {0, 1, 2, 2}}, false}),
    TRowName());

TEST(Regions, EveryRegionMadeIsInBandedNormalForm)
{
    UniqueRgn region = CreateRectRgn(0, 0, 10, 10);
    const UniqueRgn hole = CreateRectRgn(3, 3, 6, 6);
    // The hole lies wholly inside the square, so XOR cuts it out. That leaves one rectangle above
    // it, one on each side and one below, four in all.
    CombineRgn(region.get(), region.get(), hole.get(), RGN_XOR);
    const std::vector<RgnRect> rects = rectsOf(region.get());
    EXPECT_TRUE(IsNormalForm(rects));
    EXPECT_EQ(rects.size(), 4u);
}

// A region drawn at a whole number of device pixels per logical one.
TEST(Regions, ScaledRectanglesCoverEachLogicalPixelAsASquareAndStayBanded)
{
    UniqueRgn region = CreateRectRgn(0, 0, 10, 10);
    const UniqueRgn hole = CreateRectRgn(3, 3, 6, 6);
    CombineRgn(region.get(), region.get(), hole.get(), RGN_XOR);
    std::vector<RgnRect> scaled;
    for (const RgnRect& r : rectsOf(region.get()))
        scaled.push_back(ScaledRect(r, 2));
    EXPECT_TRUE(IsNormalForm(scaled));
    // Checks the doubled region pixel by pixel against the original. Device columns 6 to 11 all
    // divide down to logical columns 3 to 5, so the hole has to grow from 3 to 6 pixels a side.
    const UniqueRgn device = unionOf(scaled);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            EXPECT_EQ(PtInRegion(device.get(), x, y), PtInRegion(region.get(), x / 2, y / 2)) << x << ", " << y;
}

TEST(Regions, ScalingARectangleMultipliesEveryEdgeNegativeOnesToo)
{
    EXPECT_EQ(ScaledRect({-3, 2, 5, 7}, 3), (RgnRect {-9, 6, 15, 21}));
    EXPECT_EQ(ScaledRect({-3, 2, 5, 7}, 1), (RgnRect {-3, 2, 5, 7}));
}
