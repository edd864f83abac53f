/*
 * Drives the game one frame at a time: the clock moves on, then starts, fixed steps, updates,
 * routines, late updates and destroys run in a set order. Components enter through Enlist, which
 * puts them in line for their start hook and, once started, in one list per frame hook. The lists
 * hold weak references, because a hook may destroy or disable objects that are still waiting their
 * turn.
 */
#include "engine/scene/World.h"

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"

#include <array>

namespace engine {
namespace {

struct State {
    double time = 0;
    double fixedTime = 0;
    float deltaTime = 0;
    int64_t frame = 0;
    bool focused = true;

    std::array<Signal<>, static_cast<size_t>(Phase::Count)> phases;
    std::array<std::vector<Ref<Component>>, Component::kFrameHooks> hooked;
    std::vector<Ref<Component>> starting;
    std::vector<Ref<SceneObject>> doomed;
};

// Never destroyed, like the objects in it: nothing of the game runs once the program exits.
State& TheState()
{
    static auto& state = *new State;
    return state;
}

} // namespace

void World::Step(float seconds)
{
    State& state = TheState();
    seconds = std::min(seconds, kLongestFrame);
    ++state.frame;
    state.time += seconds;
    state.deltaTime = seconds;

    On(Phase::Input).Emit();
    RunStarts();

    // Fixed steps catch up with the clock, and the remainder carries over. Frames of a thirtieth
    // of a second therefore run 1, 2 and 2 steps, while the longest frame, from zero, runs 16.
    state.deltaTime = kFixedStep;
    while (HasReached(state.fixedTime + kFixedStep)) {
        state.fixedTime += kFixedStep;
        RunHooks(Component::kFixedStepHook);
        On(Phase::FixedStep).Emit();
    }
    state.deltaTime = seconds;

    RunHooks(Component::kUpdateHook);
    On(Phase::Update).Emit();
    On(Phase::Tweens).Emit();
    detail::ResumeRoutines(false);
    // What this frame created starts before it is first drawn.
    RunStarts();
    On(Phase::Animators).Emit();
    RunHooks(Component::kLateUpdateHook);
    On(Phase::LateUpdate).Emit();
    detail::ResumeRoutines(true);
    RunDestroys();
    // Comes after the frame's hooks and destroys, so a scene change does not pull objects from
    // under a running hook list.
    Scenes::AdvanceLoad();
    On(Phase::AfterDestroys).Emit();
}

void World::RunFor(float seconds)
{
    for (const double end = Time() + seconds; !HasReached(end);)
        Step();
}

float World::DeltaTime()
{
    return TheState().deltaTime;
}

double World::Time()
{
    return TheState().time;
}

int64_t World::Frame()
{
    return TheState().frame;
}

bool World::HasReached(double time)
{
    return TheState().time >= time - World::kTimeTolerance;
}

Signal<>& World::On(Phase phase)
{
    return TheState().phases.at(static_cast<size_t>(phase));
}

void World::SetFocus(bool focused)
{
    // Stored before the hooks run, so HasFocus already gives the new answer inside them. Repeating
    // the current state tells nobody.
    if (std::exchange(TheState().focused, focused) == focused)
        return;
    for (const Ref<Component>& component : Root().GetAllInChildren<Component>())
        if (component && component->IsRunning())
            component->RunHook([&] { component->OnFocus(focused); });
}

bool World::HasFocus()
{
    return TheState().focused;
}

SceneObject& World::Root()
{
    static SceneObject& root = *SceneObject::MakeRoot().release();
    return root;
}

SceneObject& World::Create(std::string name, Ref<SceneObject> parent)
{
    SceneObject& object = (parent ? *parent : Root()).AddInactiveChild(std::move(name));
    object.SetActive(true);
    return object;
}

void World::Enlist(Component& component)
{
    State& state = TheState();
    // A component re-enabled before its start may be queued twice; the m_Started flag makes the
    // second entry do nothing.
    if (!component.m_Started) {
        state.starting.emplace_back(component);
        return;
    }
    // m_Listed keeps a component that is switched off and on again from being listed, and so
    // called, twice.
    for (int hook = 0; hook < Component::kFrameHooks; ++hook)
        if (component.m_HasHook[hook] && !std::exchange(component.m_Listed[hook], true))
            state.hooked[hook].emplace_back(component);
}

void World::RunStarts()
{
    auto& starting = TheState().starting;
    // Goes by index and rereads the size, because OnStart may create components that join the list
    // and start in this same pass.
    for (size_t i = 0; i < starting.size(); ++i) {
        Component* component = starting[i].Get();
        // A component that is not running leaves the queue with m_Started still false, so a later
        // Enlist can queue it again.
        if (!component || !component->IsRunning() || std::exchange(component->m_Started, true))
            continue;
        // m_Started is already set here, so this call goes on to the hook lists.
        Enlist(*component);
        component->RunHook([&] { component->OnStart(); });
    }
    starting.clear();
}

void World::RunHooks(int hook)
{
    auto& hooked = TheState().hooked[hook];
    // The count is taken beforehand: components listed by a hook wait for the next run.
    for (size_t i = 0, count = hooked.size(); i < count; ++i)
        if (Component* component = hooked[i].Get(); component && component->IsRunning())
            component->RunFrameHook(hook);

    // Erasing waits until the hooks are done, since it shifts the indexes. Clearing m_Listed lets
    // Enlist add the component again.
    std::erase_if(hooked, [hook](const Ref<Component>& listed) {
        Component* component = listed.Get();
        if (component)
            component->m_Listed[hook] = component->IsRunning() && component->m_HasHook[hook];
        return !component || !component->m_Listed[hook];
    });
}

void World::DestroyAtFrameEnd(SceneObject& object)
{
    TheState().doomed.emplace_back(object);
}

void World::RunDestroys()
{
    auto& doomed = TheState().doomed;
    // Destroying may doom further objects; they are appended and go in this same pass. An object
    // doomed twice is already gone at its second entry.
    for (size_t i = 0; i < doomed.size(); ++i)
        if (SceneObject* object = doomed[i].Get())
            object->DestroyNow();
    doomed.clear();
}

} // namespace engine
