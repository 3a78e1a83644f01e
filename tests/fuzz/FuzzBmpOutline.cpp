// Any bytes as a BMP file: refused with the graphics error, or a picture
// whose outline, if it has one, is a block in banded normal form.
#include "platform/base/Exception.h"
#include "platform/base/TStream.h"
#include "platform/graphics/TBitmap.h"
#include "region/BitmapToRgnData.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {
constexpr std::int64_t kMaxFuzzedPixels = 2048 * 2048;

std::int64_t readLittle(const std::uint8_t* at, int bytes)
{
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = (value << 8) | at[i];
    return bytes == 2 ? std::int64_t(value) : std::int64_t(std::int32_t(value));
}

// The size the file's header claims, before anything is decoded.
std::int64_t declaredPixels(const std::uint8_t* data, std::size_t size)
{
    if (size < 26)
        return 0;
    const bool core = readLittle(data + 14, 4) == 12;
    const std::int64_t width = core ? readLittle(data + 18, 2) : readLittle(data + 18, 4);
    const std::int64_t height = core ? readLittle(data + 20, 2) : readLittle(data + 22, 4);
    return std::abs(width) * std::abs(height);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // A few hundred bytes of RLE may unpack to the reader's limit of pixels;
    // reading and converting such a picture is linear and sound, only too
    // slow for a fuzzing run, so large pictures end here.
    if (declaredPixels(data, size) > kMaxFuzzedPixels)
        return 0;
    TMemoryStream stream(std::vector<std::uint8_t>(data, data + size));
    TBitmap bitmap;
    try {
        bitmap.LoadFromStream(stream);
    } catch (const Exception&) {
        return 0;
    }
    if (std::int64_t(bitmap.Width()) * bitmap.Height() > kMaxFuzzedPixels)
        return 0;
    RgnDataPtr block;
    std::int32_t length = 0;
    try {
        length = BitmapToRgnData(&bitmap, block);
    } catch (const Exception&) {
        if (block)
            std::abort(); // a failed conversion hands out no block
        return 0;
    }
    const RgnDataContents contents = DecodeRgnData(block.get(), length);
    if (!IsNormalForm(contents.rects))
        std::abort();
    for (const RgnRect& r : contents.rects)
        if (r.Left < 0 || r.Top < 0 || r.Right > bitmap.Width() || r.Bottom > bitmap.Height())
            std::abort();
    return 0;
}
