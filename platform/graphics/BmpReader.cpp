#include "platform/graphics/BmpReader.h"

#include "platform/base/Exception.h"
#include "platform/base/TStream.h"
#include "platform/graphics/PixelCodec.h"
#include "platform/graphics/TBitmap.h"

#include <algorithm>
#include <cstring>
#include <bit>
#include <cstdlib>
#include <span>

namespace {

const char* const BadBitmap = "ビットマップ画像が正しくありません";

[[noreturn]] void Invalid()
{
    throw EInvalidGraphic(BadBitmap);
}

constexpr std::size_t FileHeaderSize = 14;
constexpr std::uint32_t CoreHeaderSize = 12;

enum TCompression : std::uint32_t { BI_RGB = 0, BI_RLE8 = 1, BI_RLE4 = 2, BI_BITFIELDS = 3, BI_ALPHABITFIELDS = 6 };

// Bounds-checked little-endian reads: a field outside the file is a bad file.
class TBytes {
public:
    explicit TBytes(const std::vector<std::uint8_t>& bytes) : FBytes(bytes) {}
    std::size_t Size() const { return FBytes.size(); }
    std::uint8_t U8(std::size_t at) const
    {
        if (at >= FBytes.size())
            Invalid();
        return FBytes[at];
    }
    std::uint32_t U16(std::size_t at) const { return U8(at) | (std::uint32_t(U8(at + 1)) << 8); }
    std::uint32_t U32(std::size_t at) const { return U16(at) | (U16(at + 2) << 16); }
    std::int32_t S32(std::size_t at) const { return static_cast<std::int32_t>(U32(at)); }
    // Count bytes from At, all inside the file.
    std::span<const std::uint8_t> Range(std::size_t at, std::size_t count) const
    {
        if (at > FBytes.size() || count > FBytes.size() - at)
            Invalid();
        return {FBytes.data() + at, count};
    }

private:
    const std::vector<std::uint8_t>& FBytes;
};

struct TMasks {
    std::uint32_t Red = 0, Green = 0, Blue = 0, Alpha = 0;
};

// What the headers say.
struct THeader {
    int Width = 0;
    int Height = 0; // rows, always positive
    bool TopDown = false;
    int BitCount = 0;
    std::uint32_t Compression = BI_RGB;
    std::uint32_t ImageSize = 0; // of the pixel data; 0 when not given
    std::size_t PixelsAt = 0;
    std::size_t HeadersEnd = 0; // past the headers, the masks and the colour table
    TMasks Masks;
    TPixelFormat Format = pfDevice;
    std::vector<TRGBQuad> Palette;
};

bool KnownInfoSize(std::uint32_t size)
{
    return size == 40 || size == 52 || size == 56 || size == 108 || size == 124;
}

TMasks DefaultMasks(int bitCount)
{
    if (bitCount == 16)
        return {0x7C00, 0x03E0, 0x001F, 0};
    return {0x00FF0000, 0x0000FF00, 0x000000FF, 0};
}

void ReadMasks(const TBytes& b, THeader& h, std::uint32_t infoSize)
{
    if (h.Compression != BI_BITFIELDS && h.Compression != BI_ALPHABITFIELDS) {
        h.Masks = DefaultMasks(h.BitCount);
        return;
    }
    if (h.BitCount != 16 && h.BitCount != 32)
        Invalid();
    // Inside a longer header, or right after a 40-byte one.
    const std::size_t at = FileHeaderSize + 40;
    h.Masks = {b.U32(at), b.U32(at + 4), b.U32(at + 8), 0};
    if (h.Compression == BI_ALPHABITFIELDS || infoSize >= 56)
        h.Masks.Alpha = b.U32(at + 12);
    if (h.Masks.Red == 0 && h.Masks.Green == 0 && h.Masks.Blue == 0)
        Invalid();
}

// Bytes between the headers and the colour table: masks written after a 40-byte header.
std::size_t MaskBytesAfter(const THeader& h, std::uint32_t infoSize)
{
    if (infoSize != 40)
        return 0;
    if (h.Compression == BI_BITFIELDS)
        return 12;
    if (h.Compression == BI_ALPHABITFIELDS)
        return 16;
    return 0;
}

TPixelFormat FormatOf(const THeader& h)
{
    switch (h.BitCount) {
    case 1: return pf1bit;
    case 4: return pf4bit;
    case 8: return pf8bit;
    case 16: return std::popcount(h.Masks.Green) == 6 ? pf16bit : pf15bit;
    case 24: return pf24bit;
    case 32: return pf32bit;
    default: Invalid();
    }
}

void CheckCompression(const THeader& h)
{
    const bool fits = h.Compression == BI_RGB || (h.Compression == BI_RLE8 && h.BitCount == 8)
                      || (h.Compression == BI_RLE4 && h.BitCount == 4)
                      || ((h.Compression == BI_BITFIELDS || h.Compression == BI_ALPHABITFIELDS)
                          && (h.BitCount == 16 || h.BitCount == 32));
    // Run-length data is bottom-up only.
    if (!fits || (h.TopDown && (h.Compression == BI_RLE8 || h.Compression == BI_RLE4)))
        Invalid();
}

// The colour table: three-byte entries after an OS/2 header, four otherwise,
// as many as the header counts (all the format can name when it says 0).
void ReadPalette(const TBytes& b, THeader& h, std::uint32_t infoSize, std::uint32_t coloursUsed)
{
    h.HeadersEnd = FileHeaderSize + infoSize + MaskBytesAfter(h, infoSize);
    if (!PixelCodec::IsIndexed(h.Format))
        return;
    const bool core = infoSize == CoreHeaderSize;
    const std::size_t entrySize = core ? 3 : 4;
    const auto range = static_cast<std::uint32_t>(PixelCodec::IndexRange(h.Format));
    const std::uint32_t count = coloursUsed != 0 && coloursUsed < range ? coloursUsed : range;
    const std::size_t start = FileHeaderSize + infoSize + MaskBytesAfter(h, infoSize);
    const auto table = b.Range(start, count * entrySize);
    h.HeadersEnd = start + count * entrySize;
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint8_t* e = table.data() + i * entrySize;
        h.Palette.push_back({e[0], e[1], e[2], 0});
    }
}

