#pragma once
// The gallery's stored descriptions and pictures, built into the executable
// so it runs from any folder.
#include <cstdint>
#include <string>
#include <vector>

std::string GalleryDescription();
std::string FrameWindowDescription();
// The bytes of a picture or outline the descriptions name, e.g. "StarNormal.bmp".
// Throws Exception naming it when there is none of that name.
std::vector<std::uint8_t> GalleryAsset(const std::string& Name);
