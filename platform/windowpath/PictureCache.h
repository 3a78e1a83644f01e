#pragma once
// The pictures a window path keeps (in the X server: one pixmap each), found
// again by their content. A hash finds the candidates and the pixels decide:
// two different pictures of one hash are two entries, so no collision can
// show a wrong frame. Each entry keeps its pixels as runs of equal pixels,
// a small part of the picture for the character's flat colours.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

class TBitmap;

class PictureCache {
public:
    using Handle = std::uint32_t;
    // A 32-bit picture's hash; replaceable so that tests can make collisions.
    using Hash = std::function<std::size_t(const TBitmap& Picture)>;
    static std::size_t ContentHash(const TBitmap& Picture);

    explicit PictureCache(std::size_t MostPictures, Hash HashOf = &ContentHash);

    // The handle kept for a picture of exactly these pixels at this scale; 0 for none.
    Handle Find(const TBitmap& Picture, int Scale) const;
    // Keeps the handle for the picture (which Find did not find).
    void Add(const TBitmap& Picture, int Scale, Handle Kept);
    // When the cache is full: every handle but Keep, taken out of the cache
    // for the caller to free; nothing otherwise.
    std::vector<Handle> MakeRoom(Handle Keep);
    // Every handle, taken out of the cache.
    std::vector<Handle> TakeAll();
    std::size_t Size() const { return FEntries.size(); }

private:
    struct Run {
        std::uint32_t Count, Pixel;
    };
    struct Entry {
        int Width, Height, Scale;
        std::vector<Run> Runs;
        Handle Kept;
    };
    static std::vector<Run> RunsOf(const TBitmap& Picture);
    static bool SamePixels(const TBitmap& Picture, const std::vector<Run>& Runs);

    std::size_t FMostPictures;
    Hash FHashOf;
    std::unordered_multimap<std::size_t, Entry> FEntries;
};
