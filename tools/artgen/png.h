// Writes RGBA PNG files without a compression library: the image data goes
// into stored (uncompressed) deflate blocks, which every reader accepts.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace artgen {

// Passing the previous result as crc continues a checksum over split data, since the inversion at
// the end is undone at the start.
inline uint32_t crc32(const uint8_t* data, size_t size, uint32_t crc = 0)
{
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t {};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = c & 1 ? 0xedb88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    crc = ~crc;
    for (size_t i = 0; i < size; ++i)
        crc = table[(crc ^ data[i]) & 0xff] ^ (crc >> 8);
    return ~crc;
}

// `rgba` holds width * height pixels, four bytes each, rows from the top.
inline std::vector<uint8_t> encodePng(int width, int height, const std::vector<uint8_t>& rgba)
{
    std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    auto be32 = [](std::vector<uint8_t>& v, uint32_t x) {
        for (int s = 24; s >= 0; s -= 8)
            v.push_back(uint8_t(x >> s));
    };
    // The length counts the body alone, while the checksum also covers the four type letters; IEND
    // thus has length 0 but a CRC of ae426082.
    auto chunk = [&](const char* type, const std::vector<uint8_t>& body) {
        be32(out, uint32_t(body.size()));
        std::vector<uint8_t> typed(type, type + 4);
        typed.insert(typed.end(), body.begin(), body.end());
        out.insert(out.end(), typed.begin(), typed.end());
        be32(out, crc32(typed.data(), typed.size()));
    };
    std::vector<uint8_t> header;
    be32(header, uint32_t(width));
    be32(header, uint32_t(height));
    header.insert(header.end(), {8, 6, 0, 0, 0}); // 8 bits, RGBA, deflate, no filter set, no interlace
    chunk("IHDR", header);

    std::vector<uint8_t> raw;
    for (int y = 0; y < height; ++y) {
        raw.push_back(0); // no filter
        // Needs width * height * 4 bytes in rgba; each row becomes 1 + width * 4 bytes, 1025 for a
        // 256-pixel icon.
        raw.insert(raw.end(), rgba.begin() + ptrdiff_t(y) * width * 4, rgba.begin() + ptrdiff_t(y + 1) * width * 4);
    }
    std::vector<uint8_t> z = {0x78, 0x01};
    // A stored block's length field has 16 bits, so longer data is split: a 256-pixel icon has
    // 262400 bytes, four full blocks and a last one of 260. The at == 0 test lets empty data still
    // get its final block.
    for (size_t at = 0; at < raw.size() || at == 0;) {
        const size_t n = std::min<size_t>(65535, raw.size() - at);
        const bool last = at + n == raw.size();
        z.push_back(last ? 1 : 0);
        // Length and its complement, low byte first, unlike the big-endian chunk fields.
        z.insert(z.end(), {uint8_t(n), uint8_t(n >> 8), uint8_t(~n), uint8_t(~n >> 8)});
        z.insert(z.end(), raw.begin() + ptrdiff_t(at), raw.begin() + ptrdiff_t(at + n));
        at += n;
        if (last)
            break;
    }
    // Adler-32 over the unpacked rows, not over the block headers; both sums stay below 65521.
    uint32_t a = 1, b = 0;
    for (uint8_t v : raw)
        a = (a + v) % 65521, b = (b + a) % 65521;
    be32(z, (b << 16) | a);
    chunk("IDAT", z);
    chunk("IEND", {});
    return out;
}

} // namespace artgen
