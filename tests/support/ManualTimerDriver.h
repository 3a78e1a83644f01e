#pragma once
// A timer driver whose ticks a test fires by hand: install it for the test's
// lifetime, then Tick() delivers one tick to every running source.
#include "platform/base/TimerDriver.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

class ManualTimerDriver : public TimerDriver {
public:
    ManualTimerDriver() { SetTimerDriver(this); }
    ~ManualTimerDriver() override { SetTimerDriver(nullptr); }
    ManualTimerDriver(const ManualTimerDriver&) = delete;
    ManualTimerDriver& operator=(const ManualTimerDriver&) = delete;

    std::unique_ptr<TickSource> MakeTickSource(std::function<void()> OnTick) override
    {
        auto state = std::make_shared<State>();
        state->OnTick = std::move(OnTick);
        state->LastInterval = &FLastInterval;
        FStates.push_back(state);
        return std::make_unique<Source>(state);
    }

    // One tick for each source running now; a handler may stop or destroy sources.
    void Tick()
    {
        std::vector<std::shared_ptr<State>> running;
        for (const auto& state : FStates)
            if (state->Running && state->Alive)
                running.push_back(state);
        for (const auto& state : running)
            if (state->Running && state->Alive)
                state->OnTick();
    }
    int RunningCount() const
    {
        return static_cast<int>(
            std::count_if(FStates.begin(), FStates.end(), [](const auto& s) { return s->Running && s->Alive; }));
    }
    // The interval of the last source started, 0 when none ran.
    std::uint32_t LastInterval() const { return FLastInterval; }

private:
    struct State {
        std::function<void()> OnTick;
        bool Running = false;
        bool Alive = true;
        std::uint32_t* LastInterval = nullptr;
    };
    class Source : public TickSource {
    public:
        explicit Source(std::shared_ptr<State> S) : FState(std::move(S)) {}
        ~Source() override { FState->Alive = false; }
        void Start(std::uint32_t Interval) override
        {
            FState->Running = true;
            if (FState->LastInterval != nullptr)
                *FState->LastInterval = Interval;
        }
        void Stop() override { FState->Running = false; }
        bool Running() const override { return FState->Running; }

    private:
        std::shared_ptr<State> FState;
    };

    std::vector<std::shared_ptr<State>> FStates;
    std::uint32_t FLastInterval = 0;
};
