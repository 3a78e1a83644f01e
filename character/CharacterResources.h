#pragma once
// The character window's stored description and its artwork, built into the
// executable so the program runs from any folder.
#include <cstdint>
#include <string>
#include <vector>

std::string CharacterDescription();
// The bytes of an asset the description names, e.g. "Rgn1.bmp". Throws
// Exception naming the asset when there is none of that name.
std::vector<std::uint8_t> CharacterAsset(const std::string& Name);
