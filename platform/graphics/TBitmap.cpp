#include "platform/graphics/TBitmap.h"

#include "platform/base/Exception.h"
#include "platform/base/TStream.h"
#include "platform/graphics/BmpWriter.h"
#include "platform/graphics/PixelCodec.h"
#include "platform/graphics/TCanvas.h"
#include "platform/graphics/TPaletteMatcher.h"

#include <algorithm>
#include <atomic>
#include <limits>
#include <new>

namespace {

[[noreturn]] void OutOfMemory()
{
    throw EOutOfMemory("メモリが不足しています");
}

std::vector<std::uint8_t> AllocateBits(std::int64_t rowBytes, std::int64_t height)
{
    // Dividing the limit avoids a product that might overflow, and the test on rowBytes keeps a
    // zero-width bitmap from dividing by zero.
    if (rowBytes > 0 && height > std::int64_t(TBitmap::MaxPixelBytes) / rowBytes)
        OutOfMemory();
    try {
        return std::vector<std::uint8_t>(static_cast<std::size_t>(rowBytes * height));
    } catch (const std::bad_alloc&) {
        OutOfMemory();
    }
}

COLORREF QuadColor(const TRGBQuad& q)
{
    return RGB(q.Red, q.Green, q.Blue);
}

std::unique_ptr<TPaletteEntries> CopyOf(const std::unique_ptr<TPaletteEntries>& Palette)
{
    return Palette ? std::make_unique<TPaletteEntries>(*Palette) : nullptr;
}

} // namespace

TBitmap::TBitmap() = default;
// Defined here, where TCanvas is a complete type, as destroying the pointer in FCanvas requires.
TBitmap::~TBitmap() = default;

void TBitmap::Assign(const TPersistent* Source)
{
    if (Source == nullptr) {
        Clear();
        Changed();
        return;
    }
    const auto* other = dynamic_cast<const TBitmap*>(Source);
    if (other == nullptr) {
        TPersistent::Assign(Source);
        return;
    }
    if (other == this)
        return;
    FWidth = other->FWidth;
    FHeight = other->FHeight;
    FPixelFormat = other->FPixelFormat;
    FMonochrome = other->FMonochrome;
    FHasImage = other->FHasImage;
    FBits = other->FBits;
    FPalette = CopyOf(other->FPalette);
    FHandleType = other->FHandleType;
    FTransparent = other->FTransparent;
    FTransparentColor = other->FTransparentColor;
    FTransparentMode = other->FTransparentMode;
    Changed();
}

void TBitmap::Clear()
{
    FWidth = 0;
    FHeight = 0;
    FPixelFormat = pfDevice;
    FMonochrome = false;
    FHasImage = false;
    FHandleType = bmDDB;
    FBits.clear();
    FPalette.reset();
}

// Counts negative sides as 0, since SetSize refuses them itself, and measures rows with their
// padding.
void TBitmap::CheckSize(int Width, int Height, TPixelFormat Format)
{
    if (Width > MaxSide || Height > MaxSide)
        OutOfMemory();
    const auto rowBytes = static_cast<std::uint64_t>(PixelCodec::BytesPerRow(Format, std::max(Width, 0)));
    if (rowBytes * static_cast<std::uint64_t>(std::max(Height, 0)) > MaxPixelBytes)
        OutOfMemory();
}

