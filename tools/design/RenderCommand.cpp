// zelvano-design render DESCRIPTION OUT.png
// Loads a stored description on the offscreen platform and writes the painted
// form as a PNG, transparent wherever the window's shape leaves it out.
#include "tools/design/Commands.h"
#include "tools/design/DesignerApplication.h"

#include "platform/base/Exception.h"
#include "platform/base/ShownName.h"
#include "platform/qt/QtConversions.h"
#include "platform/qt/TApplication.h"
#include "platform/qt/TForm.h"
#include "tools/design/StoredForm.h"

#include <QImage>

#include <cstdlib>
#include <iostream>

namespace {

// Paints first and copies the surface afterwards, so the picture shows what this PaintSurface call
// drew. A form without a window region comes back whole; otherwise each pixel is tested against
// the region.
QImage shapedImage(TForm& form)
{
    form.PaintSurface();
    // The format needs an alpha channel: the 0 written below is then a fully transparent pixel.
    QImage image = ToQImage(form.Surface()).convertToFormat(QImage::Format_ARGB32);
    if (HRGN shape = form.WindowRgn())
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (!PtInRegion(shape, x, y))
                    image.setPixel(x, y, 0);
    return image;
}

} // namespace

int RunRender(const Arguments& args)
{
    if (args.size() != 2) {
        std::cerr << "usage: zelvano-design render DESCRIPTION OUT.png\n";
        return 2;
    }
    // Made before the form is loaded and declared outside the try block, so that the form, owned
    // by root inside it, is destroyed while the application still exists.
    const DesignerApplication application(TDesignerScreen::Offscreen);
    try {
        std::unique_ptr<TComponent> root = LoadStoredFormFile(args[0]);
        // Only a view of the object; root keeps ownership and must live until the size is printed.
        auto* form = dynamic_cast<TForm*>(root.get());
        if (form == nullptr)
            throw Exception(ShownName(args[0]) + " はフォームの説明ではありません");
        if (!shapedImage(*form).save(QString::fromStdString(args[1]), "PNG"))
            throw Exception(ShownName(args[1]) + " に書き込めません");
        std::cout << args[1] << ": " << form->Width() << " x " << form->Height() << "\n";
        return 0;
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
}
