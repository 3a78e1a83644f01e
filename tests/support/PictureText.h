#pragma once
// Small pictures written as text: one letter per pixel, a legend naming the
// colour of each letter. Masks use '1' for set (white) and '0' for clear bits.
// The letters of any grid (a region, a surface, a pixel buffer) are written
// and read with the same two loops.
#include "platform/graphics/TBitmap.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

using TPictureRows = std::vector<std::string>;
using TLegend = std::map<char, COLORREF>;

// Letter(x, y) for each pixel of a Width × Height grid, row by row.
TPictureRows RowsOf(int Width, int Height, const std::function<char(int X, int Y)>& Letter);
// Calls Paint(x, y, letter) for each letter of Rows; the first row's length is the picture's width.
void ForEachLetter(const TPictureRows& Rows, const std::function<void(int X, int Y, char Letter)>& Paint);
// The rows as one text, a line each.
std::string JoinedRows(const TPictureRows& Rows);

// The letter the legend gives Value, '?' for a value it lacks.
template <class Legend, class Value>
char LetterOf(const Legend& Letters, const Value& Pixel)
{
    char letter = '?';
    for (const auto& [key, value] : Letters)
        if (value == Pixel)
            letter = key;
    return letter;
}

std::unique_ptr<TBitmap> MakePicture(TPixelFormat Format, const TPictureRows& Rows, const TLegend& Legend);
// Each pixel as its legend letter, '?' for a colour the legend lacks.
TPictureRows PictureOf(const TBitmap& Bitmap, const TLegend& Legend);

std::unique_ptr<TBitmap> MakeMask(const TPictureRows& Rows);
TPictureRows MaskOf(const TBitmap& Mask);
