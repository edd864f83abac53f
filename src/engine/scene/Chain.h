#pragma once

#include "engine/scene/Routine.h"

namespace engine {

// A routine put together from steps, for sequences too small to deserve a function:
//
//     Start(Chain().Delay(0.3f).Do([this] { ShowBubble(); }).Delay(1).Do([this] { HideBubble(); }));
class [[nodiscard]] Chain {
public:
    Chain&& Delay(float seconds) &&;
    Chain&& Until(std::function<bool()> condition) &&;
    Chain&& Do(Action action) &&;

    // Runs all the steps so many times; for ever by default, at most once a frame.
    static constexpr int kForever = -1;
    Chain&& Repeat(int times = kForever) &&;

    operator Routine() &&;

private:
    struct Step {
        float seconds = 0;
        std::function<bool()> condition;
        Action action;
        bool waits = false;
    };

    static Routine Run(std::vector<Step> steps, int times);

    std::vector<Step> m_Steps;
    int m_Times = 1;
};

} // namespace engine