THeader ReadHeader(const TBytes& b)
{
    if (b.Size() < FileHeaderSize + CoreHeaderSize || b.U8(0) != 'B' || b.U8(1) != 'M')
        Invalid();
    THeader h;
    h.PixelsAt = b.U32(10);
    const std::uint32_t infoSize = b.U32(FileHeaderSize);
    std::uint32_t coloursUsed = 0;
    std::int64_t height = 0;
    if (infoSize == CoreHeaderSize) {
        h.Width = static_cast<int>(b.U16(FileHeaderSize + 4));
        height = b.U16(FileHeaderSize + 6);
        h.BitCount = static_cast<int>(b.U16(FileHeaderSize + 10));
    } else if (KnownInfoSize(infoSize)) {
        b.Range(FileHeaderSize, infoSize);
        const std::int32_t width = b.S32(FileHeaderSize + 4);
        if (width < 0)
            Invalid();
        h.Width = width;
        height = b.S32(FileHeaderSize + 8);
        h.BitCount = static_cast<int>(b.U16(FileHeaderSize + 14));
        h.Compression = b.U32(FileHeaderSize + 16);
        h.ImageSize = b.U32(FileHeaderSize + 20);
        coloursUsed = b.U32(FileHeaderSize + 32);
    } else {
        Invalid();
    }
    h.TopDown = height < 0;
    const std::int64_t rows = std::llabs(height);
    if (rows > std::int64_t(TBitmap::MaxSide) + 1)
        h.Height = TBitmap::MaxSide + 1; // refused as too large, below
    else
        h.Height = static_cast<int>(rows);
    CheckCompression(h);
    ReadMasks(b, h, infoSize);
    h.Format = FormatOf(h);
    ReadPalette(b, h, infoSize, coloursUsed);
    // Pixels inside the headers or the colour table would be read from them.
    if (h.PixelsAt < h.HeadersEnd)
        Invalid();
    return h;
}

// A channel of a masked pixel widened or narrowed to eight bits.
std::uint32_t Channel(std::uint32_t pixel, std::uint32_t mask)
{
    if (mask == 0)
        return 0;
    const int shift = std::countr_zero(mask);
    const int bits = std::popcount(mask >> shift);
    const std::uint32_t v = (pixel & mask) >> shift;
    if (bits >= 8)
        return v >> (bits - 8);
    const std::uint32_t top = (1u << bits) - 1;
    return (v * 255 + top / 2) / top;
}

