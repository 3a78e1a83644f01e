#pragma once
// Rectangle-list regions standing in for the window system's region calls.
//
// A region is kept by pixman in the banded normal form stated at RgnRect
// below. Union therefore yields exactly the byte form that stored region
// blocks use. Debug builds check that form after every call that makes or
// changes a region, as pixman checks its own regions, and stop at the first
// breach.
//
// Ownership is in the types: a function that makes a region returns a
// UniqueRgn; HRGN is a borrowed handle.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

struct RegionObject;
using HRGN = RegionObject*;

struct RegionDeleter {
    void operator()(RegionObject* region) const;
};
using UniqueRgn = std::unique_ptr<RegionObject, RegionDeleter>;

// Results of CombineRgn.
constexpr int RGN_ERROR = 0;
constexpr int NULLREGION = 1;
constexpr int SIMPLEREGION = 2;
constexpr int COMPLEXREGION = 3;

enum CombineMode { RGN_AND = 1, RGN_OR = 2, RGN_XOR = 3, RGN_DIFF = 4, RGN_COPY = 5 };

// The header of a region block; rectangles of four int32 follow it.
constexpr std::uint32_t RgnDataHeaderSize = 32;
constexpr std::uint32_t RDH_RECTANGLES = 1;
constexpr std::uint32_t RgnDataRectSize = 16;

// Scale, then offset: a point (x, y) maps to (x * eM11 + eDx, y * eM22 + eDy).
// eM12 and eM21 (shear and rotation) are not supported and must be 0.
struct XFORM {
    float eM11 = 1, eM12 = 0, eM21 = 0, eM22 = 1, eDx = 0, eDy = 0;
};

// An empty rectangle (right <= left or bottom <= top) gives an empty region.
UniqueRgn CreateRectRgn(int left, int top, int right, int bottom);

// Dest becomes Src1 <mode> Src2 (Src2 unused for RGN_COPY). Returns the kind of
// the result, or RGN_ERROR with Dest unchanged when a needed handle is null.
int CombineRgn(HRGN dest, HRGN src1, HRGN src2, CombineMode mode);

// A new region covering the union of the block's rectangles, each mapped by
// the transform (null for none). Returns null when the block is malformed:
// shorter than its header, a header size other than 32, a type other than 1,
// or more rectangles than Length holds.
UniqueRgn ExtCreateRegion(const XFORM* transform, std::uint32_t length, const std::uint8_t* block);

// With a null buffer: the bytes the region's block needs (32 + 16 × rectangles).
// With a buffer of at least that many bytes: fills it and returns the length;
// returns 0 when the buffer is too small or the region is null.
std::uint32_t GetRegionData(HRGN region, std::uint32_t length, std::uint8_t* buffer);

bool PtInRegion(HRGN region, int x, int y);

// Deletes a region the caller owns. Kept for the places that name the call;
// letting a UniqueRgn go out of scope does the same.
bool DeleteObject(UniqueRgn region);

// A region's rectangles, half-open, as regions hand them out and region
// blocks store them. A region's list of them is in banded normal form:
// - every rectangle is non-empty;
// - rectangles of equal top form a band and share its bottom;
// - bands run top to bottom without overlap;
// - a band's rectangles run left to right without touching (touching ones
//   would be one);
// - two vertically touching bands never have the same spans (they would be
//   one band).
// So one set of pixels has exactly one list, and equal regions equal bytes.
struct RgnRect {
    int Left, Top, Right, Bottom;
    friend bool operator==(const RgnRect&, const RgnRect&) = default;
};

// True when the rectangles are in banded normal form.
bool IsNormalForm(std::span<const RgnRect> rects);

// Read access for code that hands regions on to the window system.
int RegionRectCount(HRGN region);
RgnRect RegionRect(HRGN region, int index);
// Every rectangle, in order, read in one go: a frame holds a few hundred.
std::vector<RgnRect> RegionRects(HRGN region);
RgnRect RegionBounds(HRGN region);
bool RegionIsEmpty(HRGN region);
bool RegionsEqual(HRGN a, HRGN b);

// The rectangle with every coordinate multiplied by a whole factor: a region
// drawn at that many device pixels per logical one. Scaling keeps the order
// and the bands of a region's rectangles, so they stay in normal form.
RgnRect ScaledRect(const RgnRect& rect, int factor);
