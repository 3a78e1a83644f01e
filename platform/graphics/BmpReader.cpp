#include "platform/graphics/BmpReader.h"

#include "platform/base/Exception.h"
#include "platform/base/TStream.h"
#include "platform/graphics/PixelCodec.h"
#include "platform/graphics/TBitmap.h"

#include <QImage>

#include <bit>
#include <cstdint>
#include <vector>

namespace {

const char* const BadBitmap = "ビットマップ画像が正しくありません";

constexpr std::size_t FileHeaderSize = 14;
constexpr std::size_t CoreHeaderSize = 12;
constexpr std::uint32_t BI_BITFIELDS = 3;
constexpr std::uint32_t BI_ALPHABITFIELDS = 6;

std::uint32_t U16(const std::vector<std::uint8_t>& b, std::size_t at) { return b[at] | (b[at + 1] << 8); }
std::uint32_t U32(const std::vector<std::uint8_t>& b, std::size_t at)
{
    return U16(b, at) | (U16(b, at + 2) << 16);
}

// What we take from the file's header ourselves: Qt decodes the pixels, but
// its image formats do not say how many bits the file had, and its 1-bit
// images may come with the two palette entries (and every index) swapped.
struct TFileFacts {
    TPixelFormat Format;
    std::vector<TRGBQuad> Palette;
};

TPixelFormat FormatFor(std::uint32_t bitCount, std::uint32_t compression, const std::vector<std::uint8_t>& bytes)
{
    switch (bitCount) {
    case 1: return pf1bit;
    case 4: return pf4bit;
    case 8: return pf8bit;
    case 24: return pf24bit;
    case 32: return pf32bit;
    case 16: {
        // The masks follow a 40-byte header, or sit at the same place inside a longer one.
        constexpr std::size_t greenMaskAt = FileHeaderSize + 40 + 4;
        const bool masked = (compression == BI_BITFIELDS || compression == BI_ALPHABITFIELDS) &&
                            bytes.size() >= greenMaskAt + 4;
        return masked && std::popcount(U32(bytes, greenMaskAt)) == 6 ? pf16bit : pf15bit;
    }
    default: throw EInvalidGraphic(BadBitmap);
    }
}

// The colour table: three-byte entries after an OS/2 header, four otherwise,
// as many as the header counts (all the format can name when it says 0).
std::vector<TRGBQuad> PaletteOf(const std::vector<std::uint8_t>& bytes, std::uint32_t infoSize, TPixelFormat format)
{
    if (!PixelCodec::IsIndexed(format))
        return {};
    const bool core = infoSize == CoreHeaderSize;
    const std::size_t entrySize = core ? 3 : 4;
    std::size_t count = static_cast<std::size_t>(PixelCodec::IndexRange(format));
    if (!core && infoSize >= 36 && bytes.size() >= FileHeaderSize + 36) {
        const std::uint32_t used = U32(bytes, FileHeaderSize + 32);
        if (used != 0 && used < count)
            count = used;
    }
    const std::size_t start = FileHeaderSize + infoSize;
    std::vector<TRGBQuad> palette;
    for (std::size_t i = 0; i < count && start + (i + 1) * entrySize <= bytes.size(); ++i) {
        const std::uint8_t* e = bytes.data() + start + i * entrySize;
        palette.push_back({e[0], e[1], e[2], 0});
    }
    return palette;
}

TFileFacts FactsOf(const std::vector<std::uint8_t>& bytes)
{
    if (bytes.size() < FileHeaderSize + CoreHeaderSize || bytes[0] != 'B' || bytes[1] != 'M')
        throw EInvalidGraphic(BadBitmap);
    const std::uint32_t infoSize = U32(bytes, FileHeaderSize);
    const bool core = infoSize == CoreHeaderSize;
    if (!core && (infoSize < 16 || bytes.size() < FileHeaderSize + 16))
        throw EInvalidGraphic(BadBitmap);
    const std::uint32_t bitCount = U16(bytes, FileHeaderSize + (core ? 10 : 14));
    const std::uint32_t compression =
        !core && infoSize >= 20 && bytes.size() >= FileHeaderSize + 20 ? U32(bytes, FileHeaderSize + 16) : 0;
    const TPixelFormat format = FormatFor(bitCount, compression, bytes);
    return {format, PaletteOf(bytes, infoSize, format)};
}

QImage Decode(const std::vector<std::uint8_t>& bytes)
{
    QImage image;
    if (!image.loadFromData(bytes.data(), static_cast<int>(bytes.size()), "BMP") || image.isNull())
        throw EInvalidGraphic(BadBitmap);
    return image;
}

bool IsIndexedImage(const QImage& image)
{
    const QImage::Format f = image.format();
    return f == QImage::Format_Mono || f == QImage::Format_MonoLSB || f == QImage::Format_Indexed8;
}

bool SameColour(QRgb qt, const TRGBQuad& ours)
{
    return qRed(qt) == ours.Red && qGreen(qt) == ours.Green && qBlue(qt) == ours.Blue;
}

// The file's index for each of Qt's: itself when Qt's table agrees with the
// file's there, else the first file entry of that colour.
std::vector<std::uint32_t> FileIndices(const QList<QRgb>& table, const std::vector<TRGBQuad>& palette)
{
    std::vector<std::uint32_t> indices;
    for (qsizetype q = 0; q < table.size(); ++q) {
        auto index = static_cast<std::uint32_t>(q);
        if (q >= static_cast<qsizetype>(palette.size()) || !SameColour(table[q], palette[static_cast<std::size_t>(q)])) {
            for (std::size_t j = 0; j < palette.size(); ++j)
                if (SameColour(table[q], palette[j])) {
                    index = static_cast<std::uint32_t>(j);
                    break;
                }
        }
        indices.push_back(index);
    }
    return indices;
}

void CopyIndexed(TBitmap& bitmap, const QImage& image, const std::vector<TRGBQuad>& palette)
{
    for (int i = 0; i < bitmap.PaletteCount(); ++i)
        bitmap.SetPaletteEntry(i, i < static_cast<int>(palette.size()) ? palette[static_cast<std::size_t>(i)] : TRGBQuad{});
    const std::vector<std::uint32_t> indices = FileIndices(image.colorTable(), palette);
    const auto limit = static_cast<std::uint32_t>(PixelCodec::IndexRange(bitmap.PixelFormat()));
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const auto q = static_cast<std::size_t>(image.pixelIndex(x, y));
            const std::uint32_t index = q < indices.size() ? indices[q] : static_cast<std::uint32_t>(q);
            if (index >= limit)
                throw EInvalidGraphic(BadBitmap);
            bitmap.SetPixelValue(x, y, index);
        }
}

