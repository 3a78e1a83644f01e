/*
 * Computes a 256-entry colour ramp channel by channel, then fills a face by picking for each pixel
 * the entry at its proportional place.
 */
#include "shinebutton/GradientRamp.h"

namespace {

// The result stays between start and end, so the cast loses nothing. Falling from 10 to 0, i = 25
// still gives 10 and i = 26 gives 9.
std::uint8_t channelAt(int start, int end, int i)
{
    // C++ division truncates toward zero, as a falling channel needs.
    return static_cast<std::uint8_t>(start + (end - start) * i / 255);
}

} // namespace

TGradientRamp MakeGradientRamp(std::uint32_t Start, std::uint32_t End)
{
    TGradientRamp ramp {};
    for (int i = 0; i < 256; ++i)
        ramp[static_cast<std::size_t>(i)] =
            DibPixel(channelAt(DibRed(Start), DibRed(End), i), channelAt(DibGreen(Start), DibGreen(End), i),
                     channelAt(DibBlue(Start), DibBlue(End), i));
    return ramp;
}

int RampEntryAt(int Position, int Extent)
{
    if (Extent <= 0)
        return 0;
    // Widened so that the product cannot overflow an int. Position 99 of 100 gives 253, and a
    // position below Extent stays below 256.
    return static_cast<int>(static_cast<long long>(Position) * 256 / Extent);
}

TPixelBuffer StretchRamp(const TGradientRamp& Ramp, TGradientDirection Direction, int Width, int Height)
{
    TPixelBuffer face(Width, Height);
    const bool vertical = Direction == TGradientDirection::TopToBottom;
    for (int y = 0; y < Height; ++y) {
        std::uint32_t* row = face.Row(y);
        for (int x = 0; x < Width; ++x) {
            const int entry = vertical ? RampEntryAt(y, Height) : RampEntryAt(x, Width);
            row[x] = Ramp[static_cast<std::size_t>(entry)];
        }
    }
    return face;
}
