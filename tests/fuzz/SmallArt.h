#pragma once
// One small picture and its outline, the binary values the fuzzed
// descriptions may name, so that the frame controls get exercised too.
#include "platform/base/Exception.h"

#include <cstdint>
#include <string>
#include <vector>

// A 2 x 2 8-bit picture (one black pixel on white) and its outline.
inline std::vector<std::uint8_t> SmallPicture()
{
    std::vector<std::uint8_t> bmp = {'B', 'M'};
    auto put32 = [&bmp](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            bmp.push_back(std::uint8_t(v >> (8 * i)));
    };
    auto put16 = [&bmp](std::uint16_t v) {
        bmp.push_back(std::uint8_t(v));
        bmp.push_back(std::uint8_t(v >> 8));
    };
    const std::uint32_t offset = 14 + 40 + 256 * 4;
    put32(offset + 8);
    put32(0);
    put32(offset);
    put32(40);
    put32(2);
    put32(2);
    put16(1);
    put16(8);
    put32(0);
    put32(8);
    put32(0);
    put32(0);
    put32(256);
    put32(0);
    for (int i = 0; i < 256; ++i)
        put32(i == 0 ? 0x00FFFFFF : 0);
    for (std::uint8_t b : {0, 0, 0, 0, 1, 0, 0, 0}) // bottom row white, top row black then white
        bmp.push_back(b);
    return bmp;
}

inline std::vector<std::uint8_t> SmallOutline()
{
    std::vector<std::uint8_t> block(48, 0);
    auto put32 = [&block](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            block[at + i] = std::uint8_t(v >> (8 * i));
    };
    put32(0, 32);
    put32(4, 1);
    put32(8, 1);
    put32(12, 16);
    put32(16, 0);
    put32(20, 0);
    put32(24, 1);
    put32(28, 1);
    put32(32, 0);
    put32(36, 0);
    put32(40, 1);
    put32(44, 1);
    return block;
}

// The binary values a fuzzed description may name: a.bmp and a.rgn.
inline std::vector<std::uint8_t> ResolveSmallArt(const std::string& name)
{
    if (name == "a.bmp")
        return SmallPicture();
    if (name == "a.rgn")
        return SmallOutline();
    throw Exception("資源 " + name + " がありません");
}