void TBitmap::SetSize(int Width, int Height)
{
    if (Width < 0 || Height < 0)
        throw EInvalidGraphic("ビットマップの大きさが正しくありません");
    CheckSize(Width, Height, FPixelFormat);
    // Sizing an empty bitmap 0 x 0 leaves it as it was: empty.
    if ((FHasImage || (Width == 0 && Height == 0)) && Width == FWidth && Height == FHeight)
        return;
    const int bpp = BitsPerPixel();
    const std::int64_t rowBytes = PixelCodec::BytesPerRow(FPixelFormat, Width);
    std::vector<std::uint8_t> bits = AllocateBits(rowBytes, Height);
    // Every row starts as a copy of one white row: a picture read from a file
    // is sized first, and filling it pixel by pixel was most of the reading.
    std::vector<std::uint8_t> whiteRow(static_cast<std::size_t>(rowBytes));
    const std::uint32_t white = NearestValue(RGB(255, 255, 255));
    for (int x = 0; x < Width; ++x)
        PixelCodec::WriteValue(whiteRow.data(), x, bpp, white);
    const int keptWidth = FHasImage ? std::min(Width, FWidth) : 0;
    const int keptHeight = FHasImage ? std::min(Height, FHeight) : 0;
    for (int y = 0; y < Height; ++y) {
        std::uint8_t* row = bits.data() + std::size_t(y) * std::size_t(rowBytes);
        std::copy(whiteRow.begin(), whiteRow.end(), row);
        if (y < keptHeight)
            for (int x = 0; x < keptWidth; ++x)
                PixelCodec::WriteValue(row, x, bpp, PixelValue(x, y));
    }
    FBits.swap(bits);
    FWidth = Width;
    FHeight = Height;
    FHasImage = true;
    Changed();
}

// Between true-colour formats pixels go through their colours. Becoming indexed
// from true colour maps to the nearest colour of the standard palette. Between
// indexed formats the indices and palette stay when every index fits the new
// format; otherwise the colours map to the new format's standard palette.
void TBitmap::SetPixelFormat(TPixelFormat Value)
{
    if (Value == FPixelFormat)
        return;
    // Any real change of format ends monochrome mode; asking a monochrome bitmap for pf1bit has
    // already returned above and leaves it monochrome.
    FMonochrome = false;
    const bool fromIndexed = PixelCodec::IsIndexed(FPixelFormat);
    if (fromIndexed && PixelCodec::IsIndexed(Value))
        ConvertIndexed(Value);
    else if (PixelCodec::IsIndexed(Value))
        ConvertToIndexed(Value);
    else
        ConvertToTrueColor(Value);
    FHandleType = Value == pfDevice ? bmDDB : bmDIB;
    Changed();
}

void TBitmap::SetMonochrome(bool Value)
{
    if (Value == FMonochrome)
        return;
    if (Value) {
        if (FPixelFormat != pf1bit || Palette() != StandardPalette(pf1bit))
            ConvertToIndexed(pf1bit);
        FMonochrome = true;
        Changed();
    } else {
        SetPixelFormat(pfDevice);
    }
}

void TBitmap::SetHandleType(TBitmapHandleType Value)
{
    if (Value == FHandleType)
        return;
    // A monochrome bitmap keeps its pixels under either handle type. Otherwise bmDDB forces
    // pfDevice, while bmDIB only renames pfDevice to pf32bit, as the two share one layout.
    if (!FMonochrome) {
        if (Value == bmDDB)
            ConvertToTrueColor(pfDevice);
        else if (FPixelFormat == pfDevice)
            FPixelFormat = pf32bit;
    }
    FHandleType = Value;
    Changed();
}

void TBitmap::SetTransparent(bool Value)
{
    if (Value == FTransparent)
        return;
    FTransparent = Value;
    Changed();
}

// A fixed colour is returned even for an empty bitmap. In automatic mode the first pixel of the
// last row decides, so the empty case must be answered before PixelColor, which would throw.
TColor TBitmap::TransparentColor() const
{
    if (FTransparentMode == tmFixed)
        return FTransparentColor;
    if (FWidth == 0 || FHeight == 0)
        return -1;
    if (FMonochrome)
        return clWhite;
    return static_cast<TColor>(PixelColor(0, FHeight - 1));
}

void TBitmap::SetTransparentColor(TColor Value)
{
    if (Value == FTransparentColor)
        return;
    // Colour and mode move together: clDefault selects automatic mode and any other colour fixes
    // itself.
    FTransparentMode = Value == clDefault ? tmAuto : tmFixed;
    FTransparentColor = Value;
    Changed();
}

