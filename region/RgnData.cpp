#include "region/RgnData.h"

#include "platform/base/Exception.h"
#include "platform/base/TStream.h"
#include "platform/rgnhandles/RgnDataLayout.h"

#include <algorithm>
#include <cstring>
#include <sstream>

namespace {

bool sameBand(const RgnRect& a, const RgnRect& b)
{
    return a.top == b.top && a.bottom == b.bottom;
}

} // namespace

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
        bound = rects.front();
        for (const RgnRect& r : rects) {
            bound.left = std::min(bound.left, r.left);
            bound.top = std::min(bound.top, r.top);
            bound.right = std::max(bound.right, r.right);
            bound.bottom = std::max(bound.bottom, r.bottom);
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

bool IsNormalForm(const std::vector<RgnRect>& rects)
{
    for (std::size_t i = 0; i < rects.size(); ++i) {
        const RgnRect& r = rects[i];
        if (r.left >= r.right || r.top >= r.bottom)
            return false;
        if (i == 0)
            continue;
        const RgnRect& p = rects[i - 1];
        if (sameBand(p, r)) {
            if (r.left <= p.right) // overlapping or touching within a band
                return false;
        } else if (r.top < p.bottom) {
            return false; // bands out of order or overlapping
        }
    }
    // Vertically touching bands must differ in their spans.
    std::size_t bandStart = 0;
    std::size_t previousStart = 0, previousEnd = 0;
    bool havePrevious = false;
    while (bandStart < rects.size()) {
        std::size_t bandEnd = bandStart;
        while (bandEnd < rects.size() && sameBand(rects[bandEnd], rects[bandStart]))
            ++bandEnd;
        if (havePrevious && rects[previousStart].bottom == rects[bandStart].top
            && bandEnd - bandStart == previousEnd - previousStart) {
            bool sameSpans = true;
            for (std::size_t k = 0; k < bandEnd - bandStart && sameSpans; ++k)
                sameSpans = rects[previousStart + k].left == rects[bandStart + k].left
                            && rects[previousStart + k].right == rects[bandStart + k].right;
            if (sameSpans)
                return false;
        }
        previousStart = bandStart;
        previousEnd = bandEnd;
        havePrevious = true;
        bandStart = bandEnd;
    }
    return true;
}

std::string DescribeRgnData(const RgnDataContents& contents, std::size_t maxRects)
{
    std::ostringstream out;
    const RgnDataHeader& h = contents.header;
    out << "nCount " << h.nCount << ", bounds (" << h.rcBound.left << ", " << h.rcBound.top << ", " << h.rcBound.right
        << ", " << h.rcBound.bottom << "):";
    for (std::size_t i = 0; i < contents.rects.size() && i < maxRects; ++i) {
        const RgnRect& r = contents.rects[i];
        out << " (" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
    }
    if (contents.rects.size() > maxRects)
        out << " ...";
    return out.str();
}

void WriteRgnData(TStream& Stream, const std::uint8_t* Block, std::int32_t Length)
{
    if (Block != nullptr && Length > 0)
        Stream.WriteBuffer(Block, Length);
}

void ReadRgnData(TStream& Stream, RgnDataPtr& Block, std::int32_t& Length)
{
    Block.reset();
    Length = static_cast<std::int32_t>(Stream.Size());
    if (Length <= 0)
        return;
    RgnDataPtr bytes(new std::uint8_t[std::size_t(Length)]);
    try {
        Stream.ReadBuffer(bytes.get(), Length);
    } catch (...) {
        Length = 0; // the recorded length always matches the block held
        throw;
    }
    Block = std::move(bytes);
}
