#pragma once
// Loading a stored description as the designer's commands do: at run time,
// on whatever platform the command set up, with binary values named in it
// looked up beside it and then in the project's assets folder.
#include "platform/base/TComponent.h"
#include "platform/base/TReader.h"

#include <filesystem>
#include <memory>
#include <string>

TBinaryResolver ResolverFor(const std::filesystem::path& Description);
// The root of the description; the character window loads itself, with its
// handlers; any other form drops the handler names it binds.
std::unique_ptr<TComponent> LoadStoredForm(const std::string& Text, const TBinaryResolver& Resolver);
// Reads and loads the description in the file.
std::unique_ptr<TComponent> LoadStoredFormFile(const std::string& FileName);
