#pragma once
// 32-bit pixels (DibPixel.h) as pictures, row 0 at the top and pixel 0 of a
// row at the left, each row laid out as a 32-bit scan line: TPixelBuffer owns
// its pixels, TPixelView lends out someone else's.
#include "platform/graphics/DibPixel.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// Width x Height pixels owned by someone else, Stride pixels from the start
// of one row to the next.
struct TPixelView {
    std::uint32_t* Pixels = nullptr;
    int Width = 0;
    int Height = 0;
    int Stride = 0;

    bool Contains(int X, int Y) const { return X >= 0 && Y >= 0 && X < Width && Y < Height; }
    std::uint32_t& At(int X, int Y) const { return Pixels[static_cast<std::ptrdiff_t>(Y) * Stride + X]; }
};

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
    // The pixels lent out, for drawing into them.
    TPixelView View() { return {FPixels.data(), FWidth, FHeight, FWidth}; }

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
