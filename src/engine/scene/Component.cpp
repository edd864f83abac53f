/*
 * Runs a component's life hooks and ties what it starts to its object. SetEnabled leads to
 * Reconcile, which compares the wanted state with m_Created and m_Running and calls the hooks for
 * the difference. Start and After depend on the object's WhileActive, while Later, Repeat and the
 * frame subscriptions depend on WhileAlive. Hooks go through RunHook or RunFrameHook, which log a
 * std::exception instead of letting it out.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"

namespace engine {
namespace {

Routine WaitAndRun(float seconds, Action action)
{
    co_await Seconds(seconds);
    if (action)
        action();
}

// Keeps to its beat: a late call does not delay the next.
Routine RunRepeatedly(float delay, float interval, Action action)
{
    // With a delay of 1 and an interval of 2, a call at 1.1 is followed by one due at 3, not 3.1.
    // If that one comes only at 7, the next due time of 5 is raised to 7, so missed beats make one
    // call, not several.
    for (double due = World::Time() + delay;; due = std::max(due + interval, World::Time())) {
        co_await Seconds(static_cast<float>(due - World::Time()));
        Log::Catching("a repeating call", action);
    }
}

} // namespace

void Component::SetEnabled(bool enabled)
{
    m_Enabled = enabled;
    if (m_Object)
        Reconcile();
}

Subscription Component::Start(Routine routine)
{
    if (!m_Object->IsActiveInHierarchy())
        return {};
    return std::move(routine).Run(m_Object->WhileActive());
}

Subscription Component::After(float seconds, Action action)
{
    return Start(WaitAndRun(seconds, std::move(action)));
}

Subscription Component::EveryFrame(Action action)
{
    return Listen(World::On(Phase::Update), std::move(action));
}

Subscription Component::EveryFixedStep(Action action)
{
    return Listen(World::On(Phase::FixedStep), std::move(action));
}

Subscription Component::EveryLateFrame(Action action)
{
    return Listen(World::On(Phase::LateUpdate), std::move(action));
}

Subscription Component::Later(float seconds, Action action)
{
    return WaitAndRun(seconds, std::move(action)).Run(m_Object->WhileAlive());
}

Subscription Component::Repeat(float delay, float interval, Action action)
{
    return RunRepeatedly(delay, interval, std::move(action)).Run(m_Object->WhileAlive());
}

void Component::Reconcile()
{
    // The flag is set before the hook runs, so a hook that leads back here does not cause a second
    // OnCreate, and one that throws is not tried again.
    if (m_Object->IsActiveInHierarchy() && !std::exchange(m_Created, true))
        RunHook([this] { OnCreate(); });

    // Worked out after OnCreate, which may itself have changed the switch or the object's
    // activity.
    const bool running = m_Enabled && m_Object->IsActiveInHierarchy();
    if (std::exchange(m_Running, running) == running)
        return;
    if (running) {
        World::Enlist(*this);
        RunHook([this] { OnEnable(); });
    } else {
        RunHook([this] { OnDisable(); });
    }
}

void Component::NotifyDestroy()
{
    if (std::exchange(m_Created, false))
        RunHook([this] { OnDestroy(); });
}

void Component::RunFrameHook(int hook)
{
    try {
        switch (hook) {
        case kFixedStepHook: OnFixedStep(); break;
        case kUpdateHook: OnUpdate(); break;
        default: OnLateUpdate(); break;
        }
    } catch (const std::exception& error) {
        Log::Caught(m_Object->Path(), error.what());
    }
}

void Component::RunHook(const Action& hook)
{
    try {
        hook();
    } catch (const std::exception& error) {
        Log::Caught(m_Object->Path(), error.what());
    }
}

} // namespace engine
