#pragma once
// Bounded waits for tests without an event loop: poll a condition until it
// holds or the time is up.
#include <chrono>
#include <thread>

// Polls Done every Poll until it is true or Timeout passes; returns Done().
template <class Predicate>
bool WaitFor(Predicate Done, std::chrono::milliseconds Timeout,
             std::chrono::milliseconds Poll = std::chrono::milliseconds(10))
{
    const auto deadline = std::chrono::steady_clock::now() + Timeout;
    while (!Done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return Done();
        std::this_thread::sleep_for(Poll);
    }
    return true;
}
