// zelvano-artgen OUTDIR: draws the sixteen walk frames Rgn1.bmp .. Rgn16.bmp.
// zelvano-artgen gallery OUTDIR: draws the gallery's button and frame pictures.
// zelvano-artgen icons OUTDIR: draws the programs' icons, zelvano-player-SIZE.png
// and zelvano-gallery-SIZE.png.
// Output is a pure function of this source, so the committed pictures can be
// regenerated and checked byte for byte.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "bmp.h"
#include "character.h"
#include "gallery.h"
#include "icon.h"
#include "png.h"
#include "raster.h"
#include "region_stats.h"

namespace {

// The player builds each frame's window shape from its pixel runs; these are
// the limits it accepts.
constexpr int kMaxRunsPerRow = 101;
constexpr int kMaxRectangles = 700;

// The sizes desktops ask for: panels and menus 16 to 32, launchers and
// software centres 48 and more.
constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

bool writeFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes)
{
    // Binary mode stops newline translation on platforms that have it, which would alter picture
    // bytes; trunc replaces an older file whole.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // A failed open is caught here too, because writing to a stream that never opened sets its
    // error state.
    if (!out)
        std::fprintf(stderr, "cannot write %s\n", path.string().c_str());
    return bool(out);
}

int drawGallery(const std::filesystem::path& outDir)
{
    using namespace artgen;
    const auto palette = buildPalette();
    for (const Picture& p : drawGalleryPictures()) {
        // Index (height - 1) * width is the first pixel of the last row. The check runs before the
        // write, so a picture that fails it is not written, while earlier ones stay on disk.
        const bool cornerIsKey = p.pixels[size_t(p.height - 1) * p.width] == pal::Key;
        if (!cornerIsKey) {
            std::fprintf(stderr, "%s: the bottom-left pixel must be the key colour\n", p.name.c_str());
            return 1;
        }
        if (!writeFile(outDir / (p.name + ".bmp"), encodeBmp(p.width, p.height, p.pixels, palette)))
            return 1;
        std::printf("%s.bmp  %d x %d\n", p.name.c_str(), p.width, p.height);
    }
    return 0;
}

int drawIcons(const std::filesystem::path& outDir)
{
    for (int size : kIconSizes)
        for (const bool player : {true, false}) {
            const std::string name =
                std::string(player ? "zelvano-player-" : "zelvano-gallery-") + std::to_string(size) + ".png";
            const auto pixels = player ? artgen::drawIcon(size) : artgen::drawGalleryIcon(size);
            if (!writeFile(outDir / name, artgen::encodePng(size, size, pixels)))
                return 1;
            std::printf("%s\n", name.c_str());
        }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    using namespace artgen;
    const std::string mode = argc == 3 ? argv[1] : "";
    // A lone argument is always OUTDIR, even when it reads gallery or icons; mode then stays empty
    // and the walk frames are drawn.
    if (!(argc == 2 || (argc == 3 && (mode == "gallery" || mode == "icons")))) {
        std::fprintf(stderr, "usage: %s [gallery | icons] OUTDIR\n", argv[0]);
        return 2;
    }
    const std::filesystem::path outDir = argv[argc - 1];
    std::error_code ec;
    // With an error code a filesystem error does not throw; if the directory is still absent,
    // opening the first file fails and that gets reported.
    std::filesystem::create_directories(outDir, ec);
    if (mode == "gallery")
        return drawGallery(outDir);
    if (mode == "icons")
        return drawIcons(outDir);
    const auto palette = buildPalette();
    // Run counting compares indices, so a second entry with the key's RGB would count as opaque
    // while looking the same as the key.
    for (int i = 0; i < 256; ++i) {
        const Rgb& c = palette[size_t(i)];
        if (i != pal::Key && c.r == pal::KeyRgb.r && c.g == pal::KeyRgb.g && c.b == pal::KeyRgb.b) {
            std::fprintf(stderr, "palette entry %d duplicates the key colour\n", i);
            return 1;
        }
    }

    // Frame table order: right, left, back, front; four phases each.
    const View views[4] = {View::Right, View::Left, View::Back, View::Front};
    // An over-limit frame clears this but is still written, so one run lists the figures for all
    // sixteen; a failed write ends the run at once.
    bool ok = true;
    for (int v = 0; v < 4; ++v)
        for (int phase = 0; phase < 4; ++phase) {
            // View 2 (back) in phase 3 gives 2 * 4 + 3 + 1 = 12, so Rgn12.bmp.
            const int number = v * 4 + phase + 1;
            const std::vector<uint8_t> pixels = drawFrame(views[v], phase);
            // A row whose runs equal those of the row above adds nothing: three equal rows of two
            // runs cost 2 rectangles, not 6.
            const RegionStats st = regionStats(kWidth, kHeight, pixels, pal::Key);
            const bool cornerIsKey = pixels[size_t(kHeight - 1) * kWidth] == pal::Key;
            const bool fits = st.maxRunsPerRow <= kMaxRunsPerRow && st.rectangles <= kMaxRectangles && cornerIsKey;
            std::printf("Rgn%-2d  max runs/row %3d  rectangles %3d%s\n", number, st.maxRunsPerRow, st.rectangles,
                        fits ? "" : "  OVER LIMIT");
            ok = ok && fits;
            const std::string name = "Rgn" + std::to_string(number) + ".bmp";
            const std::vector<uint8_t> bytes = encodeBmp(kWidth, kHeight, pixels, palette);
            std::ofstream out(outDir / name, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
            if (!out) {
                std::fprintf(stderr, "cannot write %s\n", (outDir / name).string().c_str());
                return 1;
            }
        }
    return ok ? 0 : 1;
}
