/*
 * Keeps screen regions as pixman regions behind handles: UniqueRgn owns one, while the functions
 * taking HRGN only borrow it. A region enters as one rectangle or as a serialized block, is
 * changed in place by CombineRgn, and leaves as a block, a list of rectangles, bounds or the
 * answer to a query. Creating and combining end in a debug check of the banded form, because
 * X11WindowRequests::SetShape declares the rectangles to the X server as YX-banded and sends them
 * unsorted.
 */
#include "platform/rgnhandles/RgnHandles.h"

#include "platform/rgnhandles/RgnDataLayout.h"

#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

// Not copyable: a member-wise copy would share pixman's heap storage, and both destructors would
// free it.
struct RegionObject {
    RegionObject() { pixman_region32_init(&Region); }
    ~RegionObject() { pixman_region32_fini(&Region); }
    RegionObject(const RegionObject&) = delete;
    RegionObject& operator=(const RegionObject&) = delete;

    pixman_region32_t Region;
};

// Defined where RegionObject is complete, so that delete runs its destructor and pixman's storage
// goes too.
void RegionDeleter::operator()(RegionObject* region) const
{
    delete region;
}

namespace {

int kindOf(const pixman_region32_t& region)
{
    const int n = pixman_region32_n_rects(const_cast<pixman_region32_t*>(&region));
    return n == 0 ? NULLREGION : n == 1 ? SIMPLEREGION : COMPLEXREGION;
}

// Scaled coordinates round to the nearest pixel edge, halves away from zero.
std::int32_t mapCoordinate(std::int32_t value, float scale, float offset)
{
    const double mapped = double(value) * double(scale) + double(offset);
    // Half the int32 range on either side, so the width or height between two clamped edges still
    // fits an int32: 1073741823 - (-1073741823) = 2147483646.
    const double limit = std::numeric_limits<std::int32_t>::max() / 2;
    if (mapped > limit)
        return static_cast<std::int32_t>(limit);
    if (mapped < -limit)
        return static_cast<std::int32_t>(-limit);
    return static_cast<std::int32_t>(std::lround(mapped));
}

// Debug builds stop at a region that breaks the banded form: every region
// block and window shape made from it would carry the fault on.
void checkNormalForm([[maybe_unused]] const RegionObject* region)
{
#ifndef NDEBUG
    if (region == nullptr)
        return;
    int n = 0;
    const pixman_box32_t* boxes = pixman_region32_rectangles(const_cast<pixman_region32_t*>(&region->Region), &n);
    std::vector<RgnRect> rects;
    rects.reserve(std::size_t(n));
    for (int i = 0; i < n; ++i)
        rects.push_back({boxes[i].x1, boxes[i].y1, boxes[i].x2, boxes[i].y2});
    if (!IsNormalForm(rects)) {
        std::fprintf(stderr, "region of %d rectangles is not in banded normal form\n", n);
        std::abort();
    }
#endif
}

// The index one past the band that starts at begin.
std::size_t bandEnd(std::span<const RgnRect> rects, std::size_t begin)
{
    std::size_t end = begin + 1;
    while (end < rects.size() && rects[end].Top == rects[begin].Top)
        ++end;
    return end;
}

// Expects rectangles of one Top, as bandEnd groups them. They must share a Bottom and run left to
// right with a gap between them: spans 0-5 and 6-9 pass, 0-5 and 5-9 fail because they should be
// one rectangle.
bool bandWellFormed(std::span<const RgnRect> band)
{
    for (std::size_t i = 0; i < band.size(); ++i) {
        const RgnRect& r = band[i];
        if (r.Left >= r.Right || r.Top >= r.Bottom || r.Bottom != band.front().Bottom)
            return false;
        if (i > 0 && band[i - 1].Right >= r.Left)
            return false;
    }
    return true;
}

// Tops and bottoms are left out, since the bands compared lie at different heights; bands of
// different length are unequal.
bool sameSpans(std::span<const RgnRect> a, std::span<const RgnRect> b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const RgnRect& x, const RgnRect& y) { return x.Left == y.Left && x.Right == y.Right; });
}

} // namespace

