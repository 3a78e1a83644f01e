#pragma once
// Every file the designer's tool writes: whole or not at all. The bytes go to
// a temporary file made exclusively, under an unpredictable name, in the
// target's folder, which is then renamed over the target; on any failure the
// target is as it was and the temporary is gone. A symbolic link planted
// where the target or a temporary would be is never written through.
#include <cstdint>
#include <string>
#include <vector>

class QImage;

void WriteFileAtomically(const std::string& Path, const std::vector<std::uint8_t>& Bytes);
// The picture as a PNG file, written as above.
void SavePngAtomically(const QImage& Image, const std::string& Path);
