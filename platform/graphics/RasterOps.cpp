#include "platform/graphics/RasterOps.h"

#include "platform/base/Exception.h"
#include "platform/graphics/PixelCodec.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TPaletteMatcher.h"

#include <cstdint>
#include <cstring>
#include <optional>

namespace {

constexpr COLORREF White = 0x00FFFFFF;
constexpr COLORREF Black = 0x00000000;

// The colour a bitmap actually shows for a wanted colour.
COLORREF Quantize(const TBitmap& Bitmap, COLORREF Color)
{
    return Bitmap.ValueColor(Bitmap.NearestValue(Color));
}

// Source pixels as colours in the destination's terms (the colour rules).
class TSourceReader {
public:
    TSourceReader(const TBitmap& Pixels, const TDeviceContext& Source, const TDeviceContext& Dest)
        : FPixels(Pixels),
          FSourceMono(Source.Bitmap().Monochrome()),
          FDestMono(Dest.Bitmap().Monochrome()),
          FSourceKey(Quantize(Pixels, Source.BkColor())),
          FDestBk(Dest.BkColor()),
          FDestText(Dest.TextColor())
    {
    }

    COLORREF Read(int X, int Y) const
    {
        if (FSourceMono) {
            const bool set = (FPixels.PixelValue(X, Y) & 1) != 0;
            if (FDestMono)
                return set ? White : Black;
            return set ? FDestBk : FDestText;
        }
        const COLORREF c = FPixels.PixelColor(X, Y);
        if (FDestMono)
            return c == FSourceKey ? White : Black;
        return c;
    }

private:
    const TBitmap& FPixels;
    bool FSourceMono;
    bool FDestMono;
    COLORREF FSourceKey;
    COLORREF FDestBk;
    COLORREF FDestText;
};

// Stores colours in the destination's format, remembering palette matches.
class TDestWriter {
public:
    explicit TDestWriter(TBitmap& Target) : FTarget(Target)
    {
        if (PixelCodec::IsIndexed(Target.PixelFormat()))
            FMatcher.emplace(Target.Palette().data(), PixelCodec::IndexRange(Target.PixelFormat()));
    }

    void Write(int X, int Y, COLORREF Color)
    {
        const std::uint32_t value =
            FMatcher ? FMatcher->Nearest(Color) : PixelCodec::EncodeColor(FTarget.PixelFormat(), Color);
        FTarget.SetPixelValue(X, Y, value);
    }

private:
    TBitmap& FTarget;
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

void Transfer(TDeviceContext& Dest, const TDeviceContext* Source, const TTransfer& t, std::uint8_t Rop)
{
    TBitmap& target = Dest.Bitmap();
    const TPoint origin = Dest.Origin();
    const TRect area =
        Dest.ClipRect().Intersect(Bounds(t.DestX.Start + origin.X, t.DestY.Start + origin.Y, t.DestX.Length, t.DestY.Length));
    if (area.IsEmpty())
        return;

    // Reading and writing one bitmap must see the pixels as they were before.
    std::optional<TBitmap> snapshot;
    std::optional<TSourceReader> reader;
    TPoint sourceOrigin;
    const TBitmap* sourcePixels = nullptr;
    if (Source != nullptr) {
        sourcePixels = &Source->Bitmap();
        if (sourcePixels == &target) {
            snapshot.emplace();
            snapshot->Assign(&target);
            sourcePixels = &*snapshot;
        }
        reader.emplace(*sourcePixels, *Source, Dest);
        sourceOrigin = Source->Origin();
    }

    const COLORREF pattern = Quantize(target, Dest.BrushColor());
    TDestWriter writer(target);
    for (int py = area.Top; py < area.Bottom; ++py) {
        int sy = 0;
        if (reader) {
            sy = t.SourceY.Start + SampleOffset(py - origin.Y - t.DestY.Start, t.DestY, t.SourceY) + sourceOrigin.Y;
            if (sy < 0 || sy >= sourcePixels->Height())
                continue;
        }
        for (int px = area.Left; px < area.Right; ++px) {
            COLORREF s = 0;
            if (reader) {
                const int sx =
                    t.SourceX.Start + SampleOffset(px - origin.X - t.DestX.Start, t.DestX, t.SourceX) + sourceOrigin.X;
                if (sx < 0 || sx >= sourcePixels->Width())
                    continue;
                s = reader->Read(sx, sy);
            }
            const COLORREF d = target.PixelColor(px, py);
            writer.Write(px, py, ApplyRop3(Rop, pattern, s, d) & 0x00FFFFFFu);
        }
    }
}

} // namespace

std::uint32_t ApplyRop3(std::uint8_t Index, std::uint32_t P, std::uint32_t S, std::uint32_t D)
{
    std::uint32_t result = 0;
    for (int term = 0; term < 8; ++term) {
        if ((Index >> term) & 1)
            result |= ((term & 4) ? P : ~P) & ((term & 2) ? S : ~S) & ((term & 1) ? D : ~D);
    }
    return result;
}

bool RopUsesSource(std::uint8_t Index)
{
    // The source matters when some row of the table differs from its twin with S flipped.
    return (((Index >> 2) ^ Index) & 0x33) != 0;
}

COLORREF SetBkColor(HDC DC, COLORREF Color) { return DC != nullptr ? DC->SetBkColor(Color) : 0xFFFFFFFFu; }
COLORREF SetTextColor(HDC DC, COLORREF Color) { return DC != nullptr ? DC->SetTextColor(Color) : 0xFFFFFFFFu; }
COLORREF GetBkColor(HDC DC) { return DC != nullptr ? DC->BkColor() : 0xFFFFFFFFu; }
COLORREF GetTextColor(HDC DC) { return DC != nullptr ? DC->TextColor() : 0xFFFFFFFFu; }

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

bool StretchBlt(HDC Dest, int X, int Y, int Width, int Height, HDC Source, int SourceX, int SourceY,
                int SourceWidth, int SourceHeight, std::uint32_t Rop)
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
    const TTransfer t{MakeSpan(X, Width), MakeSpan(Y, Height), MakeSpan(SourceX, SourceWidth),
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
