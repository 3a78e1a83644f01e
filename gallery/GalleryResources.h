#pragma once
// The gallery's stored descriptions and pictures, built into the executable
// so it runs from any folder.
#include <cstdint>
#include <string>
#include <vector>

std::string GalleryDescription();
// The small window's description, which the gallery's form reads through its resolver.
inline constexpr const char* FrameWindowFile = "FrameWindow.dfm";
// The bytes of a file the gallery names: its small window's description
// "FrameWindow.dfm", or a picture or outline, e.g. "StarNormal.bmp".
// Throws Exception naming it when there is none of that name.
std::vector<std::uint8_t> GalleryAsset(const std::string& Name);
