#pragma once
// Region blocks: a region as bytes in the RGNDATA layout.
//
//   offset 0   dwSize    uint32  32
//   offset 4   iType     uint32  1 (rectangles)
//   offset 8   nCount    uint32  rectangles that follow the header
//   offset 12  nRgnSize  uint32  16 × nCount
//   offset 16  rcBound   4 × int32 (left, top, right, bottom), bounding box
//   offset 32  nCount × 4 × int32, each left, top, right, bottom
//
// All little-endian, rectangles half-open. Blocks this program writes are in
// banded normal form (stated at RgnRect, platform/rgnhandles/RgnHandles.h), so
// a block made from a picture is byte-identical to the union of its runs read
// back from a region.
#include "platform/rgnhandles/RgnHandles.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TStream;

// One allocation holding a block; its length travels beside it.
using RgnDataPtr = std::unique_ptr<std::uint8_t[]>;

struct RgnDataHeader {
    std::uint32_t dwSize = 0;
    std::uint32_t iType = 0;
    std::uint32_t nCount = 0;
    std::uint32_t nRgnSize = 0;
    RgnRect rcBound {0, 0, 0, 0};
};

// A decoded block, for tools, tests and printing.
struct RgnDataContents {
    RgnDataHeader header;
    std::vector<RgnRect> rects;
};

// Throws EConvertError when the bytes are not a well-formed block.
RgnDataContents DecodeRgnData(const std::uint8_t* block, std::int32_t length);

// The block of the given rectangles, which must already be in normal form.
std::vector<std::uint8_t> EncodeRgnData(const std::vector<RgnRect>& rects);
// The same, written into a block of 32 + 16 × rects.size() bytes.
void FillRgnData(std::uint8_t* block, const std::vector<RgnRect>& rects);

// "nCount 3, bounds (1, 2, 9, 7): (1, 2, 4, 3) (5, 2, 9, 3) ..." for failure messages.
std::string DescribeRgnData(const RgnDataContents& contents, std::size_t maxRects = 16);

// Stream form of the stored "RgnData" property: exactly the block's bytes,
// nothing before or after them.
void WriteRgnData(TStream& Stream, const std::uint8_t* Block, std::int32_t Length);
// Takes the whole stream as the block; an empty stream gives no block.
// A stream shorter than it claims raises the stream's read error.
void ReadRgnData(TStream& Stream, RgnDataPtr& Block, std::int32_t& Length);