bool StandardMasks(const THeader& h)
{
    if (h.BitCount == 16)
        return (h.Masks.Red == 0x7C00 && h.Masks.Green == 0x03E0 && h.Masks.Blue == 0x001F)
               || (h.Masks.Red == 0xF800 && h.Masks.Green == 0x07E0 && h.Masks.Blue == 0x001F);
    return h.Masks.Red == 0x00FF0000 && h.Masks.Green == 0x0000FF00 && h.Masks.Blue == 0x000000FF
           && (h.Masks.Alpha == 0 || h.Masks.Alpha == 0xFF000000);
}

// Uncompressed rows into the bitmap: indices and 16- and 24-bit words as
// stored, 32-bit pixels as 0xAARRGGBB with A at 0 when the file has no alpha.
void ReadRows(const TBytes& b, const THeader& h, TBitmap& bitmap)
{
    const auto rowBytes = static_cast<std::size_t>(PixelCodec::BytesPerRow(h.Format, h.Width));
    const auto pixels = b.Range(h.PixelsAt, rowBytes * static_cast<std::size_t>(h.Height));
    const bool raw = StandardMasks(h);
    // A zero-wide picture has rows without bytes: nothing to read.
    for (int y = 0; y < h.Height && h.Width > 0; ++y) {
        const std::size_t fileRow = h.TopDown ? std::size_t(y) : std::size_t(h.Height - 1 - y);
        const std::uint8_t* row = pixels.data() + fileRow * rowBytes;
        // Whole-byte pixels kept as stored: the file's row is the bitmap's.
        // (A picture's start-up cost was mostly this loop, pixel by pixel.)
        if (raw && (h.BitCount == 8 || h.BitCount == 16 || h.BitCount == 24)) {
            std::memcpy(bitmap.ScanLine(y), row, std::size_t(h.Width) * std::size_t(h.BitCount / 8));
            continue;
        }
        for (int x = 0; x < h.Width; ++x) {
            const std::uint32_t stored = PixelCodec::ReadValue(row, x, h.BitCount);
            if (h.BitCount <= 24 && raw) {
                bitmap.SetPixelValue(x, y, stored);
                continue;
            }
            if (h.BitCount == 32 && raw) {
                bitmap.SetPixelValue(x, y, stored & (0x00FFFFFFu | h.Masks.Alpha));
                continue;
            }
            const std::uint32_t r = Channel(stored, h.Masks.Red), g = Channel(stored, h.Masks.Green),
                                bl = Channel(stored, h.Masks.Blue), a = Channel(stored, h.Masks.Alpha);
            if (h.BitCount == 32)
                bitmap.SetPixelValue(x, y, (a << 24) | (r << 16) | (g << 8) | bl);
            else
                bitmap.SetPixelColor(x, y, RGB(r, g, bl));
        }
    }
}

// Run-length data, strictly: each code must lie inside the data, each run
// inside its row, each jump inside the picture, and the data must end with
// the end-of-bitmap code. Pixels the codes skip are index 0. A row reaches to
// its padding, as the rows of an uncompressed file do: some writers encode
// the padding pixels, which are dropped.
class TRleDecoder {
public:
    TRleDecoder(std::span<const std::uint8_t> data, const THeader& h, TBitmap& bitmap)
        : FData(data), FHeader(h), FBitmap(bitmap), FFour(h.Compression == BI_RLE4),
          FRowPixels(int(PixelCodec::BytesPerRow(h.Format, h.Width) * 8 / h.BitCount))
    {}

    void Decode()
    {
        for (;;) {
            const std::uint8_t count = Next();
            const std::uint8_t value = Next();
            if (count > 0) {
                Run(count, value);
                continue;
            }
            switch (value) {
            case 0: // end of line
                FX = 0;
                ++FY;
                break;
            case 1: // end of bitmap
                return;
            case 2: { // jump
                const int dx = Next();
                const int dy = Next();
                FX += dx;
                FY += dy;
                if (FX > FRowPixels || FY > FHeader.Height || (FY == FHeader.Height && FX > 0))
                    Invalid();
                break;
            }
            default: Literal(value); break;
            }
        }
    }

private:
    std::uint8_t Next()
    {
        if (FAt >= FData.size())
            Invalid();
        return FData[FAt++];
    }

    // Room for Count pixels on the current row.
    void Reserve(int count) const
    {
        if (FY >= FHeader.Height || FX + count > FRowPixels)
            Invalid();
    }

