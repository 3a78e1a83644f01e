/*
 * Offers region calls in the Windows GDI style on top of pixman's 32-bit regions. CreateRectRgn
 * and ExtCreateRegion make a region the caller owns, CombineRgn overwrites an existing one, and
 * the other calls read or delete one. ExtCreateRegion reads a byte block and GetRegionData writes
 * one, both through the layout helpers, so a region can be stored and made again. The calls share
 * no state besides the regions passed to them.
 */
#include "platform/regions/Regions.h"

#include "platform/regions/RgnDataLayout.h"

#include <pixman.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

// Ties pixman's init and fini to the object's life. Copying is deleted because a member-wise copy
// would share pixman's rectangle storage and free it twice.
struct RegionObject {
    RegionObject() { pixman_region32_init(&region); }
    ~RegionObject() { pixman_region32_fini(&region); }
    RegionObject(const RegionObject&) = delete;
    RegionObject& operator=(const RegionObject&) = delete;

    pixman_region32_t region;
};

void RegionDeleter::operator()(RegionObject* region) const
{
    delete region;
}

namespace {

int kindOf(const pixman_region32_t& region)
{
    // The cast serves pixman's parameter type; counting does not change the region.
    const int n = pixman_region32_n_rects(const_cast<pixman_region32_t*>(&region));
    return n == 0 ? NULLREGION : n == 1 ? SIMPLEREGION : COMPLEXREGION;
}

// Scaled coordinates round to the nearest pixel edge, halves away from zero.
std::int32_t mapCoordinate(std::int32_t value, float scale, float offset)
{
    const double mapped = double(value) * double(scale) + double(offset);
    // Half the int32 range, 1073741823, so the difference of two mapped coordinates still fits an
    // int32. The clamp has to come before the narrowing cast below, which could not hold a larger
    // value.
    const double limit = std::numeric_limits<std::int32_t>::max() / 2;
    if (mapped > limit)
        return static_cast<std::int32_t>(limit);
    if (mapped < -limit)
        return static_cast<std::int32_t>(-limit);
    return static_cast<std::int32_t>(std::lround(mapped));
}

} // namespace

UniqueRgn CreateRectRgn(int left, int top, int right, int bottom)
{
    // The new object is already a valid empty region, so an empty or inverted rectangle needs
    // nothing more.
    UniqueRgn result(new RegionObject);
    if (right > left && bottom > top)
        pixman_region32_init_rect(&result->region, left, top, unsigned(right - left), unsigned(bottom - top));
    return result;
}

