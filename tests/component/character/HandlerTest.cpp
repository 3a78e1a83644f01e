// The character window's handlers on a real player heard through a fake
// real-time sink: choosing a sound, the start and stop rules driven by keys,
// a failed open shown once by the application, the control-mode commands
// and Exit. Keys and clicks go through Qt's event delivery, as on screen.
#include "character/Zelvanowindow1.h"
#include "platform/qt/TMediaPlayer.h"
#include "platform/qt/TMenuItem.h"
#include "platform/qt/TOpenDialog.h"
#include "platform/qt/VirtualKeys.h"
#include "region/Region.h"
#include "tests/component/character/CharacterTestSupport.h"
#include "tests/support/SoundFiles.h"
#include "tests/support/EventLoop.h"

#include <QCoreApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <vector>
#include "tests/support/NamedRows.h"
#include "tests/support/QtEvents.h"
#include <QTest>

namespace {

// Players made while it lives play in real time into a fake sink.
struct FakeSoundOutput {
    // The default output is set by a static call, so it applies to players made later, not to one
    // object. The destructor sets the device output rather than whatever was set before, so two of
    // these must not be nested.
    FakeSoundOutput() { TMediaPlayer::SetDefaultOutput(SoundOutput::FakeRealTime()); }
    ~FakeSoundOutput() { TMediaPlayer::SetDefaultOutput(SoundOutput::Device()); }
};

class CharacterHandlers : public testing::Test {
public:
    // The members are already built when this body runs, so the application exists and the fake
    // sink is in place before the form is created.
    CharacterHandlers()
    {
        // The longest wait on a position is for paused + 200, with paused a little over 400 ms.
        // The sounds have to last well beyond that, or one ending by itself would look like a stop
        // made by a handler.
        WriteSound(Tone, SoundFormat::Wav, 3.0);
        WriteSound(Other, SoundFormat::Wav, 3.0);
        Test.App().CreateForm(Form1);
        Form = Form1;
        // Shown without its OnShow, so each test opens the dialog itself.
        Form->Widget()->show();
    }
    // This body runs before the members are destroyed, so the global no longer points at this
    // test's form while Test is being torn down.
    ~CharacterHandlers() override { Form1 = nullptr; }

    TMediaPlayer& Player() const { return *Form->MediaPlayer1; }
    bool Playing() const { return Player().Mode() == TMPModes::mpPlaying; }
    std::int64_t Position() const { return Player().PositionMs(); }

    // The answer is arranged first because N1Click runs the dialog and does not return until it is
    // closed. The handler is called directly, so anything it throws reaches the calling test
    // instead of the event loop.
    void Choose(const std::filesystem::path& Path)
    {
        AcceptNextDialog(Path.string());
        Form->N1Click(Form);
    }

    // AutoRepeat marks the event as one the keyboard sends while a key is held down; the first
    // press of a key leaves it false.
    void KeyDown(int Key, bool AutoRepeat = false) { SendKey(*Form->Widget(), QEvent::KeyPress, Key, {}, AutoRepeat); }
    void KeyUp(int Key) { SendKey(*Form->Widget(), QEvent::KeyRelease, Key); }