// Walks band by band, holding each against the one above. Bands may not overlap or go back up, and
// two that touch must differ in their spans: 0-10 above 10-20 with equal spans fails, as they
// should be one band, while 0-10 above 12-20 passes. An empty list passes.
bool IsNormalForm(std::span<const RgnRect> rects)
{
    std::span<const RgnRect> previous;
    for (std::size_t begin = 0; begin < rects.size();) {
        const std::span<const RgnRect> band = rects.subspan(begin, bandEnd(rects, begin) - begin);
        if (!bandWellFormed(band))
            return false;
        if (!previous.empty()) {
            const int previousBottom = previous.front().Bottom;
            if (band.front().Top < previousBottom)
                return false;
            if (band.front().Top == previousBottom && sameSpans(previous, band))
                return false;
        }
        previous = band;
        begin += band.size();
    }
    return true;
}

UniqueRgn CreateRectRgn(int left, int top, int right, int bottom)
{
    UniqueRgn result(new RegionObject);
    // A rectangle without width or height, or with swapped edges, gives an empty region, not a
    // null one.
    if (right > left && bottom > top)
        pixman_region32_init_rect(&result->Region, left, top, unsigned(right - left), unsigned(bottom - top));
    checkNormalForm(result.get());
    return result;
}

// Returns the kind of the result, or RGN_ERROR. The result replaces what dest held, and src2 may
// be null for RGN_COPY alone.
int CombineRgn(HRGN dest, HRGN src1, HRGN src2, CombineMode mode)
{
    if (dest == nullptr || src1 == nullptr || (mode != RGN_COPY && src2 == nullptr))
        return RGN_ERROR;
    pixman_region32_t* d = &dest->Region;
    pixman_region32_t* a = &src1->Region;
    pixman_region32_t* b = mode == RGN_COPY ? nullptr : &src2->Region;
    bool ok = true;
    switch (mode) {
    case RGN_AND: ok = pixman_region32_intersect(d, a, b); break;
    case RGN_OR: ok = pixman_region32_union(d, a, b); break;
    case RGN_DIFF: ok = pixman_region32_subtract(d, a, b); break;
    case RGN_COPY: ok = pixman_region32_copy(d, a); break;
    case RGN_XOR: {
        pixman_region32_t aMinusB, bMinusA;
        // Both are initialised before the chain below, which may stop early, so that both can be
        // finished whatever happened. dest is written only by the last union, so it may also be a
        // source.
        pixman_region32_init(&aMinusB);
        pixman_region32_init(&bMinusA);
        ok = pixman_region32_subtract(&aMinusB, a, b) && pixman_region32_subtract(&bMinusA, b, a)
             && pixman_region32_union(d, &aMinusB, &bMinusA);
        pixman_region32_fini(&aMinusB);
        pixman_region32_fini(&bMinusA);
        break;
    }
    default: return RGN_ERROR;
    }
    if (!ok)
        return RGN_ERROR;
    checkNormalForm(dest);
    return kindOf(*d);
}

UniqueRgn ExtCreateRegion(const XFORM* transform, std::uint32_t length, const std::uint8_t* block)
{
    if (block == nullptr || length < RgnDataHeaderSize)
        return nullptr;
    if (std::uint32_t(LoadInt32(block)) != RgnDataHeaderSize || std::uint32_t(LoadInt32(block + 4)) != RDH_RECTANGLES)
        return nullptr;
    const std::uint64_t count = std::uint32_t(LoadInt32(block + 8));
    // Dividing the room avoids an overflowing product: 64 bytes leave 32 after the header, so at
    // most 2 rectangles. A negative count reads as a huge unsigned one and is refused here, before
    // the reserve.
    if (count > (std::uint64_t(length) - RgnDataHeaderSize) / RgnDataRectSize)
        return nullptr;
    // Rotation or shear would turn rectangles into shapes a region cannot hold.
    if (transform != nullptr && (transform->eM12 != 0 || transform->eM21 != 0))
        return nullptr;

    const XFORM identity;
    const XFORM& t = transform != nullptr ? *transform : identity;
    std::vector<pixman_box32_t> boxes;
    boxes.reserve(count);
    for (std::uint64_t i = 0; i < count; ++i) {
        const RgnRect r = LoadRgnRect(block + RgnDataHeaderSize + i * RgnDataRectSize);
        pixman_box32_t box {mapCoordinate(r.Left, t.eM11, t.eDx), mapCoordinate(r.Top, t.eM22, t.eDy),
                            mapCoordinate(r.Right, t.eM11, t.eDx), mapCoordinate(r.Bottom, t.eM22, t.eDy)};
        // A negative scale mirrors a rectangle; keep it well-formed.
        if (box.x1 > box.x2)
            std::swap(box.x1, box.x2);
        if (box.y1 > box.y2)
            std::swap(box.y1, box.y2);
        // Rounding can collapse a thin rectangle: edges 0 and 1 at scale 0.25 both become 0, and
        // it is dropped.
        if (box.x1 < box.x2 && box.y1 < box.y2)
            boxes.push_back(box);
    }
    UniqueRgn result(new RegionObject);
    if (!boxes.empty()) {
        pixman_region32_fini(&result->Region);
        // pixman sorts and merges the boxes, so the block's rectangles may overlap or come in any
        // order.
        if (!pixman_region32_init_rects(&result->Region, boxes.data(), int(boxes.size())))
            return nullptr;
    }
    checkNormalForm(result.get());
    return result;
}

