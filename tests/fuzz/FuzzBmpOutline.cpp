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
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TMemoryStream stream(std::vector<std::uint8_t>(data, data + size));
    TBitmap bitmap;
    try {
        bitmap.LoadFromStream(stream);
    } catch (const Exception&) {
        return 0;
    }
    // A few hundred bytes of RLE may unpack to the reader's limit of pixels;
    // converting such a picture is linear and sound, only too slow for a
    // fuzzing run, so large pictures end here.
    if (std::int64_t(bitmap.Width()) * bitmap.Height() > kMaxFuzzedPixels)
        return 0;
    RgnDataPtr block;
    std::int32_t length = 0;
    try {
        length = BitmapToRgnData(&bitmap, block);
    } catch (const Exception&) {
        if (block)
            std::abort();   // a failed conversion hands out no block
        return 0;
    }
    const RgnDataContents contents = DecodeRgnData(block.get(), length);
    if (!IsNormalForm(contents.rects))
        std::abort();
    for (const RgnRect& r : contents.rects)
        if (r.left < 0 || r.top < 0 || r.right > bitmap.Width() || r.bottom > bitmap.Height())
            std::abort();
    return 0;
}
