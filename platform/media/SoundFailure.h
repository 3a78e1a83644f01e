#pragma once
// What went wrong with a sound, told to the user in our own words: the sound
// system's own texts are English and written for developers, so they go to
// standard error only.
#include <gst/gst.h>

enum class SoundFailure { NotFound, Unreadable, NoDecoder, Damaged, NoSound, NoOutputDevice, DeviceLost, Other };

// A failure of the sound output, not of the file: the same file may play
// once an output is there again.
bool IsOutputFailure(SoundFailure kind);

// The kind of a GStreamer error. whilePlaying tells an output that went away
// from one that could not be had at all.
SoundFailure ClassifySoundError(GQuark domain, int code, bool whilePlaying);
// The user's text for a kind, a sentence.
const char* SoundFailureText(SoundFailure kind);
