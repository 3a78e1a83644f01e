/*
 * Turns lists of rectangles into region blocks and back, and moves blocks to and from streams.
 * EncodeRgnData allocates the bytes and leaves the layout to FillRgnData, which works out the
 * bounds but neither sorts nor merges the rectangles. DecodeRgnData checks the header against the
 * length before it reads a rectangle, while the stream functions never look inside a block.
 */
#include "region/RgnData.h"

#include "platform/base/Exception.h"
#include "platform/base/TStream.h"
#include "platform/rgnhandles/RgnDataLayout.h"

#include <algorithm>
#include <cstring>
#include <sstream>

RgnDataContents DecodeRgnData(const std::uint8_t* block, std::int32_t length)
{
    if (block == nullptr || length < std::int32_t(RgnDataHeaderSize))
        throw EConvertError("リージョンデータが短すぎます (" + std::to_string(length) + " バイト)");
    RgnDataContents contents;
    RgnDataHeader& h = contents.header;
    h.dwSize = std::uint32_t(LoadInt32(block));
    h.iType = std::uint32_t(LoadInt32(block + 4));
    h.nCount = std::uint32_t(LoadInt32(block + 8));
    h.nRgnSize = std::uint32_t(LoadInt32(block + 12));
    h.rcBound = LoadRgnRect(block + 16);
    // The product is taken in 64 bits, where a huge count cannot wrap round to a small one. A
    // block of 64 bytes has room for two rectangles; a count of 3 needs 48 bytes where 32 are
    // left, and is refused.
    if (h.dwSize != RgnDataHeaderSize || h.iType != RDH_RECTANGLES
        || std::uint64_t(h.nCount) * RgnDataRectSize > std::uint64_t(length) - RgnDataHeaderSize)
        throw EConvertError("リージョンデータの形式が正しくありません");
    contents.rects.reserve(h.nCount);
    for (std::uint32_t i = 0; i < h.nCount; ++i) {
        contents.rects.push_back(LoadRgnRect(block + RgnDataHeaderSize + i * RgnDataRectSize));
    }
    return contents;
}

void FillRgnData(std::uint8_t* block, const std::vector<RgnRect>& rects)
{
    RgnRect bound {0, 0, 0, 0};
    if (!rects.empty()) {
        // Starts from a real rectangle, as zeros would pull the origin into the box: (5, 2, 9, 3)
        // and (1, 4, 3, 6) give (1, 2, 9, 6). An empty list keeps the zero box.
        bound = rects.front();
        for (const RgnRect& r : rects) {
            bound.Left = std::min(bound.Left, r.Left);
            bound.Top = std::min(bound.Top, r.Top);
            bound.Right = std::max(bound.Right, r.Right);
            bound.Bottom = std::max(bound.Bottom, r.Bottom);
        }
    }
    std::uint8_t* out = StoreRgnDataHeader(block, std::int32_t(rects.size()), bound);
    for (const RgnRect& r : rects)
        out = StoreRgnRect(out, r);
}

std::vector<std::uint8_t> EncodeRgnData(const std::vector<RgnRect>& rects)
{
    std::vector<std::uint8_t> out(RgnDataHeaderSize + RgnDataRectSize * rects.size());
    FillRgnData(out.data(), rects);
    return out;
}

std::string DescribeRgnData(const RgnDataContents& contents, std::size_t maxRects)
{
    std::ostringstream out;
    const RgnDataHeader& h = contents.header;
    out << "nCount " << h.nCount << ", bounds (" << h.rcBound.Left << ", " << h.rcBound.Top << ", " << h.rcBound.Right
        << ", " << h.rcBound.Bottom << "):";
    for (std::size_t i = 0; i < contents.rects.size() && i < maxRects; ++i) {
        const RgnRect& r = contents.rects[i];
        out << " (" << r.Left << ", " << r.Top << ", " << r.Right << ", " << r.Bottom << ")";
    }
    if (contents.rects.size() > maxRects)
        out << " ...";
    return out.str();
}

void WriteRgnData(TStream& Stream, const std::uint8_t* Block, std::int32_t Length)
{
    // No block writes no bytes, which ReadRgnData turns back into no block.
    if (Block != nullptr && Length > 0)
        Stream.WriteBuffer(Block, Length);
}

void ReadRgnData(TStream& Stream, RgnDataPtr& Block, std::int32_t& Length)
{
    Block.reset();
    Length = static_cast<std::int32_t>(Stream.Size());
    if (Length <= 0)
        return;
    // Read into a local block first, so a failed read leaves Block empty instead of half filled.
    RgnDataPtr bytes(new std::uint8_t[std::size_t(Length)]);
    try {
        Stream.ReadBuffer(bytes.get(), Length);
    } catch (...) {
        Length = 0; // the recorded length always matches the block held
        throw;
    }
    Block = std::move(bytes);
}
