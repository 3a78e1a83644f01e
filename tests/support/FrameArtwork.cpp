/*
 * Turns rows of letters into 8-bit bitmaps and region blocks, feeds them to the component reader
 * as named files, and draws regions and painted surfaces back as letters. One ink table serves
 * both directions, so the result of painting can be compared with rows typed in a test. Pictures
 * go into an Artwork first; LoadFrames then takes its resolver, reads the description and sizes
 * the backdrop last.
 */
#include "tests/support/FrameArtwork.h"

#include "platform/base/TStream.h"
#include "platform/graphics/TCanvas.h"
#include "region/BitmapToRgnData.h"
#include "region/RgnData.h"

#include <stdexcept>

namespace {

struct Ink {
    char Symbol;
    std::uint8_t Index;
    COLORREF Color;
};

// Index 9 shares the key's colour; the surface has the backdrop and decoration colours besides.
const std::vector<Ink>& Inks()
{
    static const std::vector<Ink> inks = {
        {'.', 0, KeyColor},           {',', 9, KeyColor},         {'r', 1, RGB(255, 0, 0)},
        {'g', 2, RGB(0, 128, 0)},     {'b', 3, RGB(0, 0, 255)},   {'x', 4, RGB(200, 200, 200)},
        {'y', 5, RGB(100, 100, 100)}, {'d', 6, RGB(255, 255, 0)},
    };
    return inks;
}

const Ink& InkOf(char Symbol)
{
    for (const Ink& ink : Inks())
        if (ink.Symbol == Symbol)
            return ink;
    throw std::invalid_argument(std::string("no ink for '") + Symbol + "'");
}

// The first ink with the colour wins, so a pixel of index 9 reads back as '.' and not ','. Keep
// '.' ahead of ',' in the table.
char SymbolOf(COLORREF Color)
{
    for (const Ink& ink : Inks())
        if (ink.Color == Color)
            return ink.Symbol;
    return '?';
}

} // namespace

std::unique_ptr<TBitmap> MakePicture(const Picture& Rows)
{
    auto bitmap = std::make_unique<TBitmap>();
    // ScanLine(Y)[X] below stores one palette index per byte, which holds only for this format.
    bitmap->SetPixelFormat(pf8bit);
    for (const Ink& ink : Inks()) {
        const COLORREF c = ink.Color;
        // The quad is ordered blue, green, red, so 'd', RGB(255, 255, 0), goes in as {0, 255, 255,
        // 0}.
        bitmap->SetPaletteEntry(ink.Index, TRGBQuad {GetBValue(c), GetGValue(c), GetRValue(c), 0});
    }
    // Rows needs at least one row, as front() of an empty vector is undefined.
    bitmap->SetSize(int(Rows.front().size()), int(Rows.size()));
    // Indices are written rather than colours, since '.' and ',' differ in index alone.
    ForEachLetter(Rows, [&](int X, int Y, char Letter) { bitmap->ScanLine(Y)[X] = InkOf(Letter).Index; });
    return bitmap;
}

void Artwork::AddPicture(const std::string& Name, const Picture& Rows)
{
    TMemoryStream bmp;
    MakePicture(Rows)->SaveToStream(bmp);
    FFiles[Name + ".bmp"] = bmp.Bytes();
    RgnDataPtr block;
    // The temporary bitmap lives until the end of this statement, long enough for the call.
    const std::int32_t length = BitmapToRgnData(MakePicture(Rows).get(), block);
    FFiles[Name + ".rgn"] = std::vector<std::uint8_t>(block.get(), block.get() + length);
}

TBinaryResolver Artwork::Resolver() const
{
    // The lambda holds its own copy of the files: it outlives the Artwork, misses files added
    // later, and throws std::out_of_range for an unknown name.
    return [files = FFiles](const std::string& Name) { return files.at(Name); };
}

