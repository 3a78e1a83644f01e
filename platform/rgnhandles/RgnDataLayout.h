#pragma once
// The byte layout of a region block, written and read in this one place:
// a 32-byte header (size 32, type 1, count, 16 × count, bounding box), then
// the rectangles, every field a little-endian int32.
#include "platform/rgnhandles/RgnHandles.h"

#include <bit>
#include <cstdint>
#include <cstring>

inline std::int32_t LoadInt32(const std::uint8_t* p)
{
    return static_cast<std::int32_t>(std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16
                                     | std::uint32_t(p[3]) << 24);
}

// Returns the place after the value. Little-endian whatever the host.
inline std::uint8_t* StoreInt32(std::uint8_t* p, std::int32_t value)
{
    const auto v = static_cast<std::uint32_t>(value);
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(p, &v, 4);
    } else {
        p[0] = std::uint8_t(v);
        p[1] = std::uint8_t(v >> 8);
        p[2] = std::uint8_t(v >> 16);
        p[3] = std::uint8_t(v >> 24);
    }
    return p + 4;
}

inline std::uint8_t* StoreRgnRect(std::uint8_t* out, const RgnRect& r)
{
    out = StoreInt32(out, r.Left);
    out = StoreInt32(out, r.Top);
    out = StoreInt32(out, r.Right);
    return StoreInt32(out, r.Bottom);
}

// Returns the place of the first rectangle.
inline std::uint8_t* StoreRgnDataHeader(std::uint8_t* out, std::int32_t count, const RgnRect& bound)
{
    out = StoreInt32(out, std::int32_t(RgnDataHeaderSize));
    out = StoreInt32(out, std::int32_t(RDH_RECTANGLES));
    out = StoreInt32(out, count);
    out = StoreInt32(out, count * std::int32_t(RgnDataRectSize));
    return StoreRgnRect(out, bound);
}

inline RgnRect LoadRgnRect(const std::uint8_t* p)
{
    return {LoadInt32(p), LoadInt32(p + 4), LoadInt32(p + 8), LoadInt32(p + 12)};
}
