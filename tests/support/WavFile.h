#pragma once
// 16-bit mono PCM WAV files for the sound tests.
#include <cstdint>
#include <filesystem>
#include <functional>

// Writes Count samples at Rate Hz; Sample(i) gives sample i.
void WriteMonoWav(const std::filesystem::path& Path, std::uint32_t Rate, std::uint32_t Count,
                  const std::function<std::int16_t(std::uint32_t)>& Sample);
