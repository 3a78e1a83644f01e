#include "character/CharacterResources.h"

#include "platform/base/Exception.h"
#include "platform/qt/Desktop.h"

std::string CharacterDescription()
{
    const std::vector<std::uint8_t> bytes = ReadBuiltInResource(":/character/Zelvanowindow1.dfm", "Zelvanowindow1.dfm");
    return {bytes.begin(), bytes.end()};
}

std::vector<std::uint8_t> CharacterAsset(const std::string& Name)
{
    // Asset names are plain file names; anything else cannot name a resource of ours.
    if (Name.empty() || Name.find('/') != std::string::npos)
        throw Exception("資源 " + Name + " がありません");
    return ReadBuiltInResource(":/assets/" + Name, Name);
}
