/*
 * Moves bytes between memory, files and streams. ReadBuffer and WriteBuffer turn a short count
 * from Read or Write into an exception, and CopyFrom and the whole-file helpers rely on that.
 * Reading and writing share one position per stream, so data just written is read back only after
 * SetPosition.
 */
#include "platform/base/TStream.h"

#include "platform/base/Exception.h"
#include "platform/base/ShownName.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

void TStream::ReadBuffer(void* Buffer, std::int64_t Count)
{
    // A zero count never reaches Read, so Buffer may then be null, as an empty vector's data() can
    // be.
    if (Count != 0 && Read(Buffer, Count) != Count)
        throw EReadError("ストリームの読み込みエラー");
}

void TStream::WriteBuffer(const void* Buffer, std::int64_t Count)
{
    if (Count != 0 && Write(Buffer, Count) != Count)
        throw Exception("ストリームの書き込みエラー");
}

std::int64_t TStream::CopyFrom(TStream& Source, std::int64_t Count)
{
    // Zero stands for the whole source, rewound first; Count takes its size so that the loop and
    // the result use the real number.
    if (Count == 0) {
        Source.SetPosition(0);
        Count = Source.Size();
    }
    // At most 64 KiB at a time: 150000 bytes go as 65536, 65536 and 18928.
    std::vector<std::uint8_t> buffer(static_cast<std::size_t>(std::min<std::int64_t>(Count, 1 << 16)));
    std::int64_t left = Count;
    while (left > 0) {
        const std::int64_t chunk = std::min<std::int64_t>(left, static_cast<std::int64_t>(buffer.size()));
        Source.ReadBuffer(buffer.data(), chunk);
        WriteBuffer(buffer.data(), chunk);
        left -= chunk;
    }
    return Count;
}

std::int64_t TMemoryStream::Read(void* Buffer, std::int64_t Count)
{
    if (Count <= 0 || FPosition >= Size())
        return 0;
    const std::int64_t n = std::min(Count, Size() - FPosition);
    std::memcpy(Buffer, FBytes.data() + FPosition, static_cast<std::size_t>(n));
    FPosition += n;
    return n;
}

std::int64_t TMemoryStream::Write(const void* Buffer, std::int64_t Count)
{
    if (Count <= 0)
        return 0;
    // Only the part past the end grows the block: at position 8 of 10 bytes, writing 5 gives end
    // 13. Resizing must precede the copy, as it may move the storage; it also zero-fills a gap
    // left by a position past the end.
    const std::int64_t end = FPosition + Count;
    if (end > Size())
        FBytes.resize(static_cast<std::size_t>(end));
    std::memcpy(FBytes.data() + FPosition, Buffer, static_cast<std::size_t>(Count));
    FPosition = end;
    return Count;
}

TFileStream::TFileStream(const std::string& FileName, FileMode Mode)
    : FFile(std::fopen(FileName.c_str(), Mode == FileMode::OpenRead ? "rb" : "wb"))
{
    if (!FFile) {
        // Taken before ShownName and the string building run, since they may change errno.
        const std::string reason = std::strerror(errno);
        if (Mode == FileMode::OpenRead)
            throw Exception("ファイル " + ShownName(FileName) + " を開けません: " + reason);
        throw Exception("ファイル " + ShownName(FileName) + " を作成できません: " + reason);
    }
}

std::int64_t TFileStream::Read(void* Buffer, std::int64_t Count)
{
    return Count <= 0 ? 0
                      : static_cast<std::int64_t>(std::fread(Buffer, 1, static_cast<std::size_t>(Count), FFile.get()));
}

std::int64_t TFileStream::Write(const void* Buffer, std::int64_t Count)
{
    return Count <= 0 ? 0
                      : static_cast<std::int64_t>(std::fwrite(Buffer, 1, static_cast<std::size_t>(Count), FFile.get()));
}

std::int64_t TFileStream::Size() const
{
    // Measuring moves the file position, so it is put back; ReadFileBytes relies on this to read
    // from the first byte.
    const long here = std::ftell(FFile.get());
    std::fseek(FFile.get(), 0, SEEK_END);
    const long end = std::ftell(FFile.get());
    std::fseek(FFile.get(), here, SEEK_SET);
    return end;
}

std::int64_t TFileStream::Position() const
{
    return std::ftell(FFile.get());
}

void TFileStream::SetPosition(std::int64_t Value)
{
    std::fseek(FFile.get(), static_cast<long>(Value), SEEK_SET);
}

std::vector<std::uint8_t> ReadFileBytes(const std::string& FileName)
{
    TFileStream file(FileName, FileMode::OpenRead);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(file.Size()));
    file.ReadBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size()));
    return bytes;
}

void WriteFileBytes(const std::string& FileName, const std::vector<std::uint8_t>& Bytes)
{
    TFileStream file(FileName, FileMode::Create);
    file.WriteBuffer(Bytes.data(), static_cast<std::int64_t>(Bytes.size()));
}
