#include "tests/support/PictureText.h"

#include "platform/graphics/RasterOps.h"

std::unique_ptr<TBitmap> MakePicture(TPixelFormat Format, const TPictureRows& Rows, const TLegend& Legend)
{
    auto bitmap = std::make_unique<TBitmap>();
    bitmap->SetPixelFormat(Format);
    bitmap->SetSize(Rows.empty() ? 0 : static_cast<int>(Rows[0].size()), static_cast<int>(Rows.size()));
    for (int y = 0; y < bitmap->Height(); ++y)
        for (int x = 0; x < bitmap->Width(); ++x)
            bitmap->SetPixelColor(x, y, Legend.at(Rows[y][x]));
    return bitmap;
}

TPictureRows PictureOf(const TBitmap& Bitmap, const TLegend& Legend)
{
    TPictureRows rows;
    for (int y = 0; y < Bitmap.Height(); ++y) {
        std::string row;
        for (int x = 0; x < Bitmap.Width(); ++x) {
            char letter = '?';
            for (const auto& [key, colour] : Legend)
                if (colour == Bitmap.PixelColor(x, y))
                    letter = key;
            row += letter;
        }
        rows.push_back(row);
    }
    return rows;
}

std::unique_ptr<TBitmap> MakeMask(const TPictureRows& Rows)
{
    auto mask = CreateBitmap(static_cast<int>(Rows[0].size()), static_cast<int>(Rows.size()));
    for (int y = 0; y < mask->Height(); ++y)
        for (int x = 0; x < mask->Width(); ++x)
            mask->SetPixelValue(x, y, Rows[y][x] == '1' ? 1 : 0);
    return mask;
}

TPictureRows MaskOf(const TBitmap& Mask)
{
    TPictureRows rows;
    for (int y = 0; y < Mask.Height(); ++y) {
        std::string row;
        for (int x = 0; x < Mask.Width(); ++x)
            row += Mask.PixelValue(x, y) != 0 ? '1' : '0';
        rows.push_back(row);
    }
    return rows;
}
