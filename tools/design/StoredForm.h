#pragma once
// Loading a stored description as the designer's commands do: at run time,
// on whatever platform the command set up, with binary values named in it
// looked up beside it, in art/ beside it and in the project's assets folder.
#include "platform/base/TComponent.h"
#include "platform/base/TReader.h"
#include "platform/graphics/TBitmap.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TForm;

// The most bytes a description or a file it names may hold: the pixels of the
// largest picture a bitmap takes, with room for its headers and palette.
constexpr std::uintmax_t MaxStoredFileBytes = TBitmap::MaxPixelBytes + (std::uintmax_t(64) << 10);

// The bytes of a regular file of at most MaxStoredFileBytes; anything else
// (a folder, a device, a pipe, a larger file) is refused naming Shown, and a
// larger file is never read.
std::vector<std::uint8_t> ReadStoredFile(const std::filesystem::path& Path, const std::string& Shown);

TBinaryResolver ResolverFor(const std::filesystem::path& Description);
// The class of the root object, as its "object" line names it; empty when the
// text does not begin with one (the reader then says what is wrong).
std::string StoredRootClass(std::string_view Text);
// The root of the description; the character window and the gallery load
// themselves, with their handlers; any other form drops the handler names it binds.
std::unique_ptr<TComponent> LoadStoredForm(const std::string& Text, const TBinaryResolver& Resolver);
// Reads and loads the description in the file.
std::string ReadDescriptionFile(const std::string& FileName);
std::unique_ptr<TComponent> LoadStoredFormFile(const std::string& FileName);
// The root as a form to paint or show; refused naming the file when it is
// not a form or has no area to paint.
TForm& DrawableForm(TComponent& Root, const std::string& FileName);
