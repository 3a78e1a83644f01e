#pragma once
// A picture as rows of 32-bit pixels 0x00RRGGBB, row 0 at the top and pixel 0
// of a row at the left: the memory of a 32-bit device-independent bitmap's
// scan lines. Only the low 24 bits are a pixel's colour; the top byte is kept
// as found but never compared.
#include <cstddef>
#include <cstdint>
#include <vector>

constexpr std::uint32_t RgbMask = 0x00FFFFFFu;
constexpr std::uint32_t Rgb24(std::uint32_t Pixel)
{
    return Pixel & RgbMask;
}

constexpr std::uint32_t DibPixel(std::uint8_t R, std::uint8_t G, std::uint8_t B)
{
    return (static_cast<std::uint32_t>(R) << 16) | (static_cast<std::uint32_t>(G) << 8) | B;
}
constexpr std::uint8_t DibRed(std::uint32_t Pixel)
{
    return static_cast<std::uint8_t>(Pixel >> 16);
}
constexpr std::uint8_t DibGreen(std::uint32_t Pixel)
{
    return static_cast<std::uint8_t>(Pixel >> 8);
}
constexpr std::uint8_t DibBlue(std::uint32_t Pixel)
{
    return static_cast<std::uint8_t>(Pixel);
}

class TPixelBuffer {
public:
    TPixelBuffer() = default;
    TPixelBuffer(int Width, int Height, std::uint32_t Fill = 0)
        : FWidth(Width), FHeight(Height), FPixels(static_cast<std::size_t>(Width) * Height, Fill)
    {}

    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    bool HasPixels() const { return FWidth > 0 && FHeight > 0; }
    bool Contains(int X, int Y) const { return X >= 0 && Y >= 0 && X < FWidth && Y < FHeight; }

    std::uint32_t At(int X, int Y) const { return FPixels[index(X, Y)]; }
    std::uint32_t& At(int X, int Y) { return FPixels[index(X, Y)]; }
    // A row laid out as a 32-bit scan line, for copying to and from bitmaps.
    const std::uint32_t* Row(int Y) const { return FPixels.data() + index(0, Y); }
    std::uint32_t* Row(int Y) { return FPixels.data() + index(0, Y); }

    bool operator==(const TPixelBuffer&) const = default;

private:
    std::size_t index(int X, int Y) const
    {
        return static_cast<std::size_t>(Y) * static_cast<std::size_t>(FWidth) + static_cast<std::size_t>(X);
    }

    int FWidth = 0;
    int FHeight = 0;
    std::vector<std::uint32_t> FPixels;
};
