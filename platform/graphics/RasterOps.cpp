#include "platform/graphics/RasterOps.h"

#include "platform/base/Exception.h"
#include "platform/graphics/PixelCodec.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TPaletteMatcher.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

namespace {

constexpr COLORREF White = 0x00FFFFFF;
constexpr COLORREF Black = 0x00000000;

// The colour a bitmap actually shows for a wanted colour.
COLORREF Quantize(const TBitmap& Bitmap, COLORREF Color)
{
    return Bitmap.ValueColor(Bitmap.NearestValue(Color));
}

// Stored values of one bitmap as colours.
class TPixelDecoder {
public:
    explicit TPixelDecoder(const TBitmap& Bitmap)
        : FFormat(Bitmap.PixelFormat()), FBits(Bitmap.BitsPerPixel()),
          FPalette(PixelCodec::IsIndexed(FFormat) ? &Bitmap.Palette() : nullptr)
    {}

    std::uint32_t Value(const std::uint8_t* Row, int X) const { return PixelCodec::ReadValue(Row, X, FBits); }

    COLORREF Color(const std::uint8_t* Row, int X) const
    {
        const std::uint32_t v = Value(Row, X);
        if (FPalette != nullptr) {
            const TRGBQuad& q = (*FPalette)[v];
            return RGB(q.Red, q.Green, q.Blue);
        }
        return PixelCodec::DecodeColor(FFormat, v);
    }

private:
    TPixelFormat FFormat;
    int FBits;
    const TPaletteEntries* FPalette;
};

// Source pixels as colours in the destination's terms (the colour rules).
class TSourceReader {
public:
    TSourceReader(const TBitmap& Pixels, const TDeviceContext& Source, const TDeviceContext& Dest)
        : FDecoder(Pixels), FSourceMono(Source.Bitmap().Monochrome()), FDestMono(Dest.Bitmap().Monochrome()),
          FSourceKey(Quantize(Pixels, Source.BkColor())), FDestBk(Dest.BkColor()), FDestText(Dest.TextColor())
    {}

    COLORREF Read(const std::uint8_t* Row, int X) const
    {
        if (FSourceMono) {
            const bool set = (FDecoder.Value(Row, X) & 1) != 0;
            if (FDestMono)
                return set ? White : Black;
            return set ? FDestBk : FDestText;
        }
        const COLORREF c = FDecoder.Color(Row, X);
        if (FDestMono)
            return c == FSourceKey ? White : Black;
        return c;
    }

private:
    TPixelDecoder FDecoder;
    bool FSourceMono;
    bool FDestMono;
    COLORREF FSourceKey;
    COLORREF FDestBk;
    COLORREF FDestText;
};

// Stores colours in the destination's format, remembering palette matches.
class TDestWriter {
public:
    explicit TDestWriter(const TBitmap& Target) : FFormat(Target.PixelFormat()), FBits(Target.BitsPerPixel())
    {
        if (PixelCodec::IsIndexed(FFormat))
            FMatcher.emplace(Target.Palette().data(), PixelCodec::IndexRange(FFormat));
    }

