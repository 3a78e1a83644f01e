// The cache of kept pictures finds a picture again by its pixels, whatever
// its hash says.
#include "platform/graphics/TBitmap.h"
#include "platform/windowpath/PictureCache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// A bitmap stays where it is made: this hands one on.
struct Picture {
    std::unique_ptr<TBitmap> Bitmap = std::make_unique<TBitmap>();
    operator const TBitmap&() const { return *Bitmap; }
};

// A picture of these rows of pixels, top row first.
Picture picture(const std::vector<std::vector<std::uint32_t>>& rows)
{
    Picture result;
    TBitmap& bitmap = *result.Bitmap;
    bitmap.SetPixelFormat(pf32bit);
    bitmap.SetSize(int(rows.front().size()), int(rows.size()));
    for (int y = 0; y < bitmap.Height(); ++y)
        std::memcpy(bitmap.ScanLine(y), rows[std::size_t(y)].data(), rows[std::size_t(y)].size() * 4);
    return result;
}

std::size_t everyPictureCollides(const TBitmap&)
{
    return 7;
}

TEST(PictureCache, PicturesOfOneHashAreToldApartByTheirPixels)
{
    PictureCache cache(8, &everyPictureCollides);
    const Picture first = picture({{1, 1, 2}, {3, 3, 3}});
    const Picture second = picture({{1, 1, 2}, {3, 3, 4}}); // the last pixel differs
    const Picture third = picture({{1, 1, 2, 3}, {3, 3, 3, 3}}); // a wider picture
    cache.Add(first, 1, 11);
    EXPECT_EQ(cache.Find(second, 1), 0u) << "a collision must not show the other frame";
    EXPECT_EQ(cache.Find(third, 1), 0u);
    cache.Add(second, 1, 12);
    cache.Add(third, 1, 13);
    EXPECT_EQ(cache.Find(first, 1), 11u);
    EXPECT_EQ(cache.Find(second, 1), 12u);
    EXPECT_EQ(cache.Find(third, 1), 13u);
    EXPECT_EQ(cache.Find(picture({{1, 1, 2}, {3, 3, 3}}), 1), 11u) << "an equal copy is the same picture";
}

TEST(PictureCache, RunsThatSplitDifferentlyAreDifferentPictures)
{
    PictureCache cache(8, &everyPictureCollides);
    // The same colours in the same order, in runs of other lengths.
    cache.Add(picture({{5, 5, 6, 6}}), 1, 21);
    EXPECT_EQ(cache.Find(picture({{5, 6, 6, 6}}), 1), 0u);
    EXPECT_EQ(cache.Find(picture({{5, 5, 5, 6}}), 1), 0u);
    // One row of four against two rows of two: the pixels run on alike.
    EXPECT_EQ(cache.Find(picture({{5, 5}, {6, 6}}), 1), 0u);
    EXPECT_EQ(cache.Find(picture({{5, 5, 6, 6}}), 1), 21u);
}

TEST(PictureCache, APictureAtAnotherScaleIsAnotherEntry)
{
    PictureCache cache(8);
    const Picture one = picture({{9, 9}});
    cache.Add(one, 1, 31);
    EXPECT_EQ(cache.Find(one, 2), 0u);
    cache.Add(one, 2, 32);
    EXPECT_EQ(cache.Find(one, 1), 31u);
    EXPECT_EQ(cache.Find(one, 2), 32u);
}

TEST(PictureCache, WhenFullEveryPictureButTheOneShownMakesRoom)
{
    PictureCache cache(3);
    for (std::uint32_t i = 1; i <= 2; ++i)
        cache.Add(picture({{i}}), 1, i);
    EXPECT_TRUE(cache.MakeRoom(2).empty()) << "not full yet";
    cache.Add(picture({{3}}), 1, 3);
    std::vector<PictureCache::Handle> dropped = cache.MakeRoom(2);
    std::sort(dropped.begin(), dropped.end());
    EXPECT_EQ(dropped, (std::vector<PictureCache::Handle> {1, 3}));
    EXPECT_EQ(cache.Size(), 1u);
    EXPECT_EQ(cache.Find(picture({{2}}), 1), 2u);
    EXPECT_EQ(cache.TakeAll(), (std::vector<PictureCache::Handle> {2}));
    EXPECT_EQ(cache.Find(picture({{2}}), 1), 0u);
}

} // namespace