void TBackdrop::Paint()
{
    // Parity is taken from Left() + x, so the stripes stay put when the control moves: at Left 3
    // its first column is 'y'.
    for (int y = 0; y < Height(); ++y)
        for (int x = 0; x < Width(); ++x)
            Canvas()->SetPixels(x, y, TColor(InkOf((Left() + x) % 2 == 0 ? 'x' : 'y').Color));
}

void TDecor::Paint()
{
    Canvas()->Brush().SetColor(TColor(InkOf('d').Color));
    Canvas()->FillRect(ClientRect());
}

void LoadFrames(TWinControl& Window, TBackdrop& Backdrop, std::string_view Description, const Artwork& Art,
                Loading Mode)
{
    // The mode is set before reading, so it is already in force while the description is read. If
    // the reader throws, the backdrop keeps its old bounds.
    Window.SetDesigning(Mode == Loading::Designing);
    ReadComponentTree(Description, Window, Art.Resolver());
    Backdrop.SetBounds(0, 0, Window.Width(), Window.Height());
}

TRgn* FindFrame(const TWinControl& Window, const std::string& Name)
{
    // The cast gives null both for a missing name and for a component of another type, so both
    // throw below.
    auto* frame = dynamic_cast<TRgn*>(Window.FindComponent(Name));
    if (frame == nullptr)
        throw std::invalid_argument("no frame " + Name);
    return frame;
}

std::vector<std::string> ControlNames(const TWinControl& Window, const TControl* Backdrop)
{
    std::vector<std::string> names;
    for (int i = 0; i < Window.ControlCount(); ++i)
        names.push_back(Window.Controls(i) == Backdrop ? "Backdrop" : Window.Controls(i)->Name());
    return names;
}

std::string Text(const Picture& Rows)
{
    return JoinedRows(Rows);
}

std::string OutlineText(const Picture& Rows, int Left, int Top, int Width, int Height, int ScaleX, int ScaleY)
{
    const int pictureWidth = int(Rows.front().size());
    const int pictureHeight = int(Rows.size());
    // The key is compared as a letter, so with '.' in the corner a ',' counts as figure despite
    // its equal colour.
    const char key = Rows.back().front();
    return GridText(Width, Height, [&](int x, int y) {
        const int px = x - Left;
        const int py = y - Top;
        // This test must precede the division, which rounds toward zero: px -1 at scale 3 would
        // become column 0. With Left 2 and scale 3, x 7 gives px 5 and column 1.
        if (px < 0 || py < 0 || px >= pictureWidth * ScaleX || py >= pictureHeight * ScaleY)
            return false;
        return Rows[std::size_t(py / ScaleY)][std::size_t(px / ScaleX)] != key;
    });
}

std::string UnionText(const std::string& A, const std::string& B)
{
    // Characters are matched by position, so both texts must come from grids of equal width; the
    // result keeps A's length.
    std::string text = A;
    for (std::size_t i = 0; i < text.size() && i < B.size(); ++i)
        if (B[i] == '#')
            text[i] = '#';
    return text;
}

std::string GridText(int Width, int Height, const std::function<bool(int X, int Y)>& Inside)
{
    return JoinedRows(RowsOf(Width, Height, [&](int X, int Y) { return Inside(X, Y) ? '#' : '.'; }));
}

std::string RegionText(HRGN Region, int Width, int Height)
{
    return GridText(Width, Height, [&](int x, int y) { return PtInRegion(Region, x, y); });
}

std::string SurfaceText(const TBitmap& Surface)
{
    return JoinedRows(
        RowsOf(Surface.Width(), Surface.Height(), [&](int X, int Y) { return SymbolOf(Surface.PixelColor(X, Y)); }));
}

long BlockPixelCount(const std::vector<std::uint8_t>& Block)
{
    long count = 0;
    for (const RgnRect& r : DecodeRgnData(Block.data(), std::int32_t(Block.size())).rects)
        count += long(r.Right - r.Left) * (r.Bottom - r.Top);
    return count;
}
