#include "gallery/GalleryResources.h"

#include "platform/base/Exception.h"

#include <QFile>

namespace {

std::vector<std::uint8_t> resource(const QString& path, const std::string& name)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Exception("資源 " + name + " がありません");
    const QByteArray bytes = file.readAll();
    return {bytes.begin(), bytes.end()};
}

} // namespace

std::string GalleryDescription()
{
    const std::vector<std::uint8_t> bytes = resource(":/gallery/Gallery.dfm", "Gallery.dfm");
    return {bytes.begin(), bytes.end()};
}

std::vector<std::uint8_t> GalleryAsset(const std::string& Name)
{
    // Asset names are plain file names; anything else cannot name a resource of ours.
    if (Name.empty() || Name.find('/') != std::string::npos)
        throw Exception("資源 " + Name + " がありません");
    if (Name == FrameWindowFile)
        return resource(":/gallery/" + QString::fromStdString(Name), Name);
    return resource(":/gallery/art/" + QString::fromStdString(Name), Name);
}
