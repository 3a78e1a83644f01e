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
struct WalkState {
    std::int32_t FPhase = 0;
    std::int32_t FMissCount = 0;
    TWalkDirection FDirection = wdUp;
    bool FStopped = true;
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

struct CursorPoint {
    int x, y;
};
// The mouse-control part of a tick with the cursor already read.
void MouseTick(WalkState& state, CursorPoint cursor, WalkWindow& window, WalkSound& sound);
