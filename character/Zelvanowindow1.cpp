#include "character/Zelvanowindow1.h"

#include "character/CharacterResources.h"
#include "character/InformationPage.h"
#include "platform/base/TClassInfo.h"
#include "platform/base/TReader.h"
#include "platform/controls/SystemInput.h"
#include "platform/qt/Desktop.h"
#include "platform/qt/TMediaPlayer.h"
#include "platform/qt/TMenuItem.h"
#include "platform/qt/TOpenDialog.h"
#include "platform/qt/TPopupMenu.h"
#include "platform/qt/TTimer.h"
#include "region/Region.h"

TForm1* Form1 = nullptr;

#ifndef ZELVANO_INFO_HOST
#define ZELVANO_INFO_HOST "info.example.com"
#endif

std::string InformationHost()
{
    return ZELVANO_INFO_HOST;
}

// The window as the walk sees it. Left and Top are where the window really
// is, so a step starts from a place the user or a window manager moved it to.
class TForm1::Window : public WalkWindow {
public:
    explicit Window(TForm1& form) : FForm(form) {}
    int Left() const override { return FForm.Left(); }
    int Top() const override { return FForm.Top(); }
    void SetLeft(int value) override { FForm.SetLeft(value); }
    void SetTop(int value) override { FForm.SetTop(value); }
    void ShowFrame(int frame) override { FForm.ShowFrame(frame); }

private:
    TForm1& FForm;
};

// The player as the sound rules see it. After a failed open the file name
// stays but no device is open: that failure was reported once when it
// happened, so start attempts then do nothing instead of failing each tick,
// except that a file which failed for want of a sound output is opened
// again, quietly, so that its sound comes back when the output does.
class TForm1::Sound : public WalkSound {
public:
    explicit Sound(TMediaPlayer& player) : FPlayer(player) {}
    bool IsPlaying() override { return FPlayer.Mode() == TMPModes::mpPlaying; }
    bool HasSound() override { return !FPlayer.FileName().empty() && FPlayer.RetryOpen(); }
    void Play() override { FPlayer.Play(); }
    void Stop() override { FPlayer.Stop(); }

private:
    TMediaPlayer& FPlayer;
};

// The keyboard as the walk sees it: the window's focus, and the keys as the
// window system has them now.
class TForm1::Keyboard : public WalkKeyboard {
public:
    explicit Keyboard(TForm1& form) : FForm(form) {}
    bool HasFocus() override { return FForm.HasKeyboardFocus(); }
    bool TakeKeysWereAway() override { return FForm.TakeKeyboardWasAway(); }
    KeyReport Key(std::uint16_t key) override
    {
        const std::optional<bool> down = FForm.KeyDownNow(key);
        return !down ? KeyReport::Unknown : *down ? KeyReport::Down : KeyReport::Up;
    }

private:
    TForm1& FForm;
};

TForm1::TForm1(TComponent* Owner) : TForm1(Owner, CharacterDescription(), CharacterAsset)
{}

TForm1::TForm1(TComponent* Owner, const std::string& Description, const TBinaryResolver& Resolver) : TForm(Owner)
{
    RegisterRegionClasses();
    RegisterPlatformClasses();
    ReadComponentTree(Description, *this, Resolver);
    BindComponents();
    RgnList1->Add(Rgn1);
    RgnList1->SetWndRgn();
    FStopped = true;
}

const TClassInfo& TForm1::StaticClassInfo()
{
    static const TClassInfo info("TForm1", &TForm::StaticClassInfo(), {},
                                 {
                                     Handler<TForm1>("Timer1Timer", &TForm1::Timer1Timer),
                                     Handler<TForm1>("FormKeyDown", &TForm1::FormKeyDown),
                                     Handler<TForm1>("FormKeyUp", &TForm1::FormKeyUp),
                                     Handler<TForm1>("FormShow", &TForm1::FormShow),
                                     Handler<TForm1>("Exit1Click", &TForm1::Exit1Click),
                                     Handler<TForm1>("N1Click", &TForm1::N1Click),
                                     Handler<TForm1>("N5Click", &TForm1::N5Click),
                                     Handler<TForm1>("N2Click", &TForm1::N2Click),
                                     Handler<TForm1>("N6Click", &TForm1::N6Click),
                                 });
    return info;
}

