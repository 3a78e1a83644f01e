// The outline conversion against Qt's own picture-to-region conversion of
// the same pixels (the region of every pixel that is not the key colour), on
// a made-up frame-sized picture with about 1,600 rectangles and on a real
// frame of the character. Argument 0: the made-up picture; 1: Rgn1.bmp.
#include "platform/graphics/BmpReader.h"
#include "platform/graphics/TBitmap.h"
#include "region/BitmapToRgnData.h"
#include "region/RgnData.h"

#include <QBitmap>
#include <QGuiApplication>
#include <QImage>
#include <QRegion>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr int Width = 165;
constexpr int Height = 231;
constexpr std::uint8_t Key = 145;
constexpr QRgb KeyRgb = 0xFF99A3ED; // RGB(153, 163, 237)

const std::string RealFrame = std::string(ZELVANO_ASSETS_DIR) + "/Rgn1.bmp";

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

void makePicture(TBitmap& bitmap, std::int64_t which)
{
    if (which == 1) {
        LoadBitmapFromFile(bitmap, RealFrame);
        return;
    }
    bitmap.SetPixelFormat(pf8bit);
    bitmap.SetSize(Width, Height);
    for (int i = 0; i < 256; ++i)
        bitmap.SetPaletteEntry(i, TRGBQuad {std::uint8_t(i), std::uint8_t(i), std::uint8_t(i), 0});
    bitmap.SetPaletteEntry(Key, TRGBQuad {237, 163, 153, 0});
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x)
            bitmap.ScanLine(y)[x] = pixelAt(x, y);
}

QImage makeImage(std::int64_t which)
{
    if (which == 1)
        return QImage(QString::fromStdString(RealFrame));
    QImage image(Width, Height, QImage::Format_Indexed8);
    QList<QRgb> colours(256);
    for (int i = 0; i < 256; ++i)
        colours[i] = qRgb(i, i, i);
    colours[Key] = KeyRgb;
    image.setColorTable(colours);
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x)
            image.scanLine(y)[x] = pixelAt(x, y);
    return image;
}

void BM_BitmapToRgnData(benchmark::State& state)
{
    TBitmap picture;
    makePicture(picture, state.range(0));
    std::int32_t rects = 0;
    for (auto _ : state) {
        RgnDataPtr block;
        const std::int32_t length = BitmapToRgnData(&picture, block);
        benchmark::DoNotOptimize(block.get());
        rects = (length - 32) / 16;
    }
    state.counters["rectangles"] = rects;
}
BENCHMARK(BM_BitmapToRgnData)->Unit(benchmark::kMicrosecond)->Arg(0)->Arg(1);

// What a Qt program would write for the same region: a mask of the key
// colour, then a region of it. With MaskInColor the region is the figure's
// pixels; MaskOutColor would give the complement, the key-colour pixels.
QImage figureMask(const QImage& image)
{
    return image.createMaskFromColor(KeyRgb, Qt::MaskInColor);
}

QRegion qtRegion(std::int64_t which)
{
    return QRegion(QBitmap::fromImage(figureMask(makeImage(which))));
}

// Both conversions must give the same pixels, or the comparison says nothing.
bool sameRegion(std::int64_t which)
{
    TBitmap picture;
    makePicture(picture, which);
    RgnDataPtr block;
    const std::int32_t length = BitmapToRgnData(&picture, block);
    QRegion ours;
    for (const RgnRect& r : DecodeRgnData(block.get(), length).rects)
        ours += QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
    const QRegion theirs = qtRegion(which);
    if (ours == theirs)
        return true;
    std::fprintf(stderr, "bench_outline: picture %lld: Qt's region (%d rectangles) is not ours (%d)\n",
                 static_cast<long long>(which), theirs.rectCount(), ours.rectCount());
    return false;
}

void BM_QtMaskToRegion(benchmark::State& state)
{
    const QImage image = makeImage(state.range(0));
    int rects = 0;
    for (auto _ : state) {
        const QImage mask = figureMask(image);
        const QRegion region(QBitmap::fromImage(mask));
        benchmark::DoNotOptimize(region.rectCount());
        rects = region.rectCount();
    }
    state.counters["rectangles"] = rects;
}
BENCHMARK(BM_QtMaskToRegion)->Unit(benchmark::kMicrosecond)->Arg(0)->Arg(1);

// Qt's region construction alone, with the mask made beforehand.
void BM_QtRegionFromReadyMask(benchmark::State& state)
{
    const QBitmap mask = QBitmap::fromImage(figureMask(makeImage(state.range(0))));
    for (auto _ : state) {
        const QRegion region(mask);
        benchmark::DoNotOptimize(region.rectCount());
    }
}
BENCHMARK(BM_QtRegionFromReadyMask)->Unit(benchmark::kMicrosecond)->Arg(0)->Arg(1);

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    if (!sameRegion(0) || !sameRegion(1))
        return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
