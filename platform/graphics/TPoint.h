/*
 * A pair of whole-number coordinates, (0, 0) by default, compared by value.
 */
#pragma once

struct TPoint {
    int X = 0;
    int Y = 0;

    bool operator==(const TPoint&) const = default;
};
