/*
 * Collects steps in a temporary and plays them back as one coroutine. The builder calls work on
 * the same object, and the conversion to Routine moves its steps out into Run.
 */
#include "engine/scene/Chain.h"

#include "engine/scene/World.h"

namespace engine {

Chain&& Chain::Delay(float seconds) &&
{
    m_Steps.push_back({.seconds = seconds, .waits = true});
    return std::move(*this);
}

Chain&& Chain::Until(std::function<bool()> condition) &&
{
    m_Steps.push_back({.condition = std::move(condition), .waits = true});
    return std::move(*this);
}

Chain&& Chain::Do(Action action) &&
{
    m_Steps.push_back({.action = std::move(action)});
    return std::move(*this);
}

Chain&& Chain::Repeat(int times) &&
{
    m_Times = times;
    return std::move(*this);
}

Chain::operator Routine() &&
{
    return Run(std::move(m_Steps), m_Times);
}

// Takes the steps by value, so that the coroutine still owns them when the Chain is gone.
Routine Chain::Run(std::vector<Step> steps, int times)
{
    for (int round = 0; times == kForever || round < times; ++round) {
        const int64_t firstFrame = World::Frame();
        for (const Step& step : steps) {
            if (step.waits)
                co_await Wait(step.seconds, false, step.condition);
            else if (step.action)
                step.action();
        }
        // Without this, an endless chain whose round did not wait would spin inside one frame.
        // Counted rounds may share a frame.
        if (times == kForever && World::Frame() == firstFrame)
            co_await NextFrame();
    }
}

} // namespace engine
