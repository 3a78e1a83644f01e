#include "tools/design/StoredForm.h"

#include "character/Zelvanowindow1.h"
#include "gallery/TGalleryForm.h"
#include "platform/base/ClassRegistry.h"
#include "platform/base/Exception.h"
#include "platform/base/ShownName.h"
#include "platform/base/TStream.h"
#include "platform/qt/Desktop.h"
#include "region/Region.h"
#include "shinebutton/ShineSpdBtn.h"

#include <regex>

// Names are plain file names only; a gallery description finds its pictures in art/ beside it.
TBinaryResolver ResolverFor(const std::filesystem::path& Description)
{
    const std::filesystem::path folder = Description.parent_path();
    return [folder](const std::string& name) {
        if (name.find('/') != std::string::npos || name == "..")
            throw Exception("資源 " + ShownName(name) + " がありません");
        for (const std::filesystem::path& candidate :
             {folder / name, folder / "art" / name, folder / ".." / "assets" / name,
              std::filesystem::path("assets") / name})
            if (std::filesystem::is_regular_file(candidate))
                return ReadFileBytes(candidate.string());
        throw Exception("資源 " + ShownName(name) + " がありません");
    };
}

namespace {

// A plain form publishes no handlers, so the handler names a description
// binds are dropped: a designer checks a form before its code exists.
std::string withoutHandlers(const std::string& text)
{
    static const std::regex binding(R"((^|\n)[ \t]*On[A-Za-z]+[ \t]*=[ \t]*[A-Za-z_][A-Za-z0-9_]*[ \t]*(?=\r?\n|$))");
    return std::regex_replace(text, binding, "$1");
}

} // namespace

std::unique_ptr<TComponent> LoadStoredForm(const std::string& Text, const TBinaryResolver& Resolver)
{
    RegisterRegionClasses();
    RegisterPlatformClasses();
    RegisterShineButtonClasses();
    // The character window and the gallery load themselves; any other root comes from the registry.
    if (Text.find(": TForm1") != std::string::npos)
        return std::make_unique<TForm1>(nullptr, Text, Resolver);
    if (Text.find(": TGalleryForm") != std::string::npos)
        return std::make_unique<TGalleryForm>(nullptr, Text, Resolver);
    RegisterClass<TForm>();
    return ReadComponentTree(withoutHandlers(Text), Resolver);
}

std::unique_ptr<TComponent> LoadStoredFormFile(const std::string& FileName)
{
    const std::vector<std::uint8_t> bytes = ReadFileBytes(FileName);
    return LoadStoredForm({bytes.begin(), bytes.end()}, ResolverFor(FileName));
}
