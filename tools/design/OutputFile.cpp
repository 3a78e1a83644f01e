#include "tools/design/OutputFile.h"

#include "platform/base/Exception.h"
#include "platform/base/ShownName.h"

#include <QBuffer>
#include <QImage>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace {

[[noreturn]] void cannotWrite(const std::string& Path, int Error)
{
    throw Exception("ファイル " + ShownName(Path) + " に書き込めません: " + std::strerror(Error));
}

// The temporary file while it is being written; removed unless kept.
class TemporaryFile {
public:
    explicit TemporaryFile(const std::string& Target)
    {
        const std::filesystem::path target(Target);
        const std::filesystem::path folder = target.parent_path().empty() ? "." : target.parent_path();
        // Appended piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict) on "." + std::string.
        std::string name = ".";
        name += target.filename().string();
        name += ".XXXXXX";
        FPath = (folder / name).string();
        // mkstemp opens with O_CREAT | O_EXCL: never an existing file, never through a link.
        FDescriptor = ::mkstemp(FPath.data());
        if (FDescriptor < 0)
            cannotWrite(Target, errno);
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile()
    {
        if (FDescriptor >= 0)
            ::close(FDescriptor);
        if (!FKept)
            ::unlink(FPath.c_str());
    }

    // Writes everything; the error number of the first failure, or 0.
    int Write(const std::vector<std::uint8_t>& Bytes)
    {
        std::size_t done = 0;
        while (done < Bytes.size()) {
            const ssize_t wrote = ::write(FDescriptor, Bytes.data() + done, Bytes.size() - done);
            if (wrote < 0 && errno == EINTR)
                continue;
            if (wrote < 0)
                return errno;
            done += static_cast<std::size_t>(wrote);
        }
        return 0;
    }
    // A new file gets the permissions any new file gets, not mkstemp's private ones.
    int SetUsualPermissions()
    {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        return ::fchmod(FDescriptor, 0666 & ~mask) == 0 ? 0 : errno;
    }
    // Closes and renames the file over the target; the error number, or 0.
    int Replace(const std::string& Target)
    {
        const int descriptor = FDescriptor;
        FDescriptor = -1;
        if (::close(descriptor) != 0)
            return errno;
        if (std::rename(FPath.c_str(), Target.c_str()) != 0)
            return errno;
        FKept = true;
        return 0;
    }

private:
    std::string FPath;
    int FDescriptor = -1;
    bool FKept = false;
};

} // namespace

void WriteFileAtomically(const std::string& Path, const std::vector<std::uint8_t>& Bytes)
{
    TemporaryFile temporary(Path);
    int error = temporary.Write(Bytes);
    if (error == 0)
        error = temporary.SetUsualPermissions();
    if (error == 0)
        error = temporary.Replace(Path);
    if (error != 0)
        cannotWrite(Path, error);
}

void SavePngAtomically(const QImage& Image, const std::string& Path)
{
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    if (!Image.save(&buffer, "PNG"))
        throw Exception("ファイル " + ShownName(Path) + " に書く PNG を作れません");
    WriteFileAtomically(Path, std::vector<std::uint8_t>(encoded.begin(), encoded.end()));
}
