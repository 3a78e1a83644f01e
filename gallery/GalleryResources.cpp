#include "gallery/GalleryResources.h"

#include "platform/base/Exception.h"
#include "platform/qt/Desktop.h"

std::string GalleryDescription()
{
    const std::vector<std::uint8_t> bytes = ReadBuiltInResource(":/gallery/Gallery.dfm", "Gallery.dfm");
    return {bytes.begin(), bytes.end()};
}

std::vector<std::uint8_t> GalleryAsset(const std::string& Name)
{
    // Asset names are plain file names; anything else cannot name a resource of ours.
    if (Name.empty() || Name.find('/') != std::string::npos)
        throw Exception("資源 " + Name + " がありません");
    if (Name == FrameWindowFile)
        return ReadBuiltInResource(":/gallery/" + Name, Name);
    return ReadBuiltInResource(":/gallery/art/" + Name, Name);
}
