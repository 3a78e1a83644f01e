// Any bytes as a BMP file: refused with the graphics error, or a picture
// whose outline, if it has one, is a block in banded normal form.
#include "platform/base/Exception.h"
#include "platform/base/TStream.h"
#include "platform/graphics/TBitmap.h"
#include "region/BitmapToRgnData.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TMemoryStream stream(std::vector<std::uint8_t>(data, data + size));
    TBitmap bitmap;
    try {
        bitmap.LoadFromStream(stream);
    } catch (const Exception&) {
        return 0;
    }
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