// True colour arrives as 0xAARRGGBB, which is our 32-bit stored value; a
// picture without alpha keeps X at 0, as our own pixels do.
void CopyTrueColor(TBitmap& bitmap, const QImage& image)
{
    const bool alpha = image.hasAlphaChannel();
    const QImage argb = image.convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    const bool raw = PixelCodec::BitsPerPixel(bitmap.PixelFormat()) == 32;
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            const std::uint32_t value = alpha ? line[x] : line[x] & 0x00FFFFFFu;
            if (raw)
                bitmap.SetPixelValue(x, y, value);
            else
                bitmap.SetPixelColor(x, y, PixelCodec::DecodeColor(pf32bit, value));
        }
    }
}

void LoadBitmapFromBytes(TBitmap& bitmap, const std::vector<std::uint8_t>& bytes)
{
    const TFileFacts facts = FactsOf(bytes);
    const QImage image = Decode(bytes);
    TBitmap result;
    result.SetPixelFormat(facts.Format);
    result.SetSize(image.width(), image.height());
    if (PixelCodec::IsIndexed(facts.Format) && IsIndexedImage(image))
        CopyIndexed(result, image, facts.Palette);
    else
        CopyTrueColor(result, image);
    bitmap.Assign(&result);
}

} // namespace

void LoadBitmapFromStream(TBitmap& Bitmap, TStream& Stream)
{
    const std::int64_t left = Stream.Size() - Stream.Position();
    if (left < static_cast<std::int64_t>(FileHeaderSize))
        throw EInvalidGraphic(BadBitmap);
    std::vector<std::uint8_t> bytes(FileHeaderSize);
    Stream.ReadBuffer(bytes.data(), static_cast<std::int64_t>(FileHeaderSize));
    const std::int64_t declared = U32(bytes, 2);
    const std::int64_t total = declared > static_cast<std::int64_t>(FileHeaderSize) && declared <= left ? declared : left;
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