// A null buffer asks for the size: 3 rectangles need 32 + 3 × 16 = 80 bytes. A buffer that is too
// short gets nothing written and returns 0.
std::uint32_t GetRegionData(HRGN region, std::uint32_t length, std::uint8_t* buffer)
{
    if (region == nullptr)
        return 0;
    int n = 0;
    const pixman_box32_t* boxes = pixman_region32_rectangles(&region->Region, &n);
    const std::uint32_t needed = RgnDataHeaderSize + RgnDataRectSize * std::uint32_t(n);
    if (buffer == nullptr)
        return needed;
    if (length < needed)
        return 0;
    std::uint8_t* out = StoreRgnDataHeader(buffer, n, RegionBounds(region));
    for (int i = 0; i < n; ++i)
        out = StoreRgnRect(out, {boxes[i].x1, boxes[i].y1, boxes[i].x2, boxes[i].y2});
    return needed;
}

// Left and top edges belong to the region, right and bottom ones do not.
bool PtInRegion(HRGN region, int x, int y)
{
    return region != nullptr && pixman_region32_contains_point(&region->Region, x, y, nullptr);
}

// The handle arrives by value, so the region is freed when the parameter goes; the result only
// tells whether there was one.
bool DeleteObject(UniqueRgn region)
{
    return region != nullptr;
}

int RegionRectCount(HRGN region)
{
    return region == nullptr ? 0 : pixman_region32_n_rects(&region->Region);
}

// Needs a non-null region and an index from 0 to below RegionRectCount; neither is checked.
RgnRect RegionRect(HRGN region, int index)
{
    int n = 0;
    const pixman_box32_t* boxes = pixman_region32_rectangles(&region->Region, &n);
    const pixman_box32_t& b = boxes[index];
    return {b.x1, b.y1, b.x2, b.y2};
}

std::vector<RgnRect> RegionRects(HRGN region)
{
    int n = 0;
    const pixman_box32_t* boxes = region == nullptr ? nullptr : pixman_region32_rectangles(&region->Region, &n);
    std::vector<RgnRect> rects(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        rects[std::size_t(i)] = {boxes[i].x1, boxes[i].y1, boxes[i].x2, boxes[i].y2};
    return rects;
}

RgnRect RegionBounds(HRGN region)
{
    if (RegionIsEmpty(region))
        return {0, 0, 0, 0};
    const pixman_box32_t* e = pixman_region32_extents(&region->Region);
    return {e->x1, e->y1, e->x2, e->y2};
}

bool RegionIsEmpty(HRGN region)
{
    return region == nullptr || !pixman_region32_not_empty(&region->Region);
}

// Null equals only null, so an empty region and a null handle differ, though RegionIsEmpty is true
// for both.
bool RegionsEqual(HRGN a, HRGN b)
{
    if (a == nullptr || b == nullptr)
        return a == b;
    return pixman_region32_equal(&a->Region, &b->Region);
}

// With one positive factor for every edge, gaps stay gaps and touching edges still touch, so a
// banded list stays banded.
RgnRect ScaledRect(const RgnRect& rect, int factor)
{
    return {rect.Left * factor, rect.Top * factor, rect.Right * factor, rect.Bottom * factor};
}
