// zelvano-design looks DESCRIPTION COMPONENT OUT.png
// Loads a stored description on the offscreen platform and paints one of its
// controls in each of its looks, side by side, as the control's own Paint
// draws it in that state; what the control leaves undrawn is transparent.
#include "tools/design/Commands.h"
#include "tools/design/DesignerApplication.h"
#include "tools/design/DesignerPictures.h"

#include "platform/base/Exception.h"
#include "platform/base/ShownName.h"
#include "platform/controls/TGraphicControl.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TCanvas.h"
#include "platform/qt/TApplication.h"
#include "tools/design/ControlLooks.h"
#include "tools/design/OutputFile.h"
#include "tools/design/StoredForm.h"

#include <cstdint>
#include <cstring>
#include <iostream>
#include <memory>
#include <utility>

namespace {

// A control loaded afresh with the form that holds it, so that each look
// starts from the state loading leaves.
struct LoadedControl {
    std::unique_ptr<TComponent> Root;
    TGraphicControl* Control;
};

LoadedControl loadControl(const std::string& Text, const TBinaryResolver& Resolver, const std::string& Name)
{
    LoadedControl loaded {LoadStoredForm(Text, Resolver), nullptr};
    TComponent* component = loaded.Root->FindComponent(Name);
    if (component == nullptr)
        throw Exception("部品 " + ShownName(Name) + " がありません");
    loaded.Control = dynamic_cast<TGraphicControl*>(component);
    if (loaded.Control == nullptr || LooksOf(*loaded.Control).empty())
        throw Exception(ShownName(Name) + " (" + component->ClassName() + ") には見た目がありません");
    return loaded;
}

// The sheet is a picture like any bitmap, and is held to the same limits,
// counted in 64 bits: a wide control times its looks overflows an int.
void checkSheetSize(const std::string& Name, int Width, int Height, std::size_t Looks)
{
    if (Width <= 0 || Height <= 0)
        throw Exception(ShownName(Name) + " の幅または高さが 0 です");
    const std::uint64_t sheetWidth = std::uint64_t(Width) * Looks;
    const std::uint64_t bytes = sheetWidth * std::uint64_t(Height) * 4;
    if (sheetWidth > std::uint64_t(TBitmap::MaxSide) || Height > TBitmap::MaxSide || bytes > TBitmap::MaxPixelBytes)
        throw EOutOfMemory(Name + " (" + std::to_string(Width) + " x " + std::to_string(Height) + ") の見た目 "
                           + std::to_string(Looks) + " つを並べた絵 " + std::to_string(sheetWidth) + " x "
                           + std::to_string(Height) + " はビットマップの大きさの限度 (一辺 "
                           + std::to_string(TBitmap::MaxSide) + "、" + std::to_string(TBitmap::MaxPixelBytes >> 20)
                           + " MB) を超えています");
}

std::unique_ptr<TBitmap> paintedOver(TGraphicControl& Control, const TLook& Look, COLORREF Background)
{
    auto bitmap = std::make_unique<TBitmap>();
    bitmap->SetPixelFormat(pf32bit);
    bitmap->SetSize(Control.Width(), Control.Height());
    bitmap->Canvas().Brush().SetColor(TColor(Background));
    bitmap->Canvas().FillRect(Control.ClientRect());
    if (Look.Paint != nullptr)
        Look.Paint(Control, bitmap->Canvas());
    else
        Control.PaintOn(bitmap->Canvas());
    return bitmap;
}

// Painted over black and over white: a pixel the control draws comes out
// the same over both, one it leaves alone shows the background.
void paintLook(TGraphicControl& Control, const TLook& Look, QImage& Image, int Left)
{
    const auto overBlack = paintedOver(Control, Look, RGB(0, 0, 0));
    const auto overWhite = paintedOver(Control, Look, RGB(255, 255, 255));
    // Both are 32-bit pictures, whose pixels hold R, G and B where the
    // sheet's do: compared and copied row by row, as large as a control may be.
    for (int y = 0; y < Control.Height(); ++y) {
        const std::uint8_t* black = std::as_const(*overBlack).ScanLine(y);
        const std::uint8_t* white = std::as_const(*overWhite).ScanLine(y);
        auto* sheet = reinterpret_cast<QRgb*>(Image.scanLine(y)) + Left;
        for (int x = 0; x < Control.Width(); ++x) {
            std::uint32_t overB = 0, overW = 0;
            std::memcpy(&overB, black + std::size_t(x) * 4, 4);
            std::memcpy(&overW, white + std::size_t(x) * 4, 4);
            if (((overB ^ overW) & 0x00FFFFFFu) == 0)
                sheet[x] = 0xFF000000u | (overB & 0x00FFFFFFu);
        }
    }
}

} // namespace

TLooksSheet PaintLooksSheet(const std::string& Text, const TBinaryResolver& Resolver, const std::string& Name)
{
    LoadedControl first = loadControl(Text, Resolver, Name);
    const std::vector<TLook>& looks = LooksOf(*first.Control);
    const int width = first.Control->Width();
    const int height = first.Control->Height();
    checkSheetSize(Name, width, height, looks.size());
    TLooksSheet sheet {QImage(width * int(looks.size()), height, QImage::Format_ARGB32), looks.size()};
    if (sheet.Image.isNull())
        throw EOutOfMemory("メモリが不足しています");
    sheet.Image.fill(Qt::transparent);
    for (std::size_t i = 0; i < looks.size(); ++i) {
        LoadedControl loaded = i == 0 ? std::move(first) : loadControl(Text, Resolver, Name);
        looks[i].Apply(*loaded.Control);
        paintLook(*loaded.Control, looks[i], sheet.Image, int(i) * width);
    }
    return sheet;
}

int RunLooks(const Arguments& args)
{
    if (args.size() != 3)
        return ReportUsage("looks DESCRIPTION COMPONENT OUT.png");
    const std::string& description = args[0];
    const std::string& out = args[2];
    const DesignerApplication application(TDesignerScreen::Offscreen);
    try {
        const TLooksSheet sheet = PaintLooksSheet(ReadDescriptionFile(description), ResolverFor(description), args[1]);
        SavePngAtomically(sheet.Image, out);
        std::cout << out << ": " << sheet.Looks << " looks, " << sheet.Image.width() << " x " << sheet.Image.height()
                  << "\n";
        return 0;
    } catch (const std::exception& e) {
        return ReportFailure(e);
    }
}
