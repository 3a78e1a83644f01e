#pragma once
// A picture held device-independently: rows laid out as BMP rows (see
// PixelCodec.h) but with row 0 the top row, each padded to four bytes.
// Indexed formats carry a 256-entry palette, of which pixels of the format
// can name the first 2, 16 or 256.
//
// OnChange is raised after every change made through this class or its
// canvas, including changes made from inside an OnChange handler. Raw access
// (ScanLine, SetPixelValue, SetPixelColor, SetPaletteEntry) raises nothing,
// as writing through ScanLine never does.
#include "platform/base/TEvent.h"
#include "platform/base/TPersistent.h"
#include "platform/graphics/StandardPalette.h"
#include "platform/graphics/TColor.h"
#include "platform/graphics/TPixelFormat.h"
#include "platform/graphics/TRGBQuad.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TCanvas;
class TStream;

// A device-dependent bitmap holds pfDevice pixels (or, when monochrome, its
// 1-bit ones); every other format is device-independent.
enum TBitmapHandleType { bmDIB, bmDDB };
// tmAuto takes the transparent colour from the bottom-left pixel.
enum TTransparentMode { tmAuto, tmFixed };

class TBitmap : public TPersistent {
public:
    TBitmap();
    ~TBitmap() override;
    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;

    std::string ClassName() const override { return "TBitmap"; }
    // Copies another TBitmap's picture and transparency settings; nullptr
    // leaves this bitmap empty with its transparency settings.
    void Assign(const TPersistent* Source) override;

    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    void SetWidth(int Value) { SetSize(Value, FHeight); }
    void SetHeight(int Value) { SetSize(FWidth, Value); }
    // Keeps the format and the overlapping pixels; new pixels are white.
    // A size beyond the limits below throws EOutOfMemory, nothing allocated.
    void SetSize(int Width, int Height);

    // The largest pictures: a side, and the bytes of their pixels.
    static constexpr int MaxSide = 16384;
    static constexpr std::size_t MaxPixelBytes = std::size_t(256) << 20;
    // Throws the platform's EOutOfMemory for a picture beyond those limits.
    static void CheckSize(int Width, int Height, TPixelFormat Format);
    // True while there is no picture at all: new, cleared by Assign(nullptr),
    // or sized 0 x 0. A bitmap sized 0 x 5 has a picture, only a zero-wide one.
    bool Empty() const { return !FHasImage || (FWidth == 0 && FHeight == 0); }

    TPixelFormat PixelFormat() const { return FPixelFormat; }
    // Converts the pixels in place; see TBitmap.cpp for the palette rules.
    void SetPixelFormat(TPixelFormat Value);
    // A monochrome bitmap is a 1-bit one with a black and white palette that
    // the raster routines convert by the background and text colours.
    bool Monochrome() const { return FMonochrome; }
    // Turning it on makes the picture black and white; off makes it pfDevice.
    void SetMonochrome(bool Value);

    TBitmapHandleType HandleType() const { return FHandleType; }
    // bmDDB turns a colour picture into pfDevice pixels; bmDIB turns pfDevice
    // into pf32bit, the same pixels under the device-independent name.
    // A monochrome bitmap stays monochrome either way.
    void SetHandleType(TBitmapHandleType Value);

    // Transparent bitmaps are drawn without the pixels of TransparentColor.
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool Value);
    // Under tmAuto the colour of the bottom-left pixel (white for a
    // monochrome bitmap, -1 for an empty one); under tmFixed the stored colour.
    TColor TransparentColor() const;
    // clDefault chooses tmAuto, any other colour tmFixed.
    void SetTransparentColor(TColor Value);
    TTransparentMode TransparentMode() const { return FTransparentMode; }
    // tmFixed keeps the colour tmAuto gave at that moment.
    void SetTransparentMode(TTransparentMode Value);

    // Releases what is kept besides the picture. Our pixels are the picture
    // itself, with no cached copy of a file or a second handle, so the picture
    // stays as it is and nothing is raised.
    void FreeImage() {}

    int BitsPerPixel() const;
    int BytesPerRow() const;
    std::uint8_t* ScanLine(int Y);
    const std::uint8_t* ScanLine(int Y) const;

    // 256 for indexed formats, 0 otherwise.
    int PaletteCount() const;
    TRGBQuad PaletteEntry(int Index) const;
    void SetPaletteEntry(int Index, TRGBQuad Entry);
    const TPaletteEntries& Palette() const;

    // The colour of a pixel as 0x00BBGGRR; setting picks the nearest palette
    // entry for indexed formats.
    COLORREF PixelColor(int X, int Y) const;
    void SetPixelColor(int X, int Y, COLORREF Color);
    // The stored value itself (see PixelCodec.h).
    std::uint32_t PixelValue(int X, int Y) const;
    void SetPixelValue(int X, int Y, std::uint32_t Value);
    // The colour a stored value shows in this bitmap, and the value that
    // shows nearest a colour.
    COLORREF ValueColor(std::uint32_t Value) const;
    std::uint32_t NearestValue(COLORREF Color) const;

    // The canvas drawing on this bitmap, made on first use.
    TCanvas& Canvas();

    // Writes an uncompressed bottom-up BMP; an empty bitmap writes nothing.
    void SaveToStream(TStream& Stream) const;
    void SaveToFile(const std::string& FileName) const;
    // Defined beside the BMP reader (BmpReader.cpp).
    void LoadFromStream(TStream& Stream);
    void LoadFromFile(const std::string& FileName);

    // Raised after every change; Sender is this bitmap.
    TNotifyEvent OnChange;
    // Raises OnChange; the canvas calls it after each drawing operation.
    void Changed();

    // Which state of the pixels this is: a number no other state of any
    // bitmap has had. It moves on at every change, and whenever a row is
    // taken for writing (ScanLine, SetPixelValue...), so a picture that was
    // copied elsewhere is known again without comparing its pixels. A row
    // pointer kept and written through later goes unnoticed.
    std::uint64_t Generation() const { return FGeneration; }

private:
    void Clear();
    void CheckPixel(int X, int Y) const;
    // Rebuilds the pixels in Format, each new value mapped from the old one.
    template <typename Map>
    void Repack(TPixelFormat Format, Map map);
    void ConvertIndexed(TPixelFormat Format);
    void ConvertToIndexed(TPixelFormat Format);
    void ConvertToTrueColor(TPixelFormat Format);
    bool IndicesBelow(std::uint32_t Limit) const;

    int FWidth = 0;
    int FHeight = 0;
    TPixelFormat FPixelFormat = pfDevice;
    bool FMonochrome = false;
    bool FHasImage = false;
    TBitmapHandleType FHandleType = bmDDB;
    bool FTransparent = false;
    TColor FTransparentColor = clDefault;
    TTransparentMode FTransparentMode = tmAuto;
    std::vector<std::uint8_t> FBits;
    // Null while every entry is zero: a form holds many empty bitmaps, which
    // would each carry a kilobyte of table otherwise.
    std::unique_ptr<TPaletteEntries> FPalette;
    std::unique_ptr<TCanvas> FCanvas;
    std::uint64_t FGeneration = NextGeneration();

    static std::uint64_t NextGeneration();
    void MovedOn() { FGeneration = NextGeneration(); }
};
