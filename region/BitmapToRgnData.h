#pragma once
// Turns a picture into the region block of its outline: every pixel whose
// raw value differs from the bottom-left pixel's belongs to the region.
#include "region/RgnData.h"

#include <cstdint>

class TBitmap;

// Where the runs of a picture go. The program builds the block straight from
// the runs (RunsToBands); accumulating them in a platform region gives the
// same bytes and is kept for checking that claim.
class RgnDataBuilder {
public:
    virtual ~RgnDataBuilder() = default;
    // Runs arrive row by row, top to bottom, left to right within a row.
    virtual void AddRun(int y, int left, int right) = 0;
    // Bytes the block will need.
    virtual std::int32_t Length() = 0;
    // Fills a block of Length() bytes; false when the data cannot be had.
    virtual bool Fill(std::uint8_t* block, std::int32_t length) = 0;
};

// Builds the banded normal form directly: rows with the same runs that
// follow one another merge into one band.
class RunsToBands : public RgnDataBuilder {
public:
    void AddRun(int y, int left, int right) override;
    std::int32_t Length() override;
    bool Fill(std::uint8_t* block, std::int32_t length) override;

    const std::vector<RgnRect>& Rects();

private:
    void FinishRow();

    std::vector<RgnRect> FRects; // finished bands
    std::vector<RgnRect> FRow; // runs of the row being read
    std::size_t FLastBandStart = 0; // first rectangle of the last band in FRects
    bool FHaveBand = false;
};

// Unites one-row rectangles in a platform region, as the window system would.
class RunsToRegion : public RgnDataBuilder {
public:
    RunsToRegion();
    void AddRun(int y, int left, int right) override;
    std::int32_t Length() override;
    bool Fill(std::uint8_t* block, std::int32_t length) override;

private:
    UniqueRgn FRegion;
};

// True when the three bytes (blue, green, red) of two pixels are equal.
bool SameRGBTriple(const std::uint8_t* A, const std::uint8_t* B);

// Converts Bitmap (which may change to 8 or 24 bits per pixel) and hands the
// new block to Block. Returns the block's length. Errors:
//   null or empty bitmap          EInvalidGraphic "ﾋﾞｯﾄﾏｯﾌﾟが正しくｾｯﾄされていません"
//   width or height 0             EInvalidGraphic "幅または高さが 0 です"
//   more than 101 runs in a row   EInvalidGraphic "ﾋﾞｯﾄﾏｯﾌﾟの形状が不適です"
//   block cannot be filled        EConvertError   "ﾘｰｼﾞｮﾝﾃﾞｰﾀが抽出できません"
//   memory exhausted              Exception       "ﾒﾓﾘ獲得に失敗しました"
// On any error Block is left empty.
std::int32_t BitmapToRgnData(TBitmap* Bitmap, RgnDataPtr& Block);
std::int32_t BitmapToRgnData(TBitmap* Bitmap, RgnDataPtr& Block, RgnDataBuilder& Builder);
