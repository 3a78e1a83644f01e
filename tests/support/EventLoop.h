#pragma once
// Bounded waits for the tests: run Qt's event loop until a condition holds.
#include <QCoreApplication>
#include <QElapsedTimer>

#include <functional>

// Processes events until Condition() is true or LimitMs passes; returns Condition().
inline bool WaitUntil(const std::function<bool()>& Condition, int LimitMs = 5000)
{
    QElapsedTimer clock;
    clock.start();
    while (!Condition() && clock.elapsed() < LimitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return Condition();
}

// Processes events for about Ms, for checks that something does not happen.
inline void RunEventsFor(int Ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < Ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}
