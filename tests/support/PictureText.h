#pragma once
// Small pictures written as text: one letter per pixel, a legend naming the
// colour of each letter. Masks use '1' for set (white) and '0' for clear bits.
#include "platform/graphics/TBitmap.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

using TPictureRows = std::vector<std::string>;
using TLegend = std::map<char, COLORREF>;

std::unique_ptr<TBitmap> MakePicture(TPixelFormat Format, const TPictureRows& Rows, const TLegend& Legend);
// Each pixel as its legend letter, '?' for a colour the legend lacks.
TPictureRows PictureOf(const TBitmap& Bitmap, const TLegend& Legend);

std::unique_ptr<TBitmap> MakeMask(const TPictureRows& Rows);
TPictureRows MaskOf(const TBitmap& Mask);
