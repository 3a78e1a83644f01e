#pragma once
// The media player component: the stored face of SoundPlayer. In the
// original it is a (here always hidden) button bar; its button and layout
// properties are kept for stored descriptions and have no effect.
#include "platform/base/TComponent.h"
#include "platform/base/TSet.h"
#include "platform/media/SoundPlayer.h"

#include <memory>
#include <string>

enum TMPBtnType { btPlay, btPause, btStop, btNext, btPrev, btStep, btBack, btRecord, btEject };
using TButtonSet = TSet<TMPBtnType>;
inline constexpr TButtonSet AllButtons {btPlay, btPause, btStop, btNext, btPrev, btStep, btBack, btRecord, btEject};

// Only dtAutoSelect is acted on: the player picks the decoder from the file.
enum TMPDeviceTypes {
    dtAutoSelect,
    dtAVIVideo,
    dtCDAudio,
    dtDAT,
    dtDigitalVideo,
    dtMMMovie,
    dtOther,
    dtOverlay,
    dtScanner,
    dtSequencer,
    dtVCR,
    dtVideodisc,
    dtWaveAudio
};

class TMediaPlayer : public TComponent {
public:
    explicit TMediaPlayer(TComponent* AOwner);
    // Closes the device.
    ~TMediaPlayer() override;

    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override;

    // Where the sound of players created from now on goes: the device by
    // default; tests choose SoundOutput::FakeRealTime().
    static void SetDefaultOutput(SoundOutput Output);

    int Left() const { return FLeft; }
    void SetLeft(int Value) { FLeft = Value; }
    int Top() const { return FTop; }
    void SetTop(int Value) { FTop = Value; }
    int Width() const { return FWidth; }
    void SetWidth(int Value) { FWidth = Value; }
    int Height() const { return FHeight; }
    void SetHeight(int Value) { FHeight = Value; }
    TButtonSet ColoredButtons() const { return FColoredButtons; }
    void SetColoredButtons(TButtonSet Value) { FColoredButtons = Value; }
    TButtonSet VisibleButtons() const { return FVisibleButtons; }
    void SetVisibleButtons(TButtonSet Value) { FVisibleButtons = Value; }
    bool AutoEnable() const { return FAutoEnable; }
    void SetAutoEnable(bool Value) { FAutoEnable = Value; }
    // Opens FileName when loading ends.
    bool AutoOpen() const { return FAutoOpen; }
    void SetAutoOpen(bool Value) { FAutoOpen = Value; }
    // The player always rewinds a sound played to its end; kept as stored.
    bool AutoRewind() const { return FAutoRewind; }
    void SetAutoRewind(bool Value) { FAutoRewind = Value; }
    TMPDeviceTypes DeviceType() const { return FDeviceType; }
    void SetDeviceType(TMPDeviceTypes Value) { FDeviceType = Value; }
    bool Visible() const { return FVisible; }
    void SetVisible(bool Value) { FVisible = Value; }
    int TabOrder() const { return FTabOrder; }
    void SetTabOrder(int Value) { FTabOrder = Value; }

    // The file the next Open() opens; setting it opens nothing.
    const std::string& FileName() const { return FFileName; }
    void SetFileName(const std::string& Value) { FFileName = Value; }

    // Closes the open device, then opens FileName stopped at its start. On
    // failure throws the player's Exception; FileName stays, no device is open.
    void Open();
    void Close();
    // mpPlaying while the sound plays, mpStopped while open, mpNotReady with no device.
    TMPModes Mode();
    // Play from the position (from the start after the end), Stop keeping it.
    // Both throw Exception with no device open.
    void Play();
    void Stop();

    bool DeviceOpen() const { return FPlayer->IsOpen(); }
    // Position in the sound in milliseconds; -1 when unknown or with no device.
    std::int64_t PositionMs() const { return FPlayer->PositionMs(); }
    // The last Open() failed (or the sound failed while playing): no device until the next Open().
    bool FailedOpen() const { return FPlayer->FailedOpen(); }
    // An error the sound reported while playing, which closed the device; once, empty if none.
    std::string TakePlaybackError() { return FPlayer->TakePlaybackError(); }
    // After the sound output failed, opens FileName again once an output is
    // there (quietly, at most once a second); true when a device is open.
    bool RetryOpen() { return FPlayer->RetryOpen(); }

    void Loaded() override;

private:
    std::unique_ptr<SoundPlayer> FPlayer;
    std::string FFileName;
    int FLeft = 0;
    int FTop = 0;
    int FWidth = 253;
    int FHeight = 30;
    TButtonSet FColoredButtons = AllButtons;
    TButtonSet FVisibleButtons = AllButtons;
    bool FAutoEnable = true;
    bool FAutoOpen = false;
    bool FAutoRewind = true;
    TMPDeviceTypes FDeviceType = dtAutoSelect;
    bool FVisible = true;
    int FTabOrder = -1;
};