void TBitmap::SetTransparentMode(TTransparentMode Value)
{
    if (Value == FTransparentMode)
        return;
    // Switching to tmFixed freezes the colour automatic mode gives at this moment, so later
    // drawing over the corner pixel no longer alters it.
    SetTransparentColor(Value == tmAuto ? clDefault : TransparentColor());
}

std::uint64_t TBitmap::NextGeneration()
{
    static std::atomic<std::uint64_t> last {0};
    return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

void TBitmap::Changed()
{
    MovedOn();
    if (!OnChange)
        return;
    // A copy, so a handler that replaces OnChange does not destroy itself mid-call.
    const TNotifyEvent handler = OnChange;
    handler(this);
}

// Rewrites each stored value through map into rows of the new format: 10 pixels going from 8 to 4
// bits shrink from 12 to 8 bytes a row. The palette is left to the caller.
template <typename Map>
void TBitmap::Repack(TPixelFormat Format, Map map)
{
    const int oldBpp = BitsPerPixel();
    const int newBpp = PixelCodec::BitsPerPixel(Format);
    const std::int64_t rowBytes = PixelCodec::BytesPerRow(Format, FWidth);
    std::vector<std::uint8_t> bits = AllocateBits(rowBytes, FHeight);
    for (int y = 0; y < FHeight; ++y) {
        const std::uint8_t* from = ScanLine(y);
        std::uint8_t* to = bits.data() + std::size_t(y) * std::size_t(rowBytes);
        for (int x = 0; x < FWidth; ++x)
            PixelCodec::WriteValue(to, x, newBpp, map(PixelCodec::ReadValue(from, x, oldBpp)));
    }
    // FPixelFormat must stay the old one until here, since ScanLine takes its row size from it and
    // the maps decode through ValueColor.
    FBits.swap(bits);
    FPixelFormat = Format;
}

void TBitmap::ConvertIndexed(TPixelFormat Format)
{
    // Widening always passes, as 4-bit values stay below 256. From 8 to 4 bits a single index of
    // 16 sends the whole picture through its colours.
    const auto range = static_cast<std::uint32_t>(PixelCodec::IndexRange(Format));
    if (IndicesBelow(range))
        Repack(Format, [](std::uint32_t v) { return v; });
    else
        ConvertToIndexed(Format);
}

void TBitmap::ConvertToIndexed(TPixelFormat Format)
{
    const TPaletteEntries palette = StandardPalette(Format);
    TPaletteMatcher matcher(palette.data(), PixelCodec::IndexRange(Format));
    Repack(Format, [&](std::uint32_t v) { return matcher.Nearest(ValueColor(v)); });
    FPalette = std::make_unique<TPaletteEntries>(palette);
}

void TBitmap::ConvertToTrueColor(TPixelFormat Format)
{
    // pfDevice, pf32bit and pfCustom share one layout: only the name changes.
    if (BitsPerPixel() == 32 && PixelCodec::BitsPerPixel(Format) == 32) {
        FPixelFormat = Format;
        return;
    }
    Repack(Format, [&](std::uint32_t v) { return PixelCodec::EncodeColor(Format, ValueColor(v)); });
    FPalette.reset();
}

// True for a bitmap without pixels, so its palette survives a change between indexed formats.
bool TBitmap::IndicesBelow(std::uint32_t Limit) const
{
    const int bpp = BitsPerPixel();
    for (int y = 0; y < FHeight; ++y)
        for (int x = 0; x < FWidth; ++x)
            if (PixelCodec::ReadValue(ScanLine(y), x, bpp) >= Limit)
                return false;
    return true;
}

int TBitmap::BitsPerPixel() const
{
    return PixelCodec::BitsPerPixel(FPixelFormat);
}

int TBitmap::BytesPerRow() const
{
    return static_cast<int>(PixelCodec::BytesPerRow(FPixelFormat, FWidth));
}

std::uint8_t* TBitmap::ScanLine(int Y)
{
    MovedOn();
    return const_cast<std::uint8_t*>(static_cast<const TBitmap*>(this)->ScanLine(Y));
}

const std::uint8_t* TBitmap::ScanLine(int Y) const
{
    if (Y < 0 || Y >= FHeight)
        throw EInvalidGraphic("走査線のインデックスが範囲を超えています (" + std::to_string(Y) + ")");
    // The offset is worked out in 64 bits, as row number times row size could overflow an int.
    return FBits.data() + static_cast<std::int64_t>(Y) * BytesPerRow();
}

int TBitmap::PaletteCount() const
{
    return PixelCodec::IsIndexed(FPixelFormat) ? static_cast<int>(std::tuple_size_v<TPaletteEntries>) : 0;
}

const TPaletteEntries& TBitmap::Palette() const
{
    static const TPaletteEntries none {};
    return FPalette ? *FPalette : none;
}

TRGBQuad TBitmap::PaletteEntry(int Index) const
{
    if (Index < 0 || Index >= PaletteCount())
        throw EListError("パレットのインデックスが範囲を超えています (" + std::to_string(Index) + ")");
    return Palette()[static_cast<std::size_t>(Index)];
}

void TBitmap::SetPaletteEntry(int Index, TRGBQuad Entry)
{
    if (Index < 0 || Index >= PaletteCount())
        throw EListError("パレットのインデックスが範囲を超えています (" + std::to_string(Index) + ")");
    MovedOn();
    if (!FPalette)
        FPalette = std::make_unique<TPaletteEntries>();
    (*FPalette)[static_cast<std::size_t>(Index)] = Entry;
}

void TBitmap::CheckPixel(int X, int Y) const
{
    if (X < 0 || Y < 0 || X >= FWidth || Y >= FHeight)
        throw EInvalidGraphic("ピクセルの位置 (" + std::to_string(X) + ", " + std::to_string(Y)
                              + ") がビットマップの範囲外です");
}

COLORREF TBitmap::PixelColor(int X, int Y) const
{
    return ValueColor(PixelValue(X, Y));
}

void TBitmap::SetPixelColor(int X, int Y, COLORREF Color)
{
    SetPixelValue(X, Y, NearestValue(Color));
}

std::uint32_t TBitmap::NearestValue(COLORREF Color) const
{
    if (PixelCodec::IsIndexed(FPixelFormat))
        return TPaletteMatcher::Search(Palette().data(), PixelCodec::IndexRange(FPixelFormat), Color);
    return PixelCodec::EncodeColor(FPixelFormat, Color);
}

std::uint32_t TBitmap::PixelValue(int X, int Y) const
{
    CheckPixel(X, Y);
    return PixelCodec::ReadValue(ScanLine(Y), X, BitsPerPixel());
}

// Bits beyond the pixel's width are dropped: 0x12 written to a 4-bit pixel stores 2.
void TBitmap::SetPixelValue(int X, int Y, std::uint32_t Value)
{
    CheckPixel(X, Y);
    PixelCodec::WriteValue(ScanLine(Y), X, BitsPerPixel(), Value);
}

COLORREF TBitmap::ValueColor(std::uint32_t Value) const
{
    if (PixelCodec::IsIndexed(FPixelFormat))
        return QuadColor(Palette()[Value & 0xFFu]);
    return PixelCodec::DecodeColor(FPixelFormat, Value);
}

TCanvas& TBitmap::Canvas()
{
    // Built on the first request and handed out again on later ones.
    if (!FCanvas)
        FCanvas = std::make_unique<TCanvas>(*this);
    return *FCanvas;
}

void TBitmap::SaveToStream(TStream& Stream) const
{
    WriteBitmapToStream(*this, Stream);
}

void TBitmap::SaveToFile(const std::string& FileName) const
{
    TFileStream file(FileName, FileMode::Create);
    SaveToStream(file);
}