    void Write(std::uint8_t* Row, int X, COLORREF Color)
    {
        const std::uint32_t value = FMatcher ? FMatcher->Nearest(Color) : PixelCodec::EncodeColor(FFormat, Color);
        PixelCodec::WriteValue(Row, X, FBits, value);
    }

private:
    TPixelFormat FFormat;
    int FBits;
    std::optional<TPaletteMatcher> FMatcher;
};

// One direction of a transfer: where the pixels start and how many there
// are, after a negative extent has been turned round.
struct TSpan {
    int Start;
    int Length;
    bool Reversed;
};

TSpan MakeSpan(int Position, int Extent)
{
    if (Extent < 0)
        return {Position + Extent + 1, -Extent, true};
    return {Position, Extent, false};
}

// The source offset sampled for destination offset I (nearest neighbour).
int SampleOffset(int I, const TSpan& Dest, const TSpan& Source)
{
    const auto offset = static_cast<int>(static_cast<std::int64_t>(I) * Source.Length / Dest.Length);
    return Dest.Reversed != Source.Reversed ? Source.Length - 1 - offset : offset;
}

struct TTransfer {
    TSpan DestX, DestY, SourceX, SourceY;
};

// The source column of each destination column from First on, or -1 where
// it falls outside the source bitmap.
std::vector<int> SourceColumns(const TTransfer& t, int First, int Count, int DestOriginX, int SourceOriginX,
                               int SourceWidth)
{
    std::vector<int> columns(static_cast<std::size_t>(Count));
    for (int i = 0; i < Count; ++i) {
        const int sx =
            t.SourceX.Start + SampleOffset(First + i - DestOriginX - t.DestX.Start, t.DestX, t.SourceX) + SourceOriginX;
        columns[static_cast<std::size_t>(i)] = sx >= 0 && sx < SourceWidth ? sx : -1;
    }
    return columns;
}

// Evaluates truth table Index over whole rows: the sum of the minterms the
// table selects, each an AND of P, S and D or their complements.
void ApplyRop3Row(std::uint8_t Index, std::uint32_t P, const std::uint32_t* S, const std::uint32_t* D,
                  std::uint32_t* Result, std::size_t Count)
{
    std::fill(Result, Result + Count, 0u);
    for (int term = 0; term < 8; ++term) {
        if (((Index >> term) & 1) == 0)
            continue;
        const std::uint32_t p = (term & 4) ? P : ~P;
        const std::uint32_t flipS = (term & 2) ? 0u : ~0u;
        const std::uint32_t flipD = (term & 1) ? 0u : ~0u;
        for (std::size_t i = 0; i < Count; ++i)
            Result[i] |= p & (S[i] ^ flipS) & (D[i] ^ flipD);
    }
}

constexpr std::uint8_t SourceCopyIndex = RopIndex(SRCCOPY);
constexpr std::uint8_t PatternCopyIndex = RopIndex(PATCOPY);

// The destination matters when some row of the table differs from its twin with D flipped.
bool RopUsesDest(std::uint8_t Index)
{
    return (((Index >> 1) ^ Index) & 0x55) != 0;
}

// A pixel of a plain copy onto 32 bits: a palette index through the table,
// a 32-bit colour without its fourth byte.
template <int SourceBits>
std::uint32_t PlainColour(const std::uint8_t* Row, int X, const std::uint32_t (&Table)[256])
{
    if constexpr (SourceBits == 8) {
        return Table[Row[X]];
    } else {
        std::uint32_t value;
        std::memcpy(&value, Row + std::size_t(X) * 4, 4);
        return value & 0x00FFFFFFu;
    }
}

// One row of a plain copy. Unstretched and inside the source, the columns
// are one run: a frame shown each tick is copied without the column table.
template <int SourceBits>
void CopyRow(const std::uint8_t* In, std::uint8_t* Out, const std::vector<int>& Columns, bool OneRun,
             const std::uint32_t (&Table)[256])
{
    // Read once: the writes below could alias the vector as far as the
    // compiler knows.
    const std::size_t count = Columns.size();
    if (OneRun) {
        const std::uint8_t* run = In + std::size_t(Columns.front()) * std::size_t(SourceBits / 8);
        for (std::size_t i = 0; i < count; ++i) {
            const std::uint32_t value = PlainColour<SourceBits>(run, int(i), Table);
            std::memcpy(Out + i * 4, &value, 4);
        }
        return;
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (Columns[i] < 0)
            continue;
        const std::uint32_t value = PlainColour<SourceBits>(In, Columns[i], Table);
        std::memcpy(Out + i * 4, &value, 4);
    }
}

// Painting a picture onto a 32-bit surface is a plain copy of colours, the
// most frequent transfer by far: done with a palette table, without the
// general decode, evaluate and encode per pixel. False when it does not apply.
bool CopyDirect(TBitmap& Target, const TBitmap& Pixels, const TDeviceContext& Source, const TDeviceContext& Dest,
                const TTransfer& t, const TRect& Area, const std::vector<int>& Columns)
{
    const int sourceBits = Pixels.BitsPerPixel();
    if (Target.BitsPerPixel() != 32 || Target.Monochrome() || Source.Bitmap().Monochrome()
        || (sourceBits != 8 && sourceBits != 32))
        return false;
    std::uint32_t table[256] = {};
    if (sourceBits == 8)
        for (int i = 0; i < 256; ++i) {
            const TRGBQuad q = Pixels.Palette()[std::size_t(i)];
            table[i] = DibPixel(q.Red, q.Green, q.Blue);
        }
    const TPoint origin = Dest.Origin();
    const TPoint sourceOrigin = Source.Origin();
    const bool oneRun =
        !Columns.empty() && Columns.front() >= 0
        && std::adjacent_find(Columns.begin(), Columns.end(), [](int a, int b) { return b != a + 1; }) == Columns.end();
    for (int py = Area.Top; py < Area.Bottom; ++py) {
        const int sy =
            t.SourceY.Start + SampleOffset(py - origin.Y - t.DestY.Start, t.DestY, t.SourceY) + sourceOrigin.Y;
        if (sy < 0 || sy >= Pixels.Height())
            continue;
        const std::uint8_t* in = Pixels.ScanLine(sy);
        std::uint8_t* out = Target.ScanLine(py) + std::size_t(Area.Left) * 4;
        if (sourceBits == 8)
            CopyRow<8>(in, out, Columns, oneRun, table);
        else
            CopyRow<32>(in, out, Columns, oneRun, table);
    }
    return true;
}

// A fill with the brush gives every pixel of the area the same value: the
// first row is written pixel by pixel, the others are copies of it where the
// pixels are whole bytes. A control as large as a bitmap may be is filled at
// the speed of memory, not of the general transfer.
void FillArea(TBitmap& Target, const TRect& Area, COLORREF Pattern)
{
    TDestWriter writer(Target);
    const int bits = Target.BitsPerPixel();
    std::uint8_t* first = Target.ScanLine(Area.Top);
    for (int x = Area.Left; x < Area.Right; ++x)
        writer.Write(first, x, Pattern & 0x00FFFFFFu);
    const std::uint32_t value = PixelCodec::ReadValue(first, Area.Left, bits);
    const std::size_t bytes = bits >= 8 ? std::size_t(Area.Width()) * std::size_t(bits / 8) : 0;
    const std::size_t offset = bits >= 8 ? std::size_t(Area.Left) * std::size_t(bits / 8) : 0;
    for (int y = Area.Top + 1; y < Area.Bottom; ++y) {
        std::uint8_t* row = Target.ScanLine(y);
        if (bytes > 0) {
            std::memcpy(row + offset, first + offset, bytes);
            continue;
        }
        for (int x = Area.Left; x < Area.Right; ++x)
            PixelCodec::WriteValue(row, x, bits, value);
    }
}

void Transfer(TDeviceContext& Dest, const TDeviceContext* Source, const TTransfer& t, std::uint8_t Rop)
{
    TBitmap& target = Dest.Bitmap();
    const TPoint origin = Dest.Origin();
    const TRect area = Dest.ClipRect().Intersect(
        Bounds(t.DestX.Start + origin.X, t.DestY.Start + origin.Y, t.DestX.Length, t.DestY.Length));
    if (area.IsEmpty())
        return;
    const int width = area.Width();

    // Reading and writing one bitmap must see the pixels as they were before.
    std::optional<TBitmap> snapshot;
    std::optional<TSourceReader> reader;
    const TBitmap* sourcePixels = nullptr;
    TPoint sourceOrigin;
    std::vector<int> columns;
    if (Source != nullptr) {
        sourcePixels = &Source->Bitmap();
        if (sourcePixels == &target) {
            snapshot.emplace();
            snapshot->Assign(&target);
            sourcePixels = &*snapshot;
        }
        reader.emplace(*sourcePixels, *Source, Dest);
        sourceOrigin = Source->Origin();
        columns = SourceColumns(t, area.Left, width, origin.X, sourceOrigin.X, sourcePixels->Width());
    }

    if (reader && Rop == SourceCopyIndex && CopyDirect(target, *sourcePixels, *Source, Dest, t, area, columns))
        return;

    const COLORREF pattern = Quantize(target, Dest.BrushColor());
    if (Rop == PatternCopyIndex) {
        FillArea(target, area, pattern);
        return;
    }
    const TPixelDecoder destPixels(target);
    TDestWriter writer(target);
    // The destination is read only when the operation looks at it.
    const bool usesDest = RopUsesDest(Rop);
    std::vector<std::uint32_t> s(static_cast<std::size_t>(width)), d(s.size()), result(s.size());
    for (int py = area.Top; py < area.Bottom; ++py) {
        const std::uint8_t* sourceRow = nullptr;
        if (reader) {
            const int sy =
                t.SourceY.Start + SampleOffset(py - origin.Y - t.DestY.Start, t.DestY, t.SourceY) + sourceOrigin.Y;
            if (sy < 0 || sy >= sourcePixels->Height())
                continue;
            sourceRow = sourcePixels->ScanLine(sy);
        }
        std::uint8_t* row = target.ScanLine(py);
        for (int i = 0; i < width; ++i) {
            if (usesDest)
                d[static_cast<std::size_t>(i)] = destPixels.Color(row, area.Left + i);
            if (reader && columns[static_cast<std::size_t>(i)] >= 0)
                s[static_cast<std::size_t>(i)] = reader->Read(sourceRow, columns[static_cast<std::size_t>(i)]);
        }
        // A plain copy is the source itself: no table to evaluate.
        const std::vector<std::uint32_t>& values = Rop == SourceCopyIndex ? s : result;
        if (Rop != SourceCopyIndex)
            ApplyRop3Row(Rop, pattern, s.data(), d.data(), result.data(), result.size());
        for (int i = 0; i < width; ++i)
            if (!reader || columns[static_cast<std::size_t>(i)] >= 0)
                writer.Write(row, area.Left + i, values[static_cast<std::size_t>(i)] & 0x00FFFFFFu);
    }
}

} // namespace

