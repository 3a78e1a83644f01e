#pragma once
// Watching the character by its own clock. The walk moves the window once a
// tick of the program's timer, so the moves it makes are the program's tick,
// which a loaded machine slows down together with everything the tests look
// for; waits and quiet periods are counted in those ticks, not in seconds.
#include "tests/e2e/support/PlayerSession.h"

#include <chrono>
#include <functional>
#include <string>
#include <vector>

using SampleCondition = std::function<bool(const std::vector<WindowSample>&)>;

// The timer's interval, for a tick that no move has shown yet.
inline constexpr std::chrono::milliseconds kNominalTick {100};

// Samples the window until Done holds for the samples so far or the time
// is up; the first sample is taken at once.
std::vector<WindowSample> SampleUntil(XSession& Session, Window Target, const SampleCondition& Done,
                                      std::chrono::milliseconds Timeout);

// Moves seen: samples whose place differs from the one before.
int MovesIn(const std::vector<WindowSample>& Samples);
// When the place first and last changed; the first sample's time when it never did.
std::chrono::steady_clock::time_point FirstMove(const std::vector<WindowSample>& Samples);
std::chrono::steady_clock::time_point LastMove(const std::vector<WindowSample>& Samples);

// The program's tick as the samples show it: the median time between two
// moves; the nominal tick when they show fewer than three moves.
std::chrono::milliseconds TickOf(const std::vector<WindowSample>& Samples);

// Samples until place and frames have stayed the same for QuietTicks ticks,
// so that a step already under way has come and gone; the samples end with
// the resting one.
std::vector<WindowSample> SampleUntilResting(XSession& Session, Window Target, std::chrono::milliseconds Tick,
                                             std::chrono::milliseconds Timeout, int QuietTicks = 3);

// The window after Ticks more ticks, or at its first change from now when
// that comes sooner. Nothing the program shows marks a tick in which the
// window stands still, so a check that it does not move keeps this quiet
// period, counted in the program's ticks.
WindowSample AfterQuietTicks(XSession& Session, Window Target, std::chrono::milliseconds Tick, int Ticks = 6);

// Holds the key until the window has made Moves moves (or the time is up),
// sampling all the while; the key is released before this returns.
std::vector<WindowSample> HoldForMoves(PlayerSession& Player, XSession& Session, const std::string& Key, int Moves,
                                       std::chrono::milliseconds Timeout = std::chrono::seconds(15));
