#pragma once
// The walk: steering keys, the walk cycle, mouse following and the sound
// rules, as plain code on plain state. The character window owns the state
// and supplies the window and the player through the two interfaces below.
#include <cstdint>
#include <optional>

enum TWalkDirection : std::uint8_t { wdUp = 0, wdDown = 1, wdLeft = 2, wdRight = 3 };

// The walk's state; the character window holds it as its own fields.
// FPhase is 0..3 and is advanced before a frame is chosen, so the first frame
// a tick shows is phase 1. FMissCount means something only inside a mouse tick.
// FWalkKey is the steering key whose press set FDirection last (0 before
// any); FKeysAway whether the last tick found key events going to another
// window.
struct WalkState {
    std::int32_t FPhase = 0;
    std::int32_t FMissCount = 0;
    TWalkDirection FDirection = wdUp;
    bool FStopped = true;
    std::uint16_t FWalkKey = 0;
    bool FKeysAway = false;
};

constexpr int StepPixels = 8;

// The dead box, relative to the window's top-left corner, bounds included:
// the 165 × 231 frame inset by 50 pixels on each side.
constexpr int DeadBoxLeft = 50, DeadBoxTop = 50, DeadBoxRight = 115, DeadBoxBottom = 181;

// What the walk asks of the window.
class WalkWindow {
public:
    virtual ~WalkWindow() = default;
    virtual int Left() const = 0;
    virtual int Top() const = 0;
    virtual void SetLeft(int value) = 0;
    virtual void SetTop(int value) = 0;
    // Shows frame 1..16: the window takes its outline and paints it.
    virtual void ShowFrame(int frame) = 0;
};

// What a key is doing now, as the window system tells.
enum class KeyReport : std::uint8_t { Down, Up, Unknown };

// What the walk asks of the keyboard.
class WalkKeyboard {
public:
    virtual ~WalkKeyboard() = default;
    // Key events come to the window.
    virtual bool HasFocus() = 0;
    // Whether key events went to another window for a moment since the last
    // call, too short a moment for a tick to find them away.
    virtual bool TakeKeysWereAway() = 0;
    // A steering key by its virtual-key code.
    virtual KeyReport Key(std::uint16_t key) = 0;
};

// What the sound rules ask of the player.
class WalkSound {
public:
    virtual ~WalkSound() = default;
    virtual bool IsPlaying() = 0;
    virtual bool HasSound() = 0; // a file has been chosen
    virtual void Play() = 0;
    virtual void Stop() = 0;
};

// The direction a steering key stands for; nothing for other keys.
// Arrows and keypad 8, 2, 4, 6 as virtual-key codes.
std::optional<TWalkDirection> SteeringDirection(std::uint16_t key);

// The frame (1..16) of the frame table for a direction and phase.
int FrameFor(TWalkDirection direction, int phase);

void AdvancePhase(WalkState& state);
void MoveOneStep(WalkWindow& window, TWalkDirection direction);

// If not playing and a sound is chosen: play.
void ApplyStartRule(WalkSound& sound);
// If playing: stop.
void ApplyStopRule(WalkSound& sound);

void WalkKeyDown(WalkState& state, std::uint16_t key, WalkSound& sound);
void WalkKeyUp(WalkState& state, std::uint16_t key, WalkSound& sound);

// The keyboard-control part of a tick; does nothing unless keyboard control is chosen.
void KeyboardTick(WalkState& state, bool keyboardControl, WalkWindow& window);

// A walk by keys follows the key the user really holds. While the window
// has not the keyboard focus, the key's release goes to another window (a
// box, a dialog, a menu, the desktop when a window manager dies): so each
// tick then, and once when the focus has come back, asks whether the walk's
// key is still down, and when it is up the walk halts as its key-up would
// have halted it, stop rule and all. While the window keeps the focus the
// release comes to it, and nothing is asked. Runs before the
// keyboard-control part of a tick.
void FollowTheHeldKey(WalkState& state, bool keyboardControl, WalkKeyboard& keyboard, WalkSound& sound);

struct CursorPoint {
    int x, y;
};
// The mouse-control part of a tick with the cursor already read.
void MouseTick(WalkState& state, CursorPoint cursor, WalkWindow& window, WalkSound& sound);

// A cursor the following takes for caught up: the middle of the dead box.
// It stands for a pointer on another screen than the window's, whose
// coordinates say nothing about this screen: the character stands where it
// is and its sound stops, as when it has caught up, and it follows again
// once the pointer is back.
CursorPoint CursorAtRest(const WalkWindow& window);
