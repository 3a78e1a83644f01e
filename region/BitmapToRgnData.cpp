/*
 * Scans a bitmap row by row, hands each run of pixels unlike the bottom-left one to a builder,
 * then lets the builder write the region block. RunsToBands, the default, holds the current row
 * back until a run of another row or a request for the result closes it, and merges it into the
 * band above when the runs match. RunsToRegion unites the runs in a platform region instead.
 * RunsToBands relies on the order of the runs, since it compares a row with the last band only.
 */
#include "region/BitmapToRgnData.h"

#include "platform/base/Exception.h"
#include "platform/graphics/TBitmap.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <new>

namespace {

// A row may give 101 runs; a 102nd start is refused. Window regions of the
// original system could not take wider rows.
constexpr int MaxRunsPerRow = 101;

void bringToScannableFormat(TBitmap& bitmap)
{
    // Leaves just two layouts for scanRows to compare, one byte or three bytes a pixel.
    switch (bitmap.PixelFormat()) {
    case pf1bit:
    case pf4bit: bitmap.SetPixelFormat(pf8bit); break;
    case pf8bit:
    case pf24bit: break;
    default: bitmap.SetPixelFormat(pf24bit); break;
    }
}

// Visits each run of non-key pixels in a row, left to right.
// Throws when a row holds more runs than a window region can take.
template <class IsKey, class OnRun>
void forEachRun(int width, IsKey isKey, OnRun onRun)
{
    int x = 0;
    int runs = 0;
    while (x < width) {
        if (runs >= MaxRunsPerRow)
            throw EInvalidGraphic("ﾋﾞｯﾄﾏｯﾌﾟの形状が不適です");
        while (x < width && isKey(x))
            ++x;
        if (x == width)
            return;
        const int start = x;
        while (x < width && !isKey(x))
            ++x;
        // The right end is exclusive. In a row 6 wide with key pixels at 0, 3 and 4, the runs are
        // (1, 3) and (5, 6).
        onRun(start, x);
        ++runs;
        ++x; // the pixel at x is a key pixel or past the row's end
    }
}

void scanRows(TBitmap& bitmap, RgnDataBuilder& builder)
{
    const int width = bitmap.Width();
    const int height = bitmap.Height();
    if (bitmap.PixelFormat() == pf8bit) {
        // The key is a palette index, not a colour: two entries of the same colour still count as
        // different.
        const std::uint8_t key = bitmap.ScanLine(height - 1)[0];
        for (int y = 0; y < height; ++y) {
            const std::uint8_t* row = bitmap.ScanLine(y);
            forEachRun(
                width, [&](int x) { return row[x] == key; },
                [&](int left, int right) { builder.AddRun(y, left, right); });
        }
    } else if (bitmap.PixelFormat() == pf24bit) {
        std::uint8_t key[3];
        std::memcpy(key, bitmap.ScanLine(height - 1), 3);
        for (int y = 0; y < height; ++y) {
            const std::uint8_t* row = bitmap.ScanLine(y);
            forEachRun(
                width, [&](int x) { return SameRGBTriple(row + 3 * x, key); },
                [&](int left, int right) { builder.AddRun(y, left, right); });
        }
    }
}

// Length and Fill follow each other with no run added between them, because RunsToBands refuses a
// length that no longer matches its rectangles.
std::int32_t extract(RgnDataBuilder& builder, RgnDataPtr& block)
{
    const std::int32_t length = builder.Length();
    block.reset(new std::uint8_t[std::size_t(length)]);
    if (!builder.Fill(block.get(), length))
        throw EConvertError("ﾘｰｼﾞｮﾝﾃﾞｰﾀが抽出できません");
    return length;
}

} // namespace

bool SameRGBTriple(const std::uint8_t* A, const std::uint8_t* B)
{
    return A[0] == B[0] && A[1] == B[1] && A[2] == B[2];
}

void RunsToBands::AddRun(int y, int left, int right)
{
    // A row is closed by the first run of another row, so the last row stays pending until Rects
    // closes it.
    if (!FRow.empty() && FRow.front().Top != y)
        FinishRow();
    FRow.push_back({left, y, right, y + 1});
}

