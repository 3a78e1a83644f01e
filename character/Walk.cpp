/*
 * Turns key events, timer ticks and a cursor position into window moves, walk frames and starts or
 * stops of the sound. The functions work on a WalkState the caller owns and reach the window,
 * keyboard and player only through the interfaces passed in. WalkKeyDown and WalkKeyUp set the
 * direction and FStopped, and KeyboardTick acts on them later; MouseTick picks directions from the
 * cursor and leaves FDirection alone. FollowTheHeldKey has to run before KeyboardTick, or a walk
 * whose key is already up takes one more step.
 */
#include "character/Walk.h"

#include "platform/controls/VirtualKeyCodes.h"

#include <utility>

namespace {

// The first frame of each direction's cycle, indexed by TWalkDirection.
constexpr int FirstFrame[] = {9, 13, 5, 1};

// Shows the frame, moves, and plays: one step of the mouse following.
void followStep(WalkState& state, TWalkDirection direction, WalkWindow& window, WalkSound& sound)
{
    window.ShowFrame(FrameFor(direction, state.FPhase));
    MoveOneStep(window, direction);
    ApplyStartRule(sound);
}

} // namespace

std::optional<TWalkDirection> SteeringDirection(std::uint16_t key)
{
    switch (key) {
    case VK_UP:
    case VK_NUMPAD8: return wdUp;
    case VK_DOWN:
    case VK_NUMPAD2: return wdDown;
    case VK_LEFT:
    case VK_NUMPAD4: return wdLeft;
    case VK_RIGHT:
    case VK_NUMPAD6: return wdRight;
    default: return std::nullopt;
    }
}

int FrameFor(TWalkDirection direction, int phase)
{
    // The phase must be 0..3 to stay within the direction's four frames: wdLeft at phase 2 gives 5
    // + 2 = 7.
    return FirstFrame[direction] + phase;
}

void AdvancePhase(WalkState& state)
{
    state.FPhase = (state.FPhase + 1) % 4;
}

void MoveOneStep(WalkWindow& window, TWalkDirection direction)
{
    switch (direction) {
    case wdUp: window.SetTop(window.Top() - StepPixels); break;
    case wdDown: window.SetTop(window.Top() + StepPixels); break;
    case wdLeft: window.SetLeft(window.Left() - StepPixels); break;
    case wdRight: window.SetLeft(window.Left() + StepPixels); break;
    }
}

void ApplyStartRule(WalkSound& sound)
{
    if (!sound.IsPlaying() && sound.HasSound())
        sound.Play();
}

void ApplyStopRule(WalkSound& sound)
{
    if (sound.IsPlaying())
        sound.Stop();
}

void WalkKeyDown(WalkState& state, std::uint16_t key, WalkSound& sound)
{
    const std::optional<TWalkDirection> direction = SteeringDirection(key);
    if (!direction)
        return;
    state.FDirection = *direction;
    state.FWalkKey = key;
    state.FStopped = false;
    ApplyStartRule(sound);
}

void WalkKeyUp(WalkState& state, std::uint16_t key, WalkSound& sound)
{
    const std::optional<TWalkDirection> direction = SteeringDirection(key);
    if (!direction)
        return;
    // Releasing a key of an earlier direction leaves the walk going: press Up, press Left, release
    // Up, and FDirection is still wdLeft. Directions are compared, not keys, so releasing keypad 8
    // also halts a walk begun with the up arrow.
    if (state.FDirection == *direction)
        state.FStopped = true;
    // Any steering key-up silences the sound, also one that leaves the walk going.
    ApplyStopRule(sound);
}

void KeyboardTick(WalkState& state, bool keyboardControl, WalkWindow& window)
{
    if (!keyboardControl || state.FStopped)
        return;
    AdvancePhase(state);
    window.ShowFrame(FrameFor(state.FDirection, state.FPhase));
    MoveOneStep(window, state.FDirection);
}

void FollowTheHeldKey(WalkState& state, bool keyboardControl, WalkKeyboard& keyboard, WalkSound& sound)
{
    // Both are taken every tick, walking or not: a release may have gone
    // elsewhere up to the moment the focus came back.
    const bool away = !keyboard.HasFocus();
    const bool wereAway = keyboard.TakeKeysWereAway();
    const bool wasAway = std::exchange(state.FKeysAway, away);
    if (!keyboardControl || state.FStopped || !SteeringDirection(state.FWalkKey))
        return;
    if (!away && !wasAway && !wereAway)
        return;
    // Unknown leaves the walk going. WalkKeyDown sets FWalkKey and FDirection together, so this
    // key-up matches the direction and halts the walk.
    if (keyboard.Key(state.FWalkKey) == KeyReport::Up)
        WalkKeyUp(state, state.FWalkKey, sound);
}

void MouseTick(WalkState& state, CursorPoint cursor, WalkWindow& window, WalkSound& sound)
{
    state.FMissCount = 0;
    if (state.FStopped)
        return;
    // The phase advances once a tick even when two steps follow: with the cursor below and to the
    // right, the down frame and then the right frame are shown at the same phase.
    AdvancePhase(state);
    // Each test reads the position again, so it sees the move an earlier test made.
    if (cursor.y < window.Top() + DeadBoxTop)
        followStep(state, wdUp, window, sound);
    else
        ++state.FMissCount;
    if (cursor.y > window.Top() + DeadBoxBottom)
        followStep(state, wdDown, window, sound);
    else
        ++state.FMissCount;
    if (cursor.x < window.Left() + DeadBoxLeft)
        followStep(state, wdLeft, window, sound);
    else
        ++state.FMissCount;
    if (cursor.x > window.Left() + DeadBoxRight)
        followStep(state, wdRight, window, sound);
    else
        ++state.FMissCount;
    if (state.FMissCount == 4)
        ApplyStopRule(sound);
}

CursorPoint CursorAtRest(const WalkWindow& window)
{
    // With the present bounds this is Left + 82, Top + 115, so all four tests in MouseTick miss.
    return {window.Left() + (DeadBoxLeft + DeadBoxRight) / 2, window.Top() + (DeadBoxTop + DeadBoxBottom) / 2};
}
