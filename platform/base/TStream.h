#pragma once
// Byte streams in the manner of the class library: a position, a size, reads
// that must be satisfied in full (ReadBuffer) and writes.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

class TStream {
public:
    virtual ~TStream() = default;

    // Reads up to Count bytes at the position; returns how many were read.
    virtual std::int64_t Read(void* Buffer, std::int64_t Count) = 0;
    // Writes Count bytes at the position; returns how many were written.
    virtual std::int64_t Write(const void* Buffer, std::int64_t Count) = 0;
    virtual std::int64_t Size() const = 0;
    virtual std::int64_t Position() const = 0;
    virtual void SetPosition(std::int64_t Value) = 0;

    // Reads exactly Count bytes or throws EReadError "ストリームの読み込みエラー".
    void ReadBuffer(void* Buffer, std::int64_t Count);
    // Writes exactly Count bytes or throws EWriteError-like Exception "ストリームの書き込みエラー".
    void WriteBuffer(const void* Buffer, std::int64_t Count);
    // Copies Count bytes from Source (all of it from its start when Count is 0).
    std::int64_t CopyFrom(TStream& Source, std::int64_t Count);
};

// A stream on a growable block of memory.
class TMemoryStream : public TStream {
public:
    TMemoryStream() = default;
    explicit TMemoryStream(std::vector<std::uint8_t> bytes) : FBytes(std::move(bytes)) {}

    std::int64_t Read(void* Buffer, std::int64_t Count) override;
    std::int64_t Write(const void* Buffer, std::int64_t Count) override;
    std::int64_t Size() const override { return static_cast<std::int64_t>(FBytes.size()); }
    std::int64_t Position() const override { return FPosition; }
    void SetPosition(std::int64_t Value) override { FPosition = Value; }

    const std::vector<std::uint8_t>& Bytes() const { return FBytes; }
    void Clear()
    {
        FBytes.clear();
        FPosition = 0;
    }

private:
    std::vector<std::uint8_t> FBytes;
    std::int64_t FPosition = 0;
};

enum class FileMode { OpenRead, Create };

// A stream on a file; throws EFOpenError-like Exception naming the file when it cannot be opened.
class TFileStream : public TStream {
public:
    TFileStream(const std::string& FileName, FileMode Mode);

    std::int64_t Read(void* Buffer, std::int64_t Count) override;
    std::int64_t Write(const void* Buffer, std::int64_t Count) override;
    std::int64_t Size() const override;
    std::int64_t Position() const override;
    void SetPosition(std::int64_t Value) override;

private:
    struct FileCloser {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    std::unique_ptr<std::FILE, FileCloser> FFile;
};

// Whole-file helpers for tools and tests.
std::vector<std::uint8_t> ReadFileBytes(const std::string& FileName);
void WriteFileBytes(const std::string& FileName, const std::vector<std::uint8_t>& Bytes);
