/*
 * Maps class names to factories, with names lowercased on both storing and lookup so that "TRgn"
 * and "trgn" meet in one entry.
 */
#include "platform/base/ClassRegistry.h"

#include "platform/base/Exception.h"

#include <map>

namespace {

std::string Lowercase(std::string Text)
{
    for (char& c : Text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return Text;
}

std::map<std::string, TComponentFactory>& Registry()
{
    // Created on first use, so registering works even during static initialisation of another
    // source file.
    static std::map<std::string, TComponentFactory> registry;
    return registry;
}

} // namespace

void RegisterClass(const std::string& ClassName, TComponentFactory Factory)
{
    // Assignment through the index replaces an existing factory, so repeated registration is
    // harmless.
    Registry()[Lowercase(ClassName)] = std::move(Factory);
}

const TComponentFactory& FindClass(const std::string& ClassName)
{
    const auto found = Registry().find(Lowercase(ClassName));
    if (found == Registry().end())
        throw Exception("クラス " + ClassName + " は登録されていません");
    return found->second;
}
