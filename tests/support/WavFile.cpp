/*
 * Writes a 44-byte header and then the samples, splitting each number into bytes, low byte first,
 * whatever the host's byte order.
 */
#include "tests/support/WavFile.h"

#include <fstream>

namespace {

void Put16(std::ofstream& out, std::uint16_t v)
{
    out.put(char(v & 0xff)).put(char(v >> 8));
}
void Put32(std::ofstream& out, std::uint32_t v)
{
    Put16(out, std::uint16_t(v & 0xffff));
    Put16(out, std::uint16_t(v >> 16));
}

} // namespace

void WriteMonoWav(const std::filesystem::path& Path, std::uint32_t Rate, std::uint32_t Count,
                  const std::function<std::int16_t(std::uint32_t)>& Sample)
{
    std::ofstream out(Path, std::ios::binary);
    out.write("RIFF", 4);
    // The size that follows the first 8 bytes: 100 samples give 236.
    Put32(out, 36 + Count * 2);
    out.write("WAVEfmt ", 8);
    Put32(out, 16);
    Put16(out, 1); // PCM
    Put16(out, 1); // mono
    Put32(out, Rate);
    // Bytes per second, two per sample: 44100 Hz gives 88200.
    Put32(out, Rate * 2);
    Put16(out, 2);
    Put16(out, 16);
    out.write("data", 4);
    Put32(out, Count * 2);
    for (std::uint32_t i = 0; i < Count; ++i)
        Put16(out, std::uint16_t(Sample(i)));
}