    // A left click on a pixel of the figure the window shows.
    void ClickFigure()
    {
        const HRGN shape = Form->WindowRgn();
        // Takes the middle rectangle of the region's list. The centre of the whole window could
        // fall in a gap of the shape, while the centre of one of its rectangles lies inside it:
        // edges 10 and 21 give 15.
        const RgnRect r = RegionRect(shape, RegionRectCount(shape) / 2);
        QTest::mouseClick(Form->Widget(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
    }

    // Declaration order matters. Output comes before Test so that players find the fake sink, and
    // Folder comes before the paths built from it. Destruction runs backwards: the application
    // goes first, then the folder, then the device output is set again.
    FakeSoundOutput Output;
    TempFolder Folder;
    std::filesystem::path Tone = Folder / "tone.wav";
    std::filesystem::path Other = Folder / "other.wav";
    TestApplication Test;
    TForm1* Form = nullptr;
};

// One way a user can reach the dialog. The function gets the fixture as well as the form because
// the click on the figure needs the fixture's helper.
struct ChooseRoute {
    const char* Name;
    std::function<void(CharacterHandlers&, TForm1&)> Choose;
};
// GoogleTest finds this overload through the parameter's namespace and uses it to print the row in
// messages; without it the row would be dumped as raw bytes.
void PrintTo(const ChooseRoute& Case, std::ostream* Out)
{
    *Out << Case.Name;
}

// WithParamInterface adds the parameter alone. TestWithParam would bring in a second testing::Test
// next to the one CharacterHandlers already has.
class ChoosingASound : public CharacterHandlers, public testing::WithParamInterface<ChooseRoute> {};

TEST_P(ChoosingASound, OpensTheFileStoppedAtItsStart)
{
    AcceptNextDialog(Tone.string());
    GetParam().Choose(*this, *Form);

    EXPECT_EQ(Player().FileName(), Tone.string());
    EXPECT_EQ(Form->OpenDialog1->FileName(), Tone.string());
    // Choosing opens the device but does not play: the sound waits at 0 for a key.
    EXPECT_TRUE(Player().DeviceOpen());
    EXPECT_EQ(Player().Mode(), TMPModes::mpStopped);
    EXPECT_EQ(Position(), 0);
    EXPECT_TRUE(Test.Boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Routes, ChoosingASound,
    testing::Values(ChooseRoute {"FormShow", [](CharacterHandlers&, TForm1& form) { form.OnShow(&form); }},
                    ChooseRoute {"MenuCommand", [](CharacterHandlers&, TForm1& form) { form.N1->Click(); }},
                    ChooseRoute {"ClickOnTheFigure", [](CharacterHandlers& test, TForm1&) { test.ClickFigure(); }}),
    TRowName());

enum class Before { NoSound, Stopped, Playing };

struct CancelCase {
    const char* Name;
    Before State;
};
void PrintTo(const CancelCase& Case, std::ostream* Out)
{
    *Out << Case.Name;
}

class CancellingTheDialog : public CharacterHandlers, public testing::WithParamInterface<CancelCase> {};

// Runs the same cancelled dialog from three starting states and checks that file name, device and
// playing state match what that state had before.
TEST_P(CancellingTheDialog, LeavesTheSoundAsItWas)
{
    const Before state = GetParam().State;
    if (state != Before::NoSound)
        Choose(Tone);
    if (state == Before::Playing) {
        KeyDown(Qt::Key_Left);
        // Moves the position well away from 0, so that a restart caused by the dialog would show
        // up as a value below the one noted next.
        ASSERT_TRUE(WaitUntil([&] { return Position() >= 200; }));
    }
    const std::int64_t before = Position();

    CancelNextDialog();
    Form->N1Click(Form);

    EXPECT_EQ(Player().FileName(), state == Before::NoSound ? "" : Tone.string());
    EXPECT_EQ(Player().DeviceOpen(), state != Before::NoSound);
    EXPECT_EQ(Playing(), state == Before::Playing);
    // A stopped sound must keep its exact position, while a playing one may move on between the
    // two readings, so that case checks a lower bound.
    if (state == Before::Stopped) {
        EXPECT_EQ(Position(), before);
    } else if (state == Before::Playing) {
        EXPECT_GE(Position(), before); // went on, not back to the start
    }
}

INSTANTIATE_TEST_SUITE_P(States, CancellingTheDialog,
                         testing::Values(CancelCase {"NoSound", Before::NoSound},
                                         CancelCase {"Stopped", Before::Stopped},
                                         CancelCase {"Playing", Before::Playing}),
                         TRowName());

TEST_F(CharacterHandlers, NewChoiceWhilePlayingSilencesTheOldSound)
{
    Choose(Tone);
    KeyDown(Qt::Key_Left);
    // With at least 300 ms played, the 0 expected after the new choice can come from a reset and
    // not from a sound that had hardly begun.
    ASSERT_TRUE(WaitUntil([&] { return Position() >= 300; }));

    Choose(Other);
    EXPECT_EQ(Player().FileName(), Other.string());
    EXPECT_FALSE(Playing());
    EXPECT_EQ(Position(), 0);

    // The key is still held: its next repeat starts the new sound from the start.
    KeyDown(Qt::Key_Left, true);
    EXPECT_TRUE(Playing());
    // The old sound had passed 300 ms, so a position below 200 shows that the new one did not take
    // over the old place.
    EXPECT_LT(Position(), 200);
}

TEST_F(CharacterHandlers, KeyUpPausesAndTheNextKeyDownResumesWhereItStopped)
{
    Choose(Tone);
    KeyDown(Qt::Key_Left);
    EXPECT_TRUE(Playing());
    EXPECT_FALSE(Form->Walk().FStopped);
    ASSERT_TRUE(WaitUntil([&] { return Position() >= 400; }));

    KeyUp(Qt::Key_Left);
    EXPECT_FALSE(Playing());
    EXPECT_TRUE(Form->Walk().FStopped);
    const std::int64_t paused = Position();
    // Long enough to tell a pause from slow progress: a sound still playing would gain about 300
    // ms here, far outside the tolerance of 20.
    RunEventsFor(300);
    EXPECT_NEAR(double(Position()), double(paused), 20.0);

    KeyDown(Qt::Key_Left);
    EXPECT_TRUE(Playing());
    const std::int64_t resumed = Position();
    // With a pause at 400 the resumed position must lie from 380 up to, but not including, 550. A
    // start from the beginning falls below that range and a sound that had run on unheard lands
    // above it.
    EXPECT_GE(resumed, paused - 20);
    EXPECT_LT(resumed, paused + 150);
    EXPECT_TRUE(WaitUntil([&] { return Position() >= paused + 200; }));
}

TEST_F(CharacterHandlers, RepeatedKeyDownsDoNotRestartAPlayingSound)
{
    Choose(Tone);
    KeyDown(Qt::Key_Right);
    ASSERT_TRUE(WaitUntil([&] { return Position() >= 300; }));
    const std::int64_t before = Position();
    for (int i = 0; i < 5; ++i)
        KeyDown(Qt::Key_Right, true);
    EXPECT_TRUE(Playing());
    // A restart would put the position back near 0, below the 300 ms already reached.
    EXPECT_GE(Position(), before);
}

TEST_F(CharacterHandlers, AStepStartsFromWhereTheWindowWasMovedTo)
{
    // As a window manager's move arrives: the window is moved, not the form.
    // The offscreen platform may add frame margins: the client corner counts.
    Form->Widget()->move(500, 400);
    const QPoint moved = Form->Widget()->geometry().topLeft();
    // The move reaches the form through Qt events, so the event loop has to run before the form's
    // Left and Top agree with the widget.
    ASSERT_TRUE(WaitUntil([&] { return Form->Left() == moved.x() && Form->Top() == moved.y(); }, 2000))
        << "the form still thinks it is at " << Form->Left() << ", " << Form->Top();
    KeyDown(Qt::Key_Right);
    // One tick is run by hand, so exactly one step is measured: a client corner at 500, 400 must
    // end at 508, 400. A step from a stale position would jump back to where the form was before
    // the move.
    Form->Timer1Timer(Form);
    EXPECT_EQ(Form->Left(), moved.x() + 8);
    EXPECT_EQ(Form->Top(), moved.y());
    EXPECT_EQ(Form->Widget()->geometry().topLeft(), moved + QPoint(8, 0));
}

// A file that cannot be opened as a sound. Bytes is a std::string, so its length is stored and the
// contents may be any bytes.
struct BadSound {
    const char* Name;
    const char* FileName;
    std::string Bytes;
};
void PrintTo(const BadSound& Case, std::ostream* Out)
{
    *Out << Case.Name;
}

class FailedOpen : public CharacterHandlers, public testing::WithParamInterface<BadSound> {};

// Follows one failure through the later start attempts: the loop reports it once, and neither keys
// nor timer ticks may report it again.
TEST_P(FailedOpen, IsShownOnceAndLaterStartsStaySilent)
{
    const std::filesystem::path bad = Folder / GetParam().FileName;
    std::ofstream(bad, std::ios::binary) << GetParam().Bytes;
    Choose(Tone);
    KeyDown(Qt::Key_Left);
    // A good sound has to be playing first, or the later check that the device is closed would
    // prove nothing about the earlier sound.
    ASSERT_TRUE(Playing());

    // Chosen from the event loop, so the error escapes the handler into the loop.
    AcceptNextDialog(bad.string());
    QTimer::singleShot(0, [this] { Form->N1->Click(); });
    ASSERT_TRUE(WaitUntil([&] { return !Test.Boxes.empty(); }, 8000));
    ASSERT_EQ(Test.Boxes.size(), 1u);
    EXPECT_EQ(Test.Boxes[0].Caption, "Zelvano-Player");
    EXPECT_NE(Test.Boxes[0].Message.find(bad.string()), std::string::npos) << Test.Boxes[0].Message;
    // The player keeps the name of the file that failed, though no device is open for it.
    EXPECT_EQ(Player().FileName(), bad.string());
    EXPECT_FALSE(Player().DeviceOpen()); // the earlier sound was closed first

    // The first press is a fresh one and the next four are repeats, so both kinds of key event
    // meet the failed sound.
    for (int i = 0; i < 5; ++i)
        KeyDown(Qt::Key_Left, i > 0);
    std::uint16_t left = VK_LEFT;
    // Calling the handler directly bypasses Qt's event delivery, so an exception would surface
    // here and not be turned into a box.
    EXPECT_NO_THROW(Form->FormKeyDown(Form, left, {}));
    KeyUp(Qt::Key_Left);

    // Mouse control with the pointer far away: every tick steps and applies the start rule.
    QCursor::setPos(900, 700);
    Form->N6->Click();
    const int leftBefore = Form->Left();
    EXPECT_NO_THROW(Form->Timer1Timer(Form));
    // After the tick made by hand, the form's own timer gets time to fire, so its ticks run
    // through the event loop too.
    RunEventsFor(450);
    EXPECT_GT(Form->Left(), leftBefore);
    // Still the one box from the failed choice, after the key presses and the ticks.
    EXPECT_EQ(Test.Boxes.size(), 1u);
    EXPECT_FALSE(Playing());
}

INSTANTIATE_TEST_SUITE_P(Files, FailedOpen,
                         testing::Values(BadSound {"Garbage", "noise.mp3", std::string(4096, '\x5a')},
                                         BadSound {"Empty", "empty.wav", ""}),
                         TRowName());

// Commands holds component names that are clicked in order. KeyboardChecked is the expected mark
// on N2; the mark on N6 is checked as its opposite, which is how the test demands exactly one.
struct ModeCase {
    const char* Name;
    std::vector<const char*> Commands;
    bool KeyboardChecked;
    bool Stopped;
};
void PrintTo(const ModeCase& Case, std::ostream* Out)
{
    *Out << Case.Name;
}

class ControlModeCommands : public CharacterHandlers, public testing::WithParamInterface<ModeCase> {};

TEST_P(ControlModeCommands, KeepExactlyOneCheckMark)
{
    KeyDown(Qt::Key_Up); // a walk in progress
    // The walk has to be under way first, so that a stopped walk at the end is the work of a
    // command.
    ASSERT_FALSE(Form->Walk().FStopped);
    // The names are looked up at run time, and each must belong to a TMenuItem of the form, as the
    // result of the cast is used at once.
    for (const char* command : GetParam().Commands)
        dynamic_cast<TMenuItem*>(Form->FindComponent(command))->Click();

    EXPECT_EQ(Form->N2->Checked(), GetParam().KeyboardChecked);
    EXPECT_EQ(Form->N6->Checked(), !GetParam().KeyboardChecked);
    EXPECT_EQ(Form->Walk().FStopped, GetParam().Stopped);
}

INSTANTIATE_TEST_SUITE_P(Sequences, ControlModeCommands,
                         testing::Values(ModeCase {"KeyboardHaltsTheWalk", {"N2"}, true, true},
                                         ModeCase {"Mouse", {"N6"}, false, false},
                                         ModeCase {"MouseTwice", {"N6", "N6"}, false, false},
                                         ModeCase {"MouseThenKeyboard", {"N6", "N2"}, true, true},
                                         ModeCase {"KeyboardThenMouse", {"N2", "N6"}, false, false}),
                         TRowName());

TEST_F(CharacterHandlers, KeyboardControlHaltsTheWalkButLeavesTheSoundPlaying)
{
    Choose(Tone);
    KeyDown(Qt::Key_Down);
    ASSERT_TRUE(Playing());

    // The command ends the walk but not the sound; the key is still down, and its release is what
    // pauses the player.
    Form->N2->Click();
    EXPECT_TRUE(Form->Walk().FStopped);
    EXPECT_TRUE(Playing());
    KeyUp(Qt::Key_Down);
    EXPECT_FALSE(Playing());
}

TEST_F(CharacterHandlers, ExitClosesTheWindowAndEndsTheLoop)
{
    // The constructor has already shown the window. Hiding it makes Run show it again, so Showing
    // in the timer below tells what Run did.
    Form->Widget()->hide();
    CancelNextDialog(); // the start dialog of Run's OnShow
    bool shownBeforeExit = false;
    QTimer::singleShot(400, [this, &shownBeforeExit] {
        shownBeforeExit = Form->Showing();
        Form->Exit1->Click();
    });
    QTimer::singleShot(5000, [] { Application->Terminate(); }); // should Exit not end it
    QElapsedTimer clock;
    clock.start();

    Test.App().Run();
    EXPECT_TRUE(shownBeforeExit);
    EXPECT_FALSE(Form->Showing());
    // Exit is clicked at about 400 ms and the fallback fires at 5000, so a loop that the fallback
    // had to end fails this limit.
    EXPECT_LT(clock.elapsed(), 4000) << "the loop went on after Exit";
}

} // namespace