std::uint32_t ApplyRop3(std::uint8_t Index, std::uint32_t P, std::uint32_t S, std::uint32_t D)
{
    std::uint32_t result = 0;
    ApplyRop3Row(Index, P, &S, &D, &result, 1);
    return result;
}

bool RopUsesSource(std::uint8_t Index)
{
    // The source matters when some row of the table differs from its twin with S flipped.
    return (((Index >> 2) ^ Index) & 0x33) != 0;
}

COLORREF SetBkColor(HDC DC, COLORREF Color)
{
    return DC != nullptr ? DC->SetBkColor(Color) : 0xFFFFFFFFu;
}
COLORREF SetTextColor(HDC DC, COLORREF Color)
{
    return DC != nullptr ? DC->SetTextColor(Color) : 0xFFFFFFFFu;
}
COLORREF GetBkColor(HDC DC)
{
    return DC != nullptr ? DC->BkColor() : 0xFFFFFFFFu;
}
COLORREF GetTextColor(HDC DC)
{
    return DC != nullptr ? DC->TextColor() : 0xFFFFFFFFu;
}

std::unique_ptr<TBitmap> CreateBitmap(int Width, int Height, unsigned Planes, unsigned BitsPerPixel)
{
    auto bitmap = std::make_unique<TBitmap>();
    switch (Planes * BitsPerPixel) {
    case 1: bitmap->SetMonochrome(true); break;
    case 4: bitmap->SetPixelFormat(pf4bit); break;
    case 8: bitmap->SetPixelFormat(pf8bit); break;
    case 16: bitmap->SetPixelFormat(pf16bit); break;
    case 24: bitmap->SetPixelFormat(pf24bit); break;
    case 32: bitmap->SetPixelFormat(pf32bit); break;
    default: throw EInvalidGraphic("ビットマップの形式が正しくありません");
    }
    bitmap->SetSize(Width, Height);
    for (int y = 0; y < Height; ++y)
        std::memset(bitmap->ScanLine(y), 0, static_cast<std::size_t>(bitmap->BytesPerRow()));
    return bitmap;
}

