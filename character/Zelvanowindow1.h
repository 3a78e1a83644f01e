#pragma once
// The character window: a borderless, always-on-top window in the shape of
// the character's current frame. It walks where the keys or the mouse steer
// it and plays the chosen sound while it moves.
#include "character/Walk.h"
#include "platform/base/TReader.h"
#include "platform/qt/TForm.h"

#include <array>
#include <string>

class TMediaPlayer;
class TMenuItem;
class TOpenDialog;
class TPopupMenu;
class TRgn;
class TRgnList;
class TTimer;

class TForm1 : public TForm, private WalkState {
public:
    // Loads the built-in description and artwork.
    explicit TForm1(TComponent* Owner);
    // Loads the given description, its binary values through Resolver (for tools).
    TForm1(TComponent* Owner, const std::string& Description, const TBinaryResolver& Resolver);

    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override;

    // Published components, bound by name once the description is loaded.
    TRgnList* RgnList1 = nullptr;
    TRgn* Rgn1 = nullptr;
    TTimer* Timer1 = nullptr;
    TRgn* Rgn2 = nullptr;
    TRgn* Rgn3 = nullptr;
    TRgn* Rgn4 = nullptr;
    TRgn* Rgn5 = nullptr;
    TRgn* Rgn6 = nullptr;
    TRgn* Rgn7 = nullptr;
    TRgn* Rgn8 = nullptr;
    TRgn* Rgn9 = nullptr;
    TRgn* Rgn10 = nullptr;
    TRgn* Rgn11 = nullptr;
    TRgn* Rgn12 = nullptr;
    TMediaPlayer* MediaPlayer1 = nullptr;
    TOpenDialog* OpenDialog1 = nullptr;
    TPopupMenu* PopupMenu1 = nullptr;
    TMenuItem* N1 = nullptr;
    TMenuItem* N3 = nullptr;
    TMenuItem* N5 = nullptr;
    TMenuItem* Exit1 = nullptr;
    TMenuItem* N4 = nullptr;
    TRgn* Rgn13 = nullptr;
    TRgn* Rgn14 = nullptr;
    TRgn* Rgn15 = nullptr;
    TRgn* Rgn16 = nullptr;
    TMenuItem* N2 = nullptr;
    TMenuItem* N6 = nullptr;
    TMenuItem* N7 = nullptr;

    // Published handlers.
    void Timer1Timer(TObject* Sender);
    void FormKeyDown(TObject* Sender, std::uint16_t& Key, TShiftState Shift);
    void FormKeyUp(TObject* Sender, std::uint16_t& Key, TShiftState Shift);
    void FormShow(TObject* Sender);
    void Exit1Click(TObject* Sender);
    void N1Click(TObject* Sender);
    void N5Click(TObject* Sender);
    void N2Click(TObject* Sender);
    void N6Click(TObject* Sender);

    // The walk's state, for tests and tools.
    const WalkState& Walk() const { return *this; }
    // Frame 1..16 of the frame table.
    TRgn* Frame(int Number) const { return FFrames.at(std::size_t(Number - 1)); }

private:
    class Window;
    class Sound;
    class Keyboard;

    void BindComponents();
    void ShowFrame(int Number);
    void ChooseAndOpenSound();

    std::array<TRgn*, 16> FFrames {};
};

// The one character window (the application's main form).
extern TForm1* Form1;

// The host of the information page, fixed when the program is built.
std::string InformationHost();