int CombineRgn(HRGN dest, HRGN src1, HRGN src2, CombineMode mode)
{
    if (dest == nullptr || src1 == nullptr || (mode != RGN_COPY && src2 == nullptr))
        return RGN_ERROR;
    pixman_region32_t* d = &dest->region;
    pixman_region32_t* a = &src1->region;
    pixman_region32_t* b = mode == RGN_COPY ? nullptr : &src2->region;
    bool ok = true;
    switch (mode) {
    case RGN_AND: ok = pixman_region32_intersect(d, a, b); break;
    case RGN_OR: ok = pixman_region32_union(d, a, b); break;
    case RGN_DIFF: ok = pixman_region32_subtract(d, a, b); break;
    case RGN_COPY: ok = pixman_region32_copy(d, a); break;
    case RGN_XOR: {
        // Both differences go to temporaries because dest may be one of the sources: writing a
        // minus b straight into it would spoil the input of b minus a. For spans 0 to 10 and 5 to
        // 15 they are 0 to 5 and 10 to 15, and their union is the result.
        pixman_region32_t aMinusB, bMinusA;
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
    return ok ? kindOf(*d) : RGN_ERROR;
}

UniqueRgn ExtCreateRegion(const XFORM* transform, std::uint32_t length, const std::uint8_t* block)
{
    if (block == nullptr || length < RgnDataHeaderSize)
        return nullptr;
    if (std::uint32_t(LoadInt32(block)) != RgnDataHeaderSize || std::uint32_t(LoadInt32(block + 4)) != RDH_RECTANGLES)
        return nullptr;
    const std::uint64_t count = std::uint32_t(LoadInt32(block + 8));
    // Dividing the room by the rectangle size ignores a partial last rectangle. This must pass
    // before count sizes the reserve and drives the reads below.
    if (count > (std::uint64_t(length) - RgnDataHeaderSize) / RgnDataRectSize)
        return nullptr;
    if (transform != nullptr && (transform->eM12 != 0 || transform->eM21 != 0))
        return nullptr;

    const XFORM identity;
    const XFORM& t = transform != nullptr ? *transform : identity;
    std::vector<pixman_box32_t> boxes;
    boxes.reserve(count);
    for (std::uint64_t i = 0; i < count; ++i) {
        const RgnRect r = LoadRgnRect(block + RgnDataHeaderSize + i * RgnDataRectSize);
        pixman_box32_t box {mapCoordinate(r.left, t.eM11, t.eDx), mapCoordinate(r.top, t.eM22, t.eDy),
                            mapCoordinate(r.right, t.eM11, t.eDx), mapCoordinate(r.bottom, t.eM22, t.eDy)};
        // A negative scale mirrors a rectangle; keep it well-formed.
        if (box.x1 > box.x2)
            std::swap(box.x1, box.x2);
        if (box.y1 > box.y2)
            std::swap(box.y1, box.y2);
        // A rectangle can shrink to nothing: at scale 0.25 the edges 0 and 1 both round to 0, and
        // it is dropped.
        if (box.x1 < box.x2 && box.y1 < box.y2)
            boxes.push_back(box);
    }
    UniqueRgn result(new RegionObject);
    if (!boxes.empty()) {
        // init_rects sets the region up from scratch, so the empty one made by the constructor is
        // ended first.
        pixman_region32_fini(&result->region);
        if (!pixman_region32_init_rects(&result->region, boxes.data(), int(boxes.size())))
            return nullptr;
    }
    return result;
}

std::uint32_t GetRegionData(HRGN region, std::uint32_t length, std::uint8_t* buffer)
{
    if (region == nullptr)
        return 0;
    int n = 0;
    const pixman_box32_t* boxes = pixman_region32_rectangles(&region->region, &n);
    const std::uint32_t needed = RgnDataHeaderSize + RgnDataRectSize * std::uint32_t(n);
    // A null buffer asks for the size, whatever length says; callers then allocate and call again.
    if (buffer == nullptr)
        return needed;
    if (length < needed)
        return 0;
    std::uint8_t* out = StoreRgnDataHeader(buffer, n, RegionBounds(region));
    for (int i = 0; i < n; ++i)
        out = StoreRgnRect(out, {boxes[i].x1, boxes[i].y1, boxes[i].x2, boxes[i].y2});
    return needed;
}

bool PtInRegion(HRGN region, int x, int y)
{
    return region != nullptr && pixman_region32_contains_point(&region->region, x, y, nullptr);
}

// Taking the handle by value ends the region when the parameter is destroyed; the result tells
// whether there was one.
bool DeleteObject(UniqueRgn region)
{
    return region != nullptr;
}

int RegionRectCount(HRGN region)
{
    return region == nullptr ? 0 : pixman_region32_n_rects(&region->region);
}

// The region must not be null and index must lie below RegionRectCount; neither is checked here.
RgnRect RegionRect(HRGN region, int index)
{
    int n = 0;
    const pixman_box32_t* boxes = pixman_region32_rectangles(&region->region, &n);
    const pixman_box32_t& b = boxes[index];
    return {b.x1, b.y1, b.x2, b.y2};
}

RgnRect RegionBounds(HRGN region)
{
    // Null and empty regions both report zeros, which GetRegionData also writes as the bounds of
    // an empty region.
    if (RegionIsEmpty(region))
        return {0, 0, 0, 0};
    const pixman_box32_t* e = pixman_region32_extents(&region->region);
    return {e->x1, e->y1, e->x2, e->y2};
}

bool RegionIsEmpty(HRGN region)
{
    return region == nullptr || !pixman_region32_not_empty(&region->region);
}

// Null equals only null, so a null handle and an existing empty region count as different.
bool RegionsEqual(HRGN a, HRGN b)
{
    if (a == nullptr || b == nullptr)
        return a == b;
    return pixman_region32_equal(&a->region, &b->region);
}