    void Put(std::uint32_t index)
    {
        // Rows are stored bottom-up.
        if (FX < FHeader.Width)
            FBitmap.SetPixelValue(FX, FHeader.Height - 1 - FY, index);
        ++FX;
    }

    void Run(int count, std::uint8_t value)
    {
        Reserve(count);
        for (int i = 0; i < count; ++i)
            Put(FFour ? ((i & 1) ? value & 0x0Fu : value >> 4u) : value);
    }

    void Literal(int count)
    {
        Reserve(count);
        const int bytes = FFour ? (count + 1) / 2 : count;
        std::uint8_t current = 0;
        for (int i = 0; i < count; ++i) {
            if (!FFour) {
                Put(Next());
                continue;
            }
            if ((i & 1) == 0)
                current = Next();
            Put((i & 1) ? current & 0x0Fu : current >> 4u);
        }
        if (bytes & 1)
            Next(); // literals are padded to a 16-bit boundary
    }

    std::span<const std::uint8_t> FData;
    const THeader& FHeader;
    TBitmap& FBitmap;
    bool FFour;
    int FRowPixels; // the width with the row's padding
    std::size_t FAt = 0;
    int FX = 0;
    int FY = 0;
};

std::span<const std::uint8_t> RleData(const TBytes& b, const THeader& h)
{
    if (h.PixelsAt > b.Size())
        Invalid();
    const std::size_t left = b.Size() - h.PixelsAt;
    return b.Range(h.PixelsAt, h.ImageSize != 0 ? h.ImageSize : left);
}

} // namespace

void LoadBitmapFromBytes(TBitmap& Bitmap, const std::vector<std::uint8_t>& Bytes)
{
    const TBytes bytes(Bytes);
    const THeader h = ReadHeader(bytes);
    const bool runLength = h.Compression == BI_RLE8 || h.Compression == BI_RLE4;
    // Pixel data shorter than the picture is a bad file, however large it says it is.
    if (!runLength) {
        const auto rowBytes = static_cast<std::uint64_t>(PixelCodec::BytesPerRow(h.Format, h.Width));
        if (h.PixelsAt > bytes.Size() || rowBytes * std::uint64_t(h.Height) > bytes.Size() - h.PixelsAt)
            Invalid();
    }
    TBitmap::CheckSize(h.Width, h.Height, h.Format);

    TBitmap result;
    result.SetPixelFormat(h.Format);
    for (int i = 0; i < result.PaletteCount(); ++i)
        result.SetPaletteEntry(i, i < int(h.Palette.size()) ? h.Palette[std::size_t(i)] : TRGBQuad {});
    result.SetSize(h.Width, h.Height);
    if (runLength) {
        for (int y = 0; y < h.Height; ++y)
            std::fill_n(result.ScanLine(y), result.BytesPerRow(), std::uint8_t(0));
        TRleDecoder(RleData(bytes, h), h, result).Decode();
    } else {
        ReadRows(bytes, h, result);
    }
    Bitmap.Assign(&result);
}

void LoadBitmapFromStream(TBitmap& Bitmap, TStream& Stream)
{
    const std::int64_t left = Stream.Size() - Stream.Position();
    if (left < static_cast<std::int64_t>(FileHeaderSize))
        Invalid();
    std::vector<std::uint8_t> bytes(FileHeaderSize);
    Stream.ReadBuffer(bytes.data(), static_cast<std::int64_t>(FileHeaderSize));
    const std::int64_t declared = TBytes(bytes).U32(2);
    const std::int64_t total =
        declared > static_cast<std::int64_t>(FileHeaderSize) && declared <= left ? declared : left;
    bytes.resize(static_cast<std::size_t>(total));
    Stream.ReadBuffer(bytes.data() + FileHeaderSize, total - static_cast<std::int64_t>(FileHeaderSize));
    LoadBitmapFromBytes(Bitmap, bytes);
}

void LoadBitmapFromFile(TBitmap& Bitmap, const std::string& FileName)
{
    LoadBitmapFromBytes(Bitmap, ReadFileBytes(FileName));
}

// TBitmap's loaders live here, beside the reader they need (see TBitmap.h).
void TBitmap::LoadFromStream(TStream& Stream)
{
    LoadBitmapFromStream(*this, Stream);
}

void TBitmap::LoadFromFile(const std::string& FileName)
{
    LoadBitmapFromFile(*this, FileName);
}
