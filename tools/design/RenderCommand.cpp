// zelvano-design render DESCRIPTION OUT.png
// Loads a stored description on the offscreen platform and writes the painted
// form as a PNG, transparent wherever the window's shape leaves it out.
#include "tools/design/Commands.h"

#include "character/Zelvanowindow1.h"
#include "platform/base/ClassRegistry.h"
#include "platform/base/TReader.h"
#include "platform/base/TStream.h"
#include "platform/qt/Desktop.h"
#include "platform/qt/QtConversions.h"
#include "platform/qt/TApplication.h"
#include "region/Region.h"

#include <QImage>

#include <cstdlib>
#include <filesystem>
#include <iostream>

namespace {

// Binary values named in a description are looked up beside it, then in the
// project's assets folder; names are plain file names only.
TBinaryResolver resolverFor(const std::filesystem::path& description)
{
    const std::filesystem::path folder = description.parent_path();
    return [folder](const std::string& name) {
        if (name.find('/') != std::string::npos || name == "..")
            throw Exception("資源 " + name + " がありません");
        for (const std::filesystem::path& candidate :
             {folder / name, folder / ".." / "assets" / name, std::filesystem::path("assets") / name})
            if (std::filesystem::is_regular_file(candidate))
                return ReadFileBytes(candidate.string());
        throw Exception("資源 " + name + " がありません");
    };
}

std::unique_ptr<TComponent> load(const std::string& text, const TBinaryResolver& resolver)
{
    RegisterRegionClasses();
    RegisterPlatformClasses();
    // The character window loads itself; any other root comes from the registry.
    if (text.find(": TForm1") != std::string::npos)
        return std::make_unique<TForm1>(nullptr, text, resolver);
    RegisterClass<TForm>();
    return ReadComponentTree(text, resolver);
}

QImage shapedImage(TForm& form)
{
    form.PaintSurface();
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
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    int argc = 1;
    char name[] = "zelvano-design";
    char* argv[] = {name, nullptr};
    TApplication application(argc, argv);
    try {
        const std::vector<std::uint8_t> bytes = ReadFileBytes(args[0]);
        std::unique_ptr<TComponent> root = load({bytes.begin(), bytes.end()}, resolverFor(args[0]));
        auto* form = dynamic_cast<TForm*>(root.get());
        if (form == nullptr)
            throw Exception(args[0] + " はフォームの説明ではありません");
        if (!shapedImage(*form).save(QString::fromStdString(args[1]), "PNG"))
            throw Exception(args[1] + " に書き込めません");
        std::cout << args[1] << ": " << form->Width() << " x " << form->Height() << "\n";
        return 0;
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
}
