#include "character/CharacterResources.h"

#include "platform/base/Exception.h"
#include "platform/qt/Desktop.h"

#include <QDirIterator>

#include <future>
#include <map>
#include <optional>

namespace {

const char* const kDescriptionPath = ":/character/Zelvanowindow1.dfm";
const char* const kDescriptionName = "Zelvanowindow1.dfm";

struct ReadAhead {
    std::string Description;
    std::map<std::string, std::vector<std::uint8_t>> Assets;
};

std::string ReadDescription()
{
    const std::vector<std::uint8_t> bytes = ReadBuiltInResource(kDescriptionPath, kDescriptionName);
    return {bytes.begin(), bytes.end()};
}

ReadAhead ReadEverything()
{
    ReadAhead read;
    read.Description = ReadDescription();
    for (QDirIterator assets(QStringLiteral(":/assets"), QDir::Files); assets.hasNext();) {
        const std::string path = assets.next().toStdString();
        const std::string name = assets.fileName().toStdString();
        read.Assets.emplace(name, ReadBuiltInResource(path, name));
    }
    return read;
}

std::future<ReadAhead>& Reading()
{
    static std::future<ReadAhead> reading;
    return reading;
}

std::optional<ReadAhead>& Read()
{
    static std::optional<ReadAhead> read;
    return read;
}

// What was read ahead, once it is there; nothing when no reading was started.
ReadAhead* ReadAheadSoFar()
{
    if (Reading().valid())
        Read() = Reading().get(); // a failure to read is thrown here, as the read itself would throw it
    return Read() ? &*Read() : nullptr;
}

} // namespace

void StartReadingCharacterResources()
{
    Reading() = std::async(std::launch::async, ReadEverything);
}

std::string CharacterDescription()
{
    if (ReadAhead* read = ReadAheadSoFar(); read != nullptr && !read->Description.empty())
        return std::move(read->Description);
    return ReadDescription();
}

std::vector<std::uint8_t> CharacterAsset(const std::string& Name)
{
    // Asset names are plain file names; anything else cannot name a resource of ours.
    if (Name.empty() || Name.find('/') != std::string::npos)
        throw Exception("資源 " + Name + " がありません");
    if (ReadAhead* read = ReadAheadSoFar())
        if (auto found = read->Assets.find(Name); found != read->Assets.end()) {
            std::vector<std::uint8_t> bytes = std::move(found->second);
            read->Assets.erase(found); // each is taken once; asked again, it is read again
            return bytes;
        }
    return ReadBuiltInResource(":/assets/" + Name, Name);
}
