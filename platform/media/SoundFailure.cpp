/*
 * Sorts GStreamer errors into SoundFailure kinds and gives the Japanese sentence for each kind.
 * ClassifySoundError picks the code table by the error's domain, because a code number has meaning
 * only within its domain. IsOutputFailure then separates the output's failures, which SoundPlayer
 * retries, from the file's own. Nothing here keeps state.
 */
#include "platform/media/SoundFailure.h"

namespace {

// The flag matters only for the output's codes: GST_RESOURCE_ERROR_BUSY gives NoOutputDevice while
// opening (false) and DeviceLost once the sound was open (true).
SoundFailure resourceFailure(int code, bool whilePlaying)
{
    switch (code) {
    case GST_RESOURCE_ERROR_NOT_FOUND: return SoundFailure::NotFound;
    case GST_RESOURCE_ERROR_OPEN_READ:
    case GST_RESOURCE_ERROR_READ:
    case GST_RESOURCE_ERROR_OPEN_READ_WRITE:
    case GST_RESOURCE_ERROR_SEEK:
    case GST_RESOURCE_ERROR_NOT_AUTHORIZED: return SoundFailure::Unreadable;
    // The one resource the player writes to is the sound output.
    case GST_RESOURCE_ERROR_OPEN_WRITE:
    case GST_RESOURCE_ERROR_WRITE:
    case GST_RESOURCE_ERROR_BUSY:
    case GST_RESOURCE_ERROR_SETTINGS:
    case GST_RESOURCE_ERROR_CLOSE:
    case GST_RESOURCE_ERROR_SYNC:
    case GST_RESOURCE_ERROR_FAILED: return whilePlaying ? SoundFailure::DeviceLost : SoundFailure::NoOutputDevice;
    default: return SoundFailure::Other;
    }
}

SoundFailure streamFailure(int code)
{
    switch (code) {
    case GST_STREAM_ERROR_CODEC_NOT_FOUND:
    case GST_STREAM_ERROR_NOT_IMPLEMENTED: return SoundFailure::NoDecoder;
    case GST_STREAM_ERROR_TYPE_NOT_FOUND:
    case GST_STREAM_ERROR_WRONG_TYPE:
    case GST_STREAM_ERROR_DECODE:
    case GST_STREAM_ERROR_DEMUX:
    case GST_STREAM_ERROR_FORMAT:
    case GST_STREAM_ERROR_DECRYPT:
    case GST_STREAM_ERROR_FAILED: return SoundFailure::Damaged;
    default: return SoundFailure::Other;
    }
}

} // namespace

bool IsOutputFailure(SoundFailure kind)
{
    return kind == SoundFailure::NoOutputDevice || kind == SoundFailure::DeviceLost;
}

// Never yields NoSound: errorKind in SoundPlayer.cpp settles that from the pipeline's stream
// counts before calling this.
SoundFailure ClassifySoundError(GQuark domain, int code, bool whilePlaying)
{
    if (domain == GST_RESOURCE_ERROR)
        return resourceFailure(code, whilePlaying);
    if (domain == GST_STREAM_ERROR)
        return streamFailure(code);
    // A missing plugin is the one core error with a kind of its own; other core codes end as
    // Other.
    if (domain == GST_CORE_ERROR && code == GST_CORE_ERROR_MISSING_PLUGIN)
        return SoundFailure::NoDecoder;
    return SoundFailure::Other;
}

const char* SoundFailureText(SoundFailure kind)
{
    switch (kind) {
    case SoundFailure::NotFound: return "ファイルが見つかりません。";
    case SoundFailure::Unreadable: return "ファイルを読み込めません。";
    case SoundFailure::NoDecoder: return "この種類のサウンドを再生する部品がありません。";
    case SoundFailure::Damaged: return "サウンドのデータが壊れているか、サウンドファイルではありません。";
    case SoundFailure::NoSound: return "このファイルには音が入っていません。";
    case SoundFailure::NoOutputDevice: return "音を出す装置が使えません。";
    case SoundFailure::DeviceLost: return "音を出す装置が使えなくなりました。";
    // Leaves the switch for the general sentence below, so the result is never null.
    case SoundFailure::Other: break;
    }
    return "サウンドを再生できません。";
}
