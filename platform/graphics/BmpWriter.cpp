/*
 * Assembles the complete file in memory and hands it to the stream in a single write at the end.
 * The headers state their sizes before the palette and rows are appended, so those sizes are
 * computed first and must match what follows. An empty bitmap writes no bytes.
 */
#include "platform/graphics/BmpWriter.h"

#include "platform/base/TStream.h"
#include "platform/graphics/PixelCodec.h"
#include "platform/graphics/TBitmap.h"

#include <cstdint>
#include <vector>

namespace {

constexpr std::uint32_t FileHeaderSize = 14;
constexpr std::uint32_t InfoHeaderSize = 40;
constexpr std::uint32_t BI_RGB = 0;
constexpr std::uint32_t BI_BITFIELDS = 3;

class ByteWriter {
public:
    void U16(std::uint32_t v) { Bytes(v, 2); }
    void U32(std::uint32_t v) { Bytes(v, 4); }
    void Raw(const std::uint8_t* p, std::size_t n) { FOut.insert(FOut.end(), p, p + n); }
    const std::vector<std::uint8_t>& Out() const { return FOut; }

private:
    // Emits the low byte first whatever the host's byte order: 0x4D42 goes out as 42 4D, the
    // letters BM.
    void Bytes(std::uint32_t v, int n)
    {
        for (int i = 0; i < n; ++i)
            FOut.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    std::vector<std::uint8_t> FOut;
};

} // namespace

void WriteBitmapToStream(const TBitmap& Bitmap, TStream& Stream)
{
    if (Bitmap.Empty())
        return;
    const TPixelFormat format = Bitmap.PixelFormat();
    const auto bits = static_cast<std::uint32_t>(Bitmap.BitsPerPixel());
    const auto colours = static_cast<std::uint32_t>(PixelCodec::IndexRange(format));
    const std::uint32_t maskBytes = format == pf16bit ? 12 : 0;
    // Where the rows begin: 14 + 40 + 4 * 256 = 1078 with 256 colours, 14 + 40 + 12 = 66 with
    // masks alone. Any block added before the rows must be counted here.
    const std::uint32_t offBits = FileHeaderSize + InfoHeaderSize + maskBytes + 4 * colours;
    const auto rowBytes = static_cast<std::uint32_t>(Bitmap.BytesPerRow());
    const std::uint32_t imageBytes = rowBytes * static_cast<std::uint32_t>(Bitmap.Height());

    ByteWriter w;
    w.U16('B' | ('M' << 8));
    w.U32(offBits + imageBytes);
    w.U32(0);
    w.U32(offBits);

    w.U32(InfoHeaderSize);
    w.U32(static_cast<std::uint32_t>(Bitmap.Width()));
    w.U32(static_cast<std::uint32_t>(Bitmap.Height()));
    w.U16(1);
    w.U16(bits);
    w.U32(maskBytes != 0 ? BI_BITFIELDS : BI_RGB);
    w.U32(imageBytes);
    w.U32(0);
    w.U32(0);
    w.U32(colours);
    w.U32(0);

    if (maskBytes != 0) {
        w.U32(0xF800);
        w.U32(0x07E0);
        w.U32(0x001F);
    }
    for (std::uint32_t i = 0; i < colours; ++i) {
        const TRGBQuad q = Bitmap.PaletteEntry(static_cast<int>(i));
        const std::uint8_t entry[4] = {q.Blue, q.Green, q.Red, 0};
        w.Raw(entry, 4);
    }
    // The positive height written above promises the bottom row first. Rows are copied whole, so
    // BytesPerRow must include BMP's padding to four bytes.
    for (int y = Bitmap.Height() - 1; y >= 0; --y)
        w.Raw(Bitmap.ScanLine(y), rowBytes);

    Stream.WriteBuffer(w.Out().data(), static_cast<std::int64_t>(w.Out().size()));
}
