/*
 * Turns a stored description into a live component tree for the designer's commands. The text is
 * read through a bounded file reader, its root class is peeked at with the parser, and that class
 * decides whether a form class loads itself or the general reader builds the tree. Binary values
 * named in the text come back through a resolver tied to the description's folder, which uses the
 * same bounded reader. Failures travel as exceptions whose messages name the file or resource.
 */
#include "tools/design/StoredForm.h"

#include "character/Zelvanowindow1.h"
#include "gallery/TGalleryForm.h"
#include "platform/base/ClassRegistry.h"
#include "platform/base/Exception.h"
#include "platform/base/SameText.h"
#include "platform/base/ShownName.h"
#include "platform/base/TParser.h"
#include "platform/qt/Desktop.h"
#include "platform/qt/TForm.h"
#include "region/Region.h"
#include "shinebutton/ShineSpdBtn.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

// Closes the descriptor on every way out of the reader, including its throws. It must not be
// copied, since each copy would close the same descriptor.
struct FileDescriptor {
    int Value;
    ~FileDescriptor()
    {
        if (Value >= 0)
            ::close(Value);
    }
};

} // namespace

std::vector<std::uint8_t> ReadStoredFile(const std::filesystem::path& Path, const std::string& Shown)
{
    // Not blocking: a pipe or a device is refused after opening, not waited for.
    const FileDescriptor file {::open(Path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY)};
    if (file.Value < 0)
        throw Exception(Shown + " を開けません: " + std::strerror(errno));
    struct stat status {};
    // Asks the open descriptor, not the path, so the file checked is the one read even if the name
    // is replaced meanwhile.
    if (::fstat(file.Value, &status) != 0 || !S_ISREG(status.st_mode))
        throw Exception(Shown + " は普通のファイルではありません");
    const auto size = static_cast<std::uintmax_t>(status.st_size);
    if (size > MaxStoredFileBytes)
        throw Exception(Shown + " は大きすぎます (" + std::to_string(size) + " バイト、"
                        + std::to_string(MaxStoredFileBytes) + " バイトまで)");
    // The size is fixed here, so bytes appended to the file during the read are not taken in.
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t got = ::read(file.Value, bytes.data() + done, bytes.size() - done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw EReadError(Shown + " を読めません: " + std::strerror(errno));
        if (got == 0)
            break; // it shrank while being read
        done += static_cast<std::size_t>(got);
    }
    // Cuts off the unread tail: if 100 bytes were expected and the file ended after 60, 60 are
    // returned, not 40 zeros more.
    bytes.resize(done);
    return bytes;
}

// Names are plain file names only, looked up in the folders the manual names.
TBinaryResolver ResolverFor(const std::filesystem::path& Description)
{
    // The lambda keeps its own copy of the folder, so the resolver may outlive the path it was
    // made from.
    const std::filesystem::path folder = Description.parent_path();
    return [folder](const std::string& name) {
        // The length 2 makes the zero byte part of the set; without it the literal would end after
        // the slash. A zero byte in a name would cut the path short when the file is opened.
        if (name.empty() || name.find_first_of(std::string("/\0", 2)) != std::string::npos || name == "."
            || name == "..")
            throw Exception("資源 " + ShownName(name) + " がありません");
        // The first candidate that exists wins. For forms/a.txt and x.bmp these are forms/x.bmp,
        // forms/art/x.bmp and forms/../assets/x.bmp. If the one found is refused by
        // ReadStoredFile, that error ends the search.
        for (const std::filesystem::path& candidate :
             {folder / name, folder / "art" / name, folder / ".." / "assets" / name}) {
            // With an error code exists does not throw; a folder that cannot be examined counts as
            // a miss.
            std::error_code ignored;
            if (std::filesystem::exists(candidate, ignored))
                return ReadStoredFile(candidate, "資源 " + ShownName(name));
        }
        throw Exception("資源 " + ShownName(name) + " がありません");
    };
}

std::string StoredRootClass(std::string_view Text)
{
    using TKind = TParser::TKind;
    try {
        TParser parser(Text);
        if (parser.Token().Kind != TKind::Identifier || !SameText(parser.Token().Text, "object"))
            return {};
        parser.Next();
        if (parser.Token().Kind != TKind::Identifier)
            return {};
        // Holds the class only if no colon follows: "object TForm1" gives TForm1, while "object
        // Form1: TForm1" first gives Form1 and then replaces it below.
        std::string className = parser.Token().Text;
        parser.Next();
        if (parser.Token().Kind == TKind::Symbol && parser.Token().Text == ":") {
            parser.Next();
            className = parser.Token().Kind == TKind::Identifier ? parser.Token().Text : std::string();
        }
        return className;
    } catch (const Exception&) {
        return {};
    }
}

std::unique_ptr<TComponent> LoadStoredForm(const std::string& Text, const TBinaryResolver& Resolver)
{
    // Registration comes before any branch that loads, and runs again on every call; looks loads
    // once per look, so registering must bear repetition.
    RegisterRegionClasses();
    RegisterPlatformClasses();
    RegisterShineButtonClasses();
    // The character window and the gallery load themselves; any other root
    // comes from the registry, and publishes no handlers: a designer checks a
    // form before its code exists.
    const std::string rootClass = StoredRootClass(Text);
    if (SameText(rootClass, "TForm1"))
        return std::make_unique<TForm1>(nullptr, Text, Resolver);
    if (SameText(rootClass, "TGalleryForm"))
        return std::make_unique<TGalleryForm>(nullptr, Text, Resolver);
    RegisterClass<TForm>();
    return ReadComponentTree(Text, Resolver, THandlerNames::Drop);
}

std::string ReadDescriptionFile(const std::string& FileName)
{
    const std::vector<std::uint8_t> bytes = ReadStoredFile(FileName, "ファイル " + ShownName(FileName));
    return {bytes.begin(), bytes.end()};
}

std::unique_ptr<TComponent> LoadStoredFormFile(const std::string& FileName)
{
    // Both halves take the same file name, so resources are looked up relative to the description
    // just read.
    return LoadStoredForm(ReadDescriptionFile(FileName), ResolverFor(FileName));
}

TForm& DrawableForm(TComponent& Root, const std::string& FileName)
{
    auto* form = dynamic_cast<TForm*>(&Root);
    if (form == nullptr)
        throw Exception(ShownName(FileName) + " はフォームの説明ではありません");
    if (form->Width() <= 0 || form->Height() <= 0)
        throw Exception(ShownName(FileName) + " のフォーム " + form->Name() + " の大きさ "
                        + std::to_string(form->Width()) + " x " + std::to_string(form->Height()) + " では描けません");
    return *form;
}