bool StretchBlt(HDC Dest, int X, int Y, int Width, int Height, HDC Source, int SourceX, int SourceY, int SourceWidth,
                int SourceHeight, std::uint32_t Rop)
{
    const std::uint8_t index = RopIndex(Rop);
    const bool usesSource = RopUsesSource(index);
    if (Dest == nullptr || (usesSource && Source == nullptr))
        return false;
    if (Width == 0 || Height == 0 || (usesSource && (SourceWidth == 0 || SourceHeight == 0)))
        return true;
    if (!usesSource) {
        SourceWidth = Width;
        SourceHeight = Height;
    }
    const TTransfer t {MakeSpan(X, Width), MakeSpan(Y, Height), MakeSpan(SourceX, SourceWidth),
                       MakeSpan(SourceY, SourceHeight)};
    Transfer(*Dest, usesSource ? Source : nullptr, t, index);
    return true;
}

bool BitBlt(HDC Dest, int X, int Y, int Width, int Height, HDC Source, int SourceX, int SourceY, std::uint32_t Rop)
{
    return StretchBlt(Dest, X, Y, Width, Height, Source, SourceX, SourceY, Width, Height, Rop);
}

bool PatBlt(HDC Dest, int X, int Y, int Width, int Height, std::uint32_t Rop)
{
    return StretchBlt(Dest, X, Y, Width, Height, nullptr, 0, 0, Width, Height, Rop);
}
