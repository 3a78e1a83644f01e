#pragma once
// A rectangle whose Right and Bottom lie just outside it, as in the window system.
#include "platform/graphics/TPoint.h"

#include <algorithm>
#include <climits>

// A + B held to the int range: coordinates come from stored descriptions,
// and an edge past the range is as far off as an edge can be.
inline int SaturatedSum(int A, int B)
{
    const long long sum = static_cast<long long>(A) + B;
    return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
    bool Contains(int x, int y) const { return x >= Left && x < Right && y >= Top && y < Bottom; }
    TPoint TopLeft() const { return {Left, Top}; }
    // Edges moved past the int range stop at its end.
    TRect Offset(int dx, int dy) const
    {
        return {SaturatedSum(Left, dx), SaturatedSum(Top, dy), SaturatedSum(Right, dx), SaturatedSum(Bottom, dy)};
    }

    // The common part; an empty rectangle when they do not meet.
    TRect Intersect(const TRect& other) const
    {
        TRect r {std::max(Left, other.Left), std::max(Top, other.Top), std::min(Right, other.Right),
                 std::min(Bottom, other.Bottom)};
        if (r.IsEmpty())
            return {};
        return r;
    }

    bool operator==(const TRect&) const = default;
};

// The window system's name for the same rectangle.
using tagRECT = TRect;

inline TRect Rect(int left, int top, int right, int bottom)
{
    return {left, top, right, bottom};
}

inline bool OffsetRect(TRect* R, int dx, int dy)
{
    if (R == nullptr)
        return false;
    *R = R->Offset(dx, dy);
    return true;
}
// Far edges saturate: a stored description can place a control anywhere an
// int reaches.
inline int FarEdge(int start, int extent)
{
    return SaturatedSum(start, extent);
}
inline TRect Bounds(int left, int top, int width, int height)
{
    return {left, top, FarEdge(left, width), FarEdge(top, height)};
}