const TClassInfo& TForm1::ClassInfo() const
{
    return StaticClassInfo();
}

namespace {

template <class T>
void bindComponent(TComponent& root, T*& field, const std::string& name)
{
    field = dynamic_cast<T*>(root.FindComponent(name));
    if (field == nullptr)
        throw Exception(root.Name() + " に " + name + " がありません");
}

} // namespace

void TForm1::BindComponents()
{
    bindComponent(*this, RgnList1, "RgnList1");
    bindComponent(*this, Timer1, "Timer1");
    bindComponent(*this, MediaPlayer1, "MediaPlayer1");
    bindComponent(*this, OpenDialog1, "OpenDialog1");
    bindComponent(*this, PopupMenu1, "PopupMenu1");
    for (auto [item, name] : {std::pair {&N1, "N1"},
                              {&N2, "N2"},
                              {&N3, "N3"},
                              {&N4, "N4"},
                              {&N5, "N5"},
                              {&N6, "N6"},
                              {&N7, "N7"},
                              {&Exit1, "Exit1"}})
        bindComponent(*this, *item, name);
    TRgn** frames[] = {&Rgn1, &Rgn2,  &Rgn3,  &Rgn4,  &Rgn5,  &Rgn6,  &Rgn7,  &Rgn8,
                       &Rgn9, &Rgn10, &Rgn11, &Rgn12, &Rgn13, &Rgn14, &Rgn15, &Rgn16};
    for (int i = 0; i < 16; ++i) {
        bindComponent(*this, *frames[i], "Rgn" + std::to_string(i + 1));
        FFrames[std::size_t(i)] = *frames[i];
    }
}

void TForm1::ShowFrame(int Number)
{
    RgnList1->Add(Frame(Number));
    RgnList1->SetWndRgn();
}

void TForm1::Timer1Timer(TObject*)
{
    // A held steering key repeats here, once a tick, where the window system
    // sends no repeats: each is a fresh key-down, as the handlers expect.
    RepeatHeldKey();
    // Only the tick's last frame and position can ever be seen.
    const TWindowUpdateBatch batch(*this);
    Window window(*this);
    Sound sound(*MediaPlayer1);
    Keyboard keyboard(*this);
    FollowTheHeldKey(*this, N2->Checked(), keyboard, sound);
    KeyboardTick(*this, N2->Checked(), window);
    if (N6->Checked()) {
        // The global pointer position needs no capture here, so none is taken.
        const std::optional<TPoint> cursor = CursorOnOwnScreen();
        MouseTick(*this, cursor ? CursorPoint {cursor->X, cursor->Y} : CursorAtRest(window), window, sound);
    }
    // A sound that fails while playing closes its device; it is told once.
    const std::string failure = MediaPlayer1->TakePlaybackError();
    if (!failure.empty())
        throw Exception(failure);
}

void TForm1::FormKeyDown(TObject*, std::uint16_t& Key, TShiftState)
{
    Sound sound(*MediaPlayer1);
    WalkKeyDown(*this, Key, sound);
}

void TForm1::FormKeyUp(TObject*, std::uint16_t& Key, TShiftState)
{
    Sound sound(*MediaPlayer1);
    WalkKeyUp(*this, Key, sound);
}

void TForm1::ChooseAndOpenSound()
{
    if (!OpenDialog1->Execute())
        return;
    MediaPlayer1->SetFileName(OpenDialog1->FileName());
    MediaPlayer1->Open();
}

void TForm1::FormShow(TObject*)
{
    ChooseAndOpenSound();
}

void TForm1::N1Click(TObject*)
{
    ChooseAndOpenSound();
}

void TForm1::N2Click(TObject*)
{
    N2->SetChecked(true);
    N6->SetChecked(false);
    FStopped = true;
}

void TForm1::N6Click(TObject*)
{
    N6->SetChecked(true);
    N2->SetChecked(false);
    FStopped = false;
}

void TForm1::N5Click(TObject*)
{
    const std::string url = InformationPageUrl(InformationHost(), ApplicationFilePath());
    // The walk goes on while the browser starts; only a failure is told.
    OpenUrlInBrowser(url, [url] {
        throw Exception("インフォメーションページ「" + url + "」を開けません: ウェブブラウザを起動できませんでした");
    });
}

void TForm1::Exit1Click(TObject*)
{
    Form1->Close();
}
