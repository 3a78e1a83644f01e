/*
 * Encodes rectangles into region blocks and decodes them again, first in memory and then through a
 * stream. A block is a 32-byte header followed by 16 bytes for each rectangle, which gives the
 * sizes 32, 48 and 64 used here. Bytes that contradict the header have to throw instead of giving
 * rectangles, and a stream that ends early must leave the caller without a block.
 */
#include "region/RgnData.h"

#include "platform/base/Exception.h"
#include "platform/base/TStream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

TEST(RgnData, EmptyRegionIsAHeaderWithNoRectangles)
{
    const std::vector<std::uint8_t> block = EncodeRgnData({});
    ASSERT_EQ(block.size(), 32u);
    const RgnDataContents c = DecodeRgnData(block.data(), 32);
    EXPECT_EQ(c.header.dwSize, 32u);
    EXPECT_EQ(c.header.iType, 1u);
    EXPECT_EQ(c.header.nCount, 0u);
    EXPECT_EQ(c.header.nRgnSize, 0u);
    EXPECT_EQ(c.header.rcBound, (RgnRect {0, 0, 0, 0}));
}

TEST(RgnData, EncodingIsLittleEndianWithBoundsOfAllRectangles)
{
    const std::vector<std::uint8_t> block = EncodeRgnData({{76, 7, 79, 8}, {-2, 8, 300, 9}});
    ASSERT_EQ(block.size(), 64u);
    EXPECT_EQ(block[8], 2); // nCount
    EXPECT_EQ(block[12], 32); // nRgnSize
    EXPECT_EQ((std::vector<std::uint8_t>(block.begin() + 16, block.begin() + 20)),
              (std::vector<std::uint8_t> {0xFE, 0xFF, 0xFF, 0xFF})); // left -2
    // The right bound is 300, or 0x012C, so its low byte 0x2C comes first and the high byte 1
    // follows.
    EXPECT_EQ(block[24], 300 & 0xFF);
    EXPECT_EQ(block[25], 300 >> 8);
    EXPECT_EQ(DecodeRgnData(block.data(), 64).header.rcBound, (RgnRect {-2, 7, 300, 9}));
}

TEST(RgnData, DecodeRefusesMalformedBytes)
{
    std::vector<std::uint8_t> block = EncodeRgnData({{0, 0, 1, 1}});
    // One byte short of the header, then one byte short of the 48 that one rectangle needs.
    EXPECT_THROW(DecodeRgnData(block.data(), 31), EConvertError);
    EXPECT_THROW(DecodeRgnData(block.data(), 47), EConvertError);
    // Byte 4 is the low byte of iType. The length is right this time, so the type alone causes the
    // refusal.
    block[4] = 2;
    EXPECT_THROW(DecodeRgnData(block.data(), 48), EConvertError);
}

TEST(RgnDataStream, WritesExactlyTheBlocksBytesAndReadsThemBack)
{
    const std::vector<std::uint8_t> block = EncodeRgnData({{1, 2, 3, 4}});
    TMemoryStream out;
    WriteRgnData(out, block.data(), std::int32_t(block.size()));
    EXPECT_EQ(out.Bytes(), block);

    // Reading starts at the current position, so the stream has to be rewound first.
    out.SetPosition(0);
    RgnDataPtr read;
    std::int32_t length = -1;
    ReadRgnData(out, read, length);
    ASSERT_EQ(length, 48);
    EXPECT_EQ(std::vector<std::uint8_t>(read.get(), read.get() + length), block);
}

TEST(RgnDataStream, NoBlockWritesNothingAndAnEmptyStreamGivesNoBlock)
{
    TMemoryStream out;
    WriteRgnData(out, nullptr, 0);
    EXPECT_EQ(out.Size(), 0);

    // Starting with a block and a length shows that the read resets both and does not just leave
    // them alone.
    RgnDataPtr read(new std::uint8_t[4]);
    std::int32_t length = 4;
    ReadRgnData(out, read, length);
    EXPECT_EQ(read, nullptr);
    EXPECT_EQ(length, 0);
}

namespace {
// Claims more bytes than it can deliver, as a truncated file does.
class ShortStream : public TStream {
public:
    std::int64_t Read(void* Buffer, std::int64_t Count) override
    {
        // Size promises 48 bytes but reads stop at 40, so one rectangle's block would lack its
        // last 8 bytes. From then on each read returns 0.
        const std::int64_t n = std::min<std::int64_t>(Count, 40 - FPosition);
        std::memset(Buffer, 0, std::size_t(n));
        FPosition += n;
        return n;
    }
    std::int64_t Write(const void*, std::int64_t) override { return 0; }
    std::int64_t Size() const override { return 48; }
    std::int64_t Position() const override { return FPosition; }
    void SetPosition(std::int64_t Value) override { FPosition = Value; }

private:
    std::int64_t FPosition = 0;
};
} // namespace

TEST(RgnDataStream, AShortStreamIsAReadErrorAndLeavesNoBlock)
{
    ShortStream in;
    RgnDataPtr read;
    std::int32_t length = 0;
    EXPECT_THROW(ReadRgnData(in, read, length), EReadError);
    EXPECT_EQ(read, nullptr);
    EXPECT_EQ(length, 0);
}
