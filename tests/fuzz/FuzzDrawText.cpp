// Any bytes as a caption with any format flags, rectangle, background mode
// and font style, drawn with the fixed-metrics engine onto a small canvas:
// measuring draws nothing and gives a sane rectangle, and drawing without
// DT_NOCLIP changes no pixel outside the rectangle.
#include "platform/graphics/DrawText.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TCanvas.h"
#include "platform/graphics/TFixedTextEngine.h"
#include "platform/graphics/TFont.h"
#include "platform/graphics/TTextEngine.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int kCell = 6, kLine = 13; // the engine's default cell

// Aborts rather than asserts, so a broken rule ends the run in builds with NDEBUG too.
void Require(bool condition)
{
    if (!condition)
        std::abort();
}

// Goes row by row, so pixel (x, y) is at index y * width + x, which the clipping check relies on.
std::vector<TColor> Snapshot(TCanvas& canvas, int width, int height)
{
    std::vector<TColor> pixels;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels.push_back(canvas.Pixels(x, y));
    return pixels;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The bounds below are counted in kCell and kLine, so the engine has to be in place before the
    // first input is drawn.
    SetTextEngine(std::make_unique<TFixedTextEngine>());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 9)
        return 0;
    const unsigned format = unsigned(data[0]) | unsigned(data[1]) << 8;
    const int width = 1 + data[2] % 32, height = 1 + data[3] % 32;
    // Rectangles from well outside the canvas to well past it, inverted ones too.
    const auto coordinate = [](std::uint8_t b) { return int(b % 128) - 40; };
    const TRect box {coordinate(data[4]), coordinate(data[5]), coordinate(data[6]), coordinate(data[7])};
    const std::uint8_t options = data[8];
    std::string text(reinterpret_cast<const char*>(data + 9), size - 9);
    const bool toNul = (options & 4) != 0; // Count -1: up to the first NUL

    TBitmap bitmap;
    bitmap.SetSize(width, height);
    TCanvas& canvas = bitmap.Canvas();
    canvas.Brush().SetColor(clWhite);
    canvas.FillRect(TRect {0, 0, width, height});
    TFont font;
    if ((options & 1) != 0)
        font.SetStyle({fsUnderline});
    HDC dc = canvas.Handle();
    dc->SelectFont(&font);
    dc->SetTextColor(RGB(0, 0, 0));
    dc->SetBkColor(RGB(255, 0, 0));
    dc->SetBkMode((options & 2) != 0 ? TRANSPARENT : OPAQUE);
    const std::vector<TColor> before = Snapshot(canvas, width, height);
    const int count = toNul ? -1 : int(text.size());
    const std::size_t bytes =
        toNul ? text.find('\0') == std::string::npos ? text.size() : text.find('\0') : text.size();

    TRect measured = box;
    const int measuredHeight = DrawTextA(dc, text.c_str(), count, &measured, format | DT_CALCRECT);
    Require(Snapshot(canvas, width, height) == before);
    Require(measured.Left == box.Left && measured.Top == box.Top);
    // A tab that moves on to the next stop is at most a stop wide: eight cells.
    const int widestCell = (format & DT_EXPANDTABS) != 0 ? 8 * kCell : kCell;
    Require(measured.Width() >= 0 && measured.Width() <= int(bytes) * widestCell);
    Require(measured.Height() == measuredHeight);
    Require(measuredHeight >= kLine && measuredHeight % kLine == 0);
    if ((format & DT_SINGLELINE) != 0)
        Require(measuredHeight == kLine);
    else
        Require(measuredHeight <= (int(bytes) + 1) * kLine);

    TRect drawn = box;
    const int drawnHeight = DrawTextA(dc, text.c_str(), count, &drawn, format & ~DT_CALCRECT);
    Require(drawn == box);
    if ((format & (DT_VCENTER | DT_BOTTOM)) == 0)
        Require(drawnHeight == measuredHeight);
    if ((format & DT_NOCLIP) == 0) {
        const std::vector<TColor> after = Snapshot(canvas, width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (x < box.Left || x >= box.Right || y < box.Top || y >= box.Bottom)
                    Require(after[std::size_t(y * width + x)] == before[std::size_t(y * width + x)]);
    }
    return 0;
}
