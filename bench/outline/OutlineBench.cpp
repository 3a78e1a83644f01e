// The outline conversion against Qt's own picture-to-region conversion, on
// frame-sized 8-bit pictures with about 1,600 rectangles.
#include "platform/graphics/TBitmap.h"
#include "region/BitmapToRgnData.h"

#include <QBitmap>
#include <QGuiApplication>
#include <QImage>
#include <QRegion>
#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

constexpr int Width = 165;
constexpr int Height = 231;
constexpr std::uint8_t Key = 145;

// A figure with a ragged outline over a wide checkered shadow: the kind of
// picture whose outline is expensive, about 1,600 rectangles.
std::uint8_t pixelAt(int x, int y)
{
    const int dx = x - 82, dy = y - 100;
    const bool body = dx * dx * 4 + dy * dy < 70 * 70 * 4 / 3 && ((x * 7 + y * 3) % 23) != 0;
    const int sx = x - 82, sy = y - 212;
    const bool shadow = sx * sx * 9 + sy * sy * 100 < 47 * 47 * 9 && (x + y) % 2 == 0;
    if (body)
        return std::uint8_t(10 + (x + y) % 50);
    return shadow ? 7 : Key;
}

void makePicture(TBitmap& bitmap)
{
    bitmap.SetPixelFormat(pf8bit);
    bitmap.SetSize(Width, Height);
    for (int i = 0; i < 256; ++i)
        bitmap.SetPaletteEntry(i, TRGBQuad {std::uint8_t(i), std::uint8_t(i), std::uint8_t(i), 0});
    bitmap.SetPaletteEntry(Key, TRGBQuad {237, 163, 153, 0});
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x)
            bitmap.ScanLine(y)[x] = pixelAt(x, y);
}

QImage makeImage()
{
    QImage image(Width, Height, QImage::Format_Indexed8);
    QList<QRgb> colours(256);
    for (int i = 0; i < 256; ++i)
        colours[i] = qRgb(i, i, i);
    colours[Key] = qRgb(153, 163, 237);
    image.setColorTable(colours);
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x)
            image.scanLine(y)[x] = pixelAt(x, y);
    return image;
}

void BM_BitmapToRgnData(benchmark::State& state)
{
    TBitmap picture;
    makePicture(picture);
    std::int32_t rects = 0;
    for (auto _ : state) {
        RgnDataPtr block;
        const std::int32_t length = BitmapToRgnData(&picture, block);
        benchmark::DoNotOptimize(block.get());
        rects = (length - 32) / 16;
    }
    state.counters["rectangles"] = rects;
}
BENCHMARK(BM_BitmapToRgnData)->Unit(benchmark::kMicrosecond);

// What a Qt program would write: a mask of the key colour, then a region of it.
void BM_QtMaskToRegion(benchmark::State& state)
{
    const QImage image = makeImage();
    int rects = 0;
    for (auto _ : state) {
        const QImage mask = image.createMaskFromColor(qRgb(153, 163, 237), Qt::MaskOutColor);
        const QRegion region(QBitmap::fromImage(mask));
        benchmark::DoNotOptimize(region.rectCount());
        rects = region.rectCount();
    }
    state.counters["rectangles"] = rects;
}
BENCHMARK(BM_QtMaskToRegion)->Unit(benchmark::kMicrosecond);

// Qt's region construction alone, with the mask made beforehand.
void BM_QtRegionFromReadyMask(benchmark::State& state)
{
    const QBitmap mask = QBitmap::fromImage(makeImage().createMaskFromColor(qRgb(153, 163, 237), Qt::MaskOutColor));
    for (auto _ : state) {
        const QRegion region(mask);
        benchmark::DoNotOptimize(region.rectCount());
    }
}
BENCHMARK(BM_QtRegionFromReadyMask)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
