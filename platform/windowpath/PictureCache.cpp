/*
 * Finds a kept handle by a picture's pixels and scale. Find and Add use the same hash to pick a
 * bucket, and Find then compares the pixels with the stored runs. Callers make room before adding,
 * since Add itself checks neither the limit nor duplicates. Handles are only stored here: MakeRoom
 * and TakeAll give them back for the caller to release.
 */
#include "platform/windowpath/PictureCache.h"

#include "platform/graphics/TBitmap.h"

#include <cstring>
#include <string_view>

namespace {

// Visits pixels row by row from the top until the callback returns false. RunsOf and SamePixels
// both depend on this order.
template <class OnPixel>
void forEachPixel(const TBitmap& picture, OnPixel onPixel)
{
    for (int y = 0; y < picture.Height(); ++y) {
        const std::uint8_t* row = picture.ScanLine(y);
        for (int x = 0; x < picture.Width(); ++x) {
            std::uint32_t pixel;
            std::memcpy(&pixel, row + std::size_t(x) * 4, 4);
            if (!onPixel(pixel))
                return;
        }
    }
}

} // namespace

std::size_t PictureCache::ContentHash(const TBitmap& Picture)
{
    const auto rowBytes = std::size_t(Picture.Width()) * 4;
    std::size_t hash = 0;
    for (int y = 0; y < Picture.Height(); ++y) {
        const std::string_view row(reinterpret_cast<const char*>(Picture.ScanLine(y)), rowBytes);
        // Multiplying before mixing in the next row makes the order of rows count.
        hash = hash * 1000003u ^ std::hash<std::string_view>()(row);
    }
    return hash;
}

PictureCache::PictureCache(std::size_t MostPictures, Hash HashOf)
    : FMostPictures(MostPictures), FHashOf(std::move(HashOf))
{}

PictureCache::Handle PictureCache::Find(const TBitmap& Picture, int Scale) const
{
    const auto [first, last] = FEntries.equal_range(FHashOf(Picture));
    for (auto it = first; it != last; ++it) {
        const Entry& entry = it->second;
        // Runs carry no row ends, so size must be compared: a 2 by 3 and a 3 by 2 picture of one
        // colour both give a single run of 6.
        if (entry.Width == Picture.Width() && entry.Height == Picture.Height() && entry.Scale == Scale
            && SamePixels(Picture, entry.Runs))
            return entry.Kept;
    }
    return 0;
}

void PictureCache::Add(const TBitmap& Picture, int Scale, Handle Kept)
{
    FEntries.emplace(FHashOf(Picture), Entry {Picture.Width(), Picture.Height(), Scale, RunsOf(Picture), Kept});
}

std::vector<PictureCache::Handle> PictureCache::MakeRoom(Handle Keep)
{
    std::vector<Handle> dropped;
    // With a limit of 3, two entries leave the cache alone; three drop everything not kept under
    // Keep.
    if (FEntries.size() < FMostPictures)
        return dropped;
    for (auto it = FEntries.begin(); it != FEntries.end();)
        if (it->second.Kept != Keep) {
            dropped.push_back(it->second.Kept);
            it = FEntries.erase(it);
        } else {
            ++it;
        }
    return dropped;
}

std::vector<PictureCache::Handle> PictureCache::TakeAll()
{
    std::vector<Handle> all;
    for (const auto& [hash, entry] : FEntries)
        all.push_back(entry.Kept);
    FEntries.clear();
    return all;
}

// Pixels A, A, B become the runs 2 of A and 1 of B; a run may continue into the next row.
std::vector<PictureCache::Run> PictureCache::RunsOf(const TBitmap& Picture)
{
    std::vector<Run> runs;
    forEachPixel(Picture, [&](std::uint32_t pixel) {
        if (!runs.empty() && runs.back().Pixel == pixel)
            ++runs.back().Count;
        else
            runs.push_back({1, pixel});
        return true;
    });
    return runs;
}

bool PictureCache::SamePixels(const TBitmap& Picture, const std::vector<Run>& Runs)
{
    auto run = Runs.begin();
    std::uint32_t usedOfRun = 0;
    bool same = true;
    forEachPixel(Picture, [&](std::uint32_t pixel) {
        if (run == Runs.end() || run->Pixel != pixel) {
            same = false;
            return false;
        }
        if (++usedOfRun == run->Count) {
            ++run;
            usedOfRun = 0;
        }
        return true;
    });
    // The runs must be used up as well, or a picture ending early would match.
    return same && run == Runs.end();
}
