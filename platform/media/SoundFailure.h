#pragma once
// What went wrong with a sound, told to the user in our own words: the sound
// system's own texts are English and written for developers, so they go to
// standard error only.
#include <gst/gst.h>

enum class SoundFailure { NotFound, Unreadable, NoDecoder, Damaged, NoOutputDevice, DeviceLost, Other };

// The kind of a GStreamer error. whilePlaying tells an output that went away
// from one that could not be had at all.
SoundFailure ClassifySoundError(GQuark domain, int code, bool whilePlaying);
// The user's text for a kind, a sentence.
const char* SoundFailureText(SoundFailure kind);
