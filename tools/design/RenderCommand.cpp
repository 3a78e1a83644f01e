// zelvano-design render DESCRIPTION OUT.png
// Loads a stored description on the offscreen platform and writes the painted
// form as a PNG, transparent wherever the window's shape leaves it out.
#include "tools/design/Commands.h"
#include "tools/design/DesignerApplication.h"
#include "tools/design/DesignerPictures.h"

#include "platform/base/Exception.h"
#include "platform/qt/QtConversions.h"
#include "platform/qt/TApplication.h"
#include "platform/qt/TForm.h"
#include "tools/design/OutputFile.h"
#include "tools/design/StoredForm.h"

#include <iostream>

QImage ShapedFormPicture(TForm& Form)
{
    Form.PaintSurface();
    QImage image = ToQImage(Form.Surface()).convertToFormat(QImage::Format_ARGB32);
    if (HRGN shape = Form.WindowRgn())
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (!PtInRegion(shape, x, y))
                    image.setPixel(x, y, 0);
    return image;
}

int RunRender(const Arguments& args)
{
    if (args.size() != 2)
        return ReportUsage("render DESCRIPTION OUT.png");
    const DesignerApplication application(TDesignerScreen::Offscreen);
    try {
        std::unique_ptr<TComponent> root = LoadStoredFormFile(args[0]);
        TForm& form = DrawableForm(*root, args[0]);
        SavePngAtomically(ShapedFormPicture(form), args[1]);
        std::cout << args[1] << ": " << form.Width() << " x " << form.Height() << "\n";
        return 0;
    } catch (const std::exception& e) {
        return ReportFailure(e);
    }
}
