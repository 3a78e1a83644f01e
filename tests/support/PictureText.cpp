/*
 * Converts between rows of letters and bitmaps, by colour through a legend or by pixel value for
 * masks. RowsOf builds rows from a grid and ForEachLetter walks them, and the other conversions
 * supply just the step for one pixel. A picture made and read back with one legend compares equal
 * if its rows have equal length and no two letters share a colour.
 */
#include "tests/support/PictureText.h"

#include "platform/graphics/RasterOps.h"

TPictureRows RowsOf(int Width, int Height, const std::function<char(int X, int Y)>& Letter)
{
    TPictureRows rows;
    for (int y = 0; y < Height; ++y) {
        std::string row;
        for (int x = 0; x < Width; ++x)
            row += Letter(x, y);
        rows.push_back(row);
    }
    return rows;
}

void ForEachLetter(const TPictureRows& Rows, const std::function<void(int X, int Y, char Letter)>& Paint)
{
    const std::size_t width = Rows.empty() ? 0 : Rows[0].size();
    for (std::size_t y = 0; y < Rows.size(); ++y)
        for (std::size_t x = 0; x < width && x < Rows[y].size(); ++x)
            Paint(static_cast<int>(x), static_cast<int>(y), Rows[y][x]);
}

std::string JoinedRows(const TPictureRows& Rows)
{
    std::string text;
    for (const std::string& row : Rows)
        text += (text.empty() ? "" : "\n") + row;
    return text;
}

std::unique_ptr<TBitmap> MakePicture(TPixelFormat Format, const TPictureRows& Rows, const TLegend& Legend)
{
    auto bitmap = std::make_unique<TBitmap>();
    bitmap->SetPixelFormat(Format);
    bitmap->SetSize(Rows.empty() ? 0 : static_cast<int>(Rows[0].size()), static_cast<int>(Rows.size()));
    // A letter the legend lacks throws std::out_of_range.
    ForEachLetter(Rows, [&](int X, int Y, char Letter) { bitmap->SetPixelColor(X, Y, Legend.at(Letter)); });
    return bitmap;
}

TPictureRows PictureOf(const TBitmap& Bitmap, const TLegend& Legend)
{
    return RowsOf(Bitmap.Width(), Bitmap.Height(),
                  [&](int X, int Y) { return LetterOf(Legend, Bitmap.PixelColor(X, Y)); });
}

std::unique_ptr<TBitmap> MakeMask(const TPictureRows& Rows)
{
    // Unlike MakePicture, this needs at least one row.
    auto mask = CreateBitmap(static_cast<int>(Rows[0].size()), static_cast<int>(Rows.size()));
    ForEachLetter(Rows, [&](int X, int Y, char Letter) { mask->SetPixelValue(X, Y, Letter == '1' ? 1 : 0); });
    return mask;
}

TPictureRows MaskOf(const TBitmap& Mask)
{
    return RowsOf(Mask.Width(), Mask.Height(), [&](int X, int Y) { return Mask.PixelValue(X, Y) != 0 ? '1' : '0'; });
}
