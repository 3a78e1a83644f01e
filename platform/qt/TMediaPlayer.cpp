/*
 * Exposes a SoundPlayer as a component whose settings can be loaded from a stored description. The
 * property setters only store values; sound is touched by Open, Play, Stop and Close, which pass
 * straight to the player. A player is bound at construction to the shared default output, so that
 * output must be replaced before the component is created.
 */
#include "platform/qt/TMediaPlayer.h"

#include "platform/base/TClassInfo.h"

namespace {

SoundOutput& DefaultOutput()
{
    // Made on first use, and returned by reference so that SetDefaultOutput can assign a new
    // output in its place.
    static SoundOutput output = SoundOutput::Device();
    return output;
}

const TIdentMap& ButtonIdents()
{
    static const TIdentMap idents {
        {"btPlay", btPlay}, {"btPause", btPause}, {"btStop", btStop},     {"btNext", btNext},   {"btPrev", btPrev},
        {"btStep", btStep}, {"btBack", btBack},   {"btRecord", btRecord}, {"btEject", btEject},
    };
    return idents;
}

const TIdentMap& DeviceTypeIdents()
{
    static const TIdentMap idents {
        {"dtAutoSelect", dtAutoSelect},
        {"dtAVIVideo", dtAVIVideo},
        {"dtCDAudio", dtCDAudio},
        {"dtDAT", dtDAT},
        {"dtDigitalVideo", dtDigitalVideo},
        {"dtMMMovie", dtMMMovie},
        {"dtOther", dtOther},
        {"dtOverlay", dtOverlay},
        {"dtScanner", dtScanner},
        {"dtSequencer", dtSequencer},
        {"dtVCR", dtVCR},
        {"dtVideodisc", dtVideodisc},
        {"dtWaveAudio", dtWaveAudio},
    };
    return idents;
}

} // namespace

TMediaPlayer::TMediaPlayer(TComponent* AOwner)
    : TComponent(AOwner), FPlayer(std::make_unique<SoundPlayer>(DefaultOutput()))
{}

TMediaPlayer::~TMediaPlayer()
{
    Close();
}

const TClassInfo& TMediaPlayer::StaticClassInfo()
{
    using P = TMediaPlayer;
    // The defaults match the field initialisers in the class, such as -1 for TabOrder; the four
    // layout values are declared with NoDefault.
    static const TClassInfo info(
        "TMediaPlayer", &TComponent::StaticClassInfo(),
        {
            IntegerProperty<P>("Left", &P::Left, &P::SetLeft, NoDefault),
            IntegerProperty<P>("Top", &P::Top, &P::SetTop, NoDefault),
            IntegerProperty<P>("Width", &P::Width, &P::SetWidth, NoDefault),
            IntegerProperty<P>("Height", &P::Height, &P::SetHeight, NoDefault),
            SetProperty<P>("ColoredButtons", ButtonIdents(), &P::ColoredButtons, &P::SetColoredButtons, AllButtons),
            SetProperty<P>("VisibleButtons", ButtonIdents(), &P::VisibleButtons, &P::SetVisibleButtons, AllButtons),
            BooleanProperty<P>("AutoEnable", &P::AutoEnable, &P::SetAutoEnable, true),
            BooleanProperty<P>("AutoOpen", &P::AutoOpen, &P::SetAutoOpen, false),
            BooleanProperty<P>("AutoRewind", &P::AutoRewind, &P::SetAutoRewind, true),
            EnumProperty<P>("DeviceType", DeviceTypeIdents(), &P::DeviceType, &P::SetDeviceType, dtAutoSelect),
            StringProperty<P>("FileName", &P::FileName, &P::SetFileName, ""),
            BooleanProperty<P>("Visible", &P::Visible, &P::SetVisible, true),
            IntegerProperty<P>("TabOrder", &P::TabOrder, &P::SetTabOrder, -1),
        });
    return info;
}

const TClassInfo& TMediaPlayer::ClassInfo() const
{
    return StaticClassInfo();
}

void TMediaPlayer::SetDefaultOutput(SoundOutput Output)
{
    // If no player exists yet, this call first creates the device output and then replaces it.
    DefaultOutput() = std::move(Output);
}

void TMediaPlayer::Open()
{
    FPlayer->Open(FFileName);
}

void TMediaPlayer::Close()
{
    FPlayer->Close();
}

TMPModes TMediaPlayer::Mode()
{
    return FPlayer->Mode();
}

void TMediaPlayer::Play()
{
    FPlayer->Play();
}

void TMediaPlayer::Stop()
{
    FPlayer->Stop();
}

void TMediaPlayer::Loaded()
{
    TComponent::Loaded();
    // Opening waits until loading ends, so the order in which AutoOpen and FileName were stored
    // does not matter. AutoOpen with an empty name opens nothing, and neither does a form being
    // designed. An exception from Open() leaves through Loaded().
    if (FAutoOpen && !FFileName.empty() && !ComponentState().Contains(csDesigning))
        Open();
}
