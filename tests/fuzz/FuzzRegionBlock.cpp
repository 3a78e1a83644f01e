// A stored region block read back: either refused, or a region whose own
// block decodes to the same rectangles in normal form.
#include "platform/base/TStream.h"
#include "region/RgnData.h"

#include <cstdint>
#include <cstdlib>
#include <exception>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TMemoryStream stream(std::vector<std::uint8_t>(data, data + size));
    RgnDataPtr block;
    std::int32_t length = 0;
    try {
        ReadRgnData(stream, block, length);
    } catch (const std::exception&) {
        return 0;
    }
    if (!block)
        return 0;
    UniqueRgn region = ExtCreateRegion(nullptr, static_cast<std::uint32_t>(length), block.get());
    if (!region)
        return 0;
    const std::uint32_t needed = GetRegionData(region.get(), 0, nullptr);
    std::vector<std::uint8_t> again(needed);
    if (GetRegionData(region.get(), needed, again.data()) != needed)
        std::abort();
    const RgnDataContents contents = DecodeRgnData(again.data(), static_cast<std::int32_t>(again.size()));
    if (!IsNormalForm(contents.rects))
        std::abort();
    // The region made from its own block is the same region.
    UniqueRgn copy = ExtCreateRegion(nullptr, needed, again.data());
    if (!copy || !RegionsEqual(region.get(), copy.get()))
        std::abort();
    return 0;
}