// Stretches the last band over the pending row or appends the row as a new band. With nothing
// pending it does nothing, so Rects, Length and Fill can be called repeatedly.
void RunsToBands::FinishRow()
{
    if (FRow.empty())
        return;
    const int y = FRow.front().Top;
    bool extends = false;
    // The band must end exactly where this row starts. Rows 2 and 3 with the run (1, 4) become the
    // one rectangle (1, 2, 4, 4); with row 3 empty and the run again in row 4, a second band
    // starts at 4.
    if (FHaveBand && FRects[FLastBandStart].Bottom == y && FRects.size() - FLastBandStart == FRow.size()) {
        extends = true;
        for (std::size_t i = 0; i < FRow.size() && extends; ++i)
            extends =
                FRects[FLastBandStart + i].Left == FRow[i].Left && FRects[FLastBandStart + i].Right == FRow[i].Right;
    }
    if (extends) {
        for (std::size_t i = FLastBandStart; i < FRects.size(); ++i)
            FRects[i].Bottom = y + 1;
    } else {
        // Taken before the insert, while the size is still the index of the new band's first
        // rectangle.
        FLastBandStart = FRects.size();
        FRects.insert(FRects.end(), FRow.begin(), FRow.end());
        FHaveBand = true;
    }
    FRow.clear();
}

const std::vector<RgnRect>& RunsToBands::Rects()
{
    FinishRow();
    return FRects;
}

std::int32_t RunsToBands::Length()
{
    // Three rectangles need 32 + 16 × 3 = 80 bytes.
    return std::int32_t(RgnDataHeaderSize + RgnDataRectSize * Rects().size());
}

bool RunsToBands::Fill(std::uint8_t* block, std::int32_t length)
{
    // Written in place: the block is what the caller keeps.
    if (length != Length())
        return false;
    FillRgnData(block, Rects());
    return true;
}

// CombineRgn needs an existing region as its destination, so the union starts from an empty one.
RunsToRegion::RunsToRegion() : FRegion(CreateRectRgn(0, 0, 0, 0))
{}

void RunsToRegion::AddRun(int y, int left, int right)
{
    UniqueRgn run = CreateRectRgn(left, y, right, y + 1);
    CombineRgn(FRegion.get(), FRegion.get(), run.get(), RGN_OR);
}

std::int32_t RunsToRegion::Length()
{
    // Without a buffer GetRegionData returns the number of bytes it needs.
    return std::int32_t(GetRegionData(FRegion.get(), 0, nullptr));
}

bool RunsToRegion::Fill(std::uint8_t* block, std::int32_t length)
{
    return GetRegionData(FRegion.get(), std::uint32_t(length), block) != 0;
}

std::int32_t BitmapToRgnData(TBitmap* Bitmap, RgnDataPtr& Block)
{
    RunsToBands builder;
    return BitmapToRgnData(Bitmap, Block, builder);
}

std::int32_t BitmapToRgnData(TBitmap* Bitmap, RgnDataPtr& Block, RgnDataBuilder& Builder)
{
    // Dropped before the checks, so that their errors too leave the caller without a block.
    Block.reset();
    if (Bitmap == nullptr || Bitmap->Empty())
        throw EInvalidGraphic("ﾋﾞｯﾄﾏｯﾌﾟが正しくｾｯﾄされていません");
    if (Bitmap->Width() == 0 || Bitmap->Height() == 0)
        throw EInvalidGraphic("幅または高さが 0 です");
    bringToScannableFormat(*Bitmap);
    // Both kinds of memory failure in the scan or the extraction come out as one Exception; other
    // errors keep their type and text.
    try {
        scanRows(*Bitmap, Builder);
        return extract(Builder, Block);
    } catch (const EOutOfMemory&) {
        Block.reset();
        throw Exception("ﾒﾓﾘ獲得に失敗しました");
    } catch (const std::bad_alloc&) {
        Block.reset();
        throw Exception("ﾒﾓﾘ獲得に失敗しました");
    } catch (const EConvertError&) {
        Block.reset();
        throw;
    } catch (...) {
        Block.reset();
        throw;
    }
}
