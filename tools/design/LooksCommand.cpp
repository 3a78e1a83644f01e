// zelvano-design looks DESCRIPTION COMPONENT OUT.png
// Loads a stored description on the offscreen platform and paints one of its
// controls in each of its looks, side by side, as the control's own Paint
// draws it in that state; what the control leaves undrawn is transparent.
#include "tools/design/Commands.h"
#include "tools/design/DesignerApplication.h"

#include "platform/base/Exception.h"
#include "platform/base/ShownName.h"
#include "platform/controls/TGraphicControl.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TCanvas.h"
#include "platform/qt/TApplication.h"
#include "tools/design/ControlLooks.h"
#include "tools/design/StoredForm.h"

#include <QImage>

#include <cstdlib>
#include <iostream>
#include <memory>

namespace {

// A control loaded afresh with the form that holds it, so that each look
// starts from the state loading leaves.
struct LoadedControl {
    std::unique_ptr<TComponent> Root;
    TGraphicControl* Control;
};

LoadedControl loadControl(const std::string& Description, const std::string& Name)
{
    LoadedControl loaded {LoadStoredFormFile(Description), nullptr};
    TComponent* component = loaded.Root->FindComponent(Name);
    if (component == nullptr)
        throw Exception("部品 " + ShownName(Name) + " がありません");
    loaded.Control = dynamic_cast<TGraphicControl*>(component);
    if (loaded.Control == nullptr || LooksOf(*loaded.Control).empty())
        throw Exception(ShownName(Name) + " (" + component->ClassName() + ") には見た目がありません");
    return loaded;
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
    for (int y = 0; y < Control.Height(); ++y)
        for (int x = 0; x < Control.Width(); ++x) {
            const COLORREF color = overBlack->PixelColor(x, y);
            if (color == overWhite->PixelColor(x, y))
                Image.setPixel(Left + x, y, qRgb(GetRValue(color), GetGValue(color), GetBValue(color)));
        }
}

} // namespace

int RunLooks(const Arguments& args)
{
    if (args.size() != 3) {
        std::cerr << "usage: zelvano-design looks DESCRIPTION COMPONENT OUT.png\n";
        return 2;
    }
    const std::string& description = args[0];
    const std::string& name = args[1];
    const std::string& out = args[2];
    const DesignerApplication application(TDesignerScreen::Offscreen);
    try {
        LoadedControl first = loadControl(description, name);
        const std::vector<TLook>& looks = LooksOf(*first.Control);
        const int width = first.Control->Width();
        const int height = first.Control->Height();
        if (width <= 0 || height <= 0)
            throw Exception(ShownName(name) + " の幅または高さが 0 です");
        QImage image(width * int(looks.size()), height, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        for (std::size_t i = 0; i < looks.size(); ++i) {
            LoadedControl loaded = i == 0 ? std::move(first) : loadControl(description, name);
            looks[i].Apply(*loaded.Control);
            paintLook(*loaded.Control, looks[i], image, int(i) * width);
        }
        if (!image.save(QString::fromStdString(out), "PNG"))
            throw Exception(ShownName(out) + " に書き込めません");
        std::cout << out << ": " << looks.size() << " looks, " << image.width() << " x " << image.height() << "\n";
        return 0;
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
}
