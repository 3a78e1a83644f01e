#pragma once
// Audio CD tracks as Windows shows them: one small TrackNN.cda file per track.
// The file holds no sound; playing it means playing that track of the disc.
#include <optional>
#include <string>

// Whether the path ends in .cda, in any case.
bool IsCdTrackPath(const std::string& path);

// The track number, from the file's RIFF CDDA header when it can be read,
// else from the digits that end the file name (Track07.cda, トラック7.cda).
std::optional<int> CdTrackNumber(const std::string& path);
