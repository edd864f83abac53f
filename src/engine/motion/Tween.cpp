/*
 * Keeps all running tweens in one list and moves them on once in each Tweens phase. StartTween
 * appends a state and hands out a Tween that shares it; Advance works out the loop and fraction,
 * Show writes the value, and Finish writes the last one and runs the callbacks. Killing just sets
 * `ended`, and states leave the list only in the sweep at the end of AdvanceAll. That lets
 * callbacks start, kill or complete tweens while the list is being walked.
 */
#include "engine/motion/Tween.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace engine {

struct detail::TweenState : Link {
    Ref<SceneObject> target;
    float seconds = 0;
    std::function<TweenWriter()> begin;
    TweenWriter write;

    Ease ease = Ease::OutQuad;
    float overshoot = kDefaultOvershoot;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    std::vector<Action> callbacks;
    // The tween this one waits for, set by Next and let go once the wait is over.
    std::shared_ptr<TweenState> earlier;

    double elapsed = 0;
    bool paused = false;
    bool completed = false;
    int64_t completedInFrame = 0;

    // A follower is over as soon as the tween that it waits for is killed.
    bool IsOver() const { return ended || !target || (earlier && earlier->IsOver() && !earlier->completed); }
};

namespace {

using detail::TweenState;
using StatePtr = std::shared_ptr<TweenState>;

// In the order they were started. Never destroyed, like the objects they move.
std::vector<StatePtr>& Running()
{
    static auto& running = *new std::vector<StatePtr>;
    return running;
}

// Loops count from 0, and in a yoyo the odd ones run backwards: loop 1 at 0.25 shows 0.75. The
// turn comes before the easing, so the way back retraces the way there.
void Show(TweenState& tween, int64_t loop, float fraction)
{
    if (tween.loopType == LoopType::Yoyo && loop % 2 == 1)
        fraction = 1 - fraction;
    // The writer is made at the first showing, after any delay or wait. If it throws, the tween
    // ends without being completed, so its callbacks do not run and its followers are over too.
    try {
        if (!tween.write)
            tween.write = tween.begin();
        tween.write(Eased(tween.ease, fraction, tween.overshoot));
    } catch (const std::exception& error) {
        Log::Caught("a tween", error.what());
        tween.ended = true;
    }
}

void Finish(TweenState& tween)
{
    // The whole chain before it is finished first, oldest first, so that this one reads its start
    // value from where they ended.
    if (tween.earlier && !tween.earlier->IsOver())
        Finish(*tween.earlier);
    // Ended but not completed: the check below returns before the callbacks, and followers count
    // as killed.
    if (tween.loops == Tween::kForever)
        tween.ended = true;
    if (tween.IsOver())
        return;
    // The last loop decides where it ends: a yoyo of two loops finishes on loop 1 and so back at
    // its start.
    Show(tween, tween.loops - 1, 1);
    if (tween.IsOver())
        return;
    // Set before the callbacks run, so one that completes this tween again finds it over.
    tween.ended = tween.completed = true;
    tween.completedInFrame = World::Frame();
    for (const Action& callback : std::exchange(tween.callbacks, {}))
        Log::Catching("the end of a tween", callback);
}

void Advance(TweenState& tween)
{
    if (tween.IsOver() || tween.paused)
        return;
    // A follower starts from the frame in which the tween before it ended, whichever of them comes first in the list.
    if (tween.earlier) {
        if (!tween.earlier->completed || tween.earlier->completedInFrame == World::Frame())
            return;
        tween.earlier = nullptr;
    }
    tween.elapsed += World::DeltaTime();
    const double time = tween.elapsed - tween.delay + World::kTimeTolerance;
    if (time < 0)
        return;
    // A length of zero must finish here, even for an endless tween, since the next step divides by
    // it. Three loops of 0.5 seconds end at 1.5.
    if (tween.seconds <= 0 || (tween.loops != Tween::kForever && time >= double(tween.seconds) * tween.loops))
        return Finish(tween);
    // The whole part is the loop, the rest the way through it: 0.8 seconds into loops of 0.5 gives
    // 1.6, so loop 1 at 0.6.
    const double turns = time / tween.seconds;
    Show(tween, static_cast<int64_t>(turns), static_cast<float>(turns - std::floor(turns)));
}

// Lets go of what the callbacks hold, which may be the tween's own handle.
bool Retire(const StatePtr& tween)
{
    // A count of one means that only the list still holds it, so no handle is left to resume it.
    const bool forgotten = tween->paused && tween.use_count() == 1;
    if (!tween->IsOver() && !forgotten)
        return false;
    tween->ended = true;
    tween->begin = nullptr;
    tween->write = nullptr;
    tween->callbacks.clear();
    tween->earlier = nullptr;
    return true;
}

void AdvanceAll()
{
    std::vector<StatePtr>& running = Running();
    // Callbacks may append to the list and move its storage, hence the index. With the count fixed
    // beforehand, tweens started now first move in the next frame.
    for (size_t i = 0, count = running.size(); i < count; ++i)
        Advance(*running[i]);
    std::erase_if(running, Retire);
}

} // namespace

Tween detail::StartTween(SceneObject& target, float seconds, std::function<TweenWriter()> begin)
{
    [[maybe_unused]] static const Subscription kDriver = World::On(Phase::Tweens).Subscribe(AdvanceAll);
    const auto state = std::make_shared<TweenState>();
    state->target = target;
    state->seconds = seconds;
    state->begin = std::move(begin);
    Running().push_back(state);
    return Tween(state);
}

Tween Tween::Ease(engine::Ease ease, float overshoot) const
{
    if (m_State) {
        m_State->ease = ease;
        m_State->overshoot = overshoot;
    }
    return *this;
}

Tween Tween::Delay(float seconds) const
{
    if (m_State)
        m_State->delay = seconds;
    return *this;
}

Tween Tween::Loops(int count, LoopType type) const
{
    if (m_State) {
        // Any negative count means forever, and 0 is raised to 1.
        m_State->loops = count < 0 ? kForever : std::max(count, 1);
        m_State->loopType = type;
    }
    return *this;
}

Tween Tween::Then(Action action) const
{
    // An action given to a tween that is already over is dropped, not run at once.
    if (IsActive() && action)
        m_State->callbacks.push_back(std::move(action));
    return *this;
}

Tween Tween::Next(Tween next) const
{
    // If this tween is over already, `next` is not held back. Answering `next` makes
    // a.Next(b).Next(c) a chain in which c waits for b.
    if (IsActive() && next.IsActive())
        next.m_State->earlier = m_State;
    return next;
}

Tween Tween::OwnedBy(Target owner) const
{
    return AddTo(owner->WhileAlive());
}

Tween Tween::AddTo(Subscriptions& bag) const
{
    bag.Add(Subscription(m_State));
    return *this;
}

void Tween::Pause() const
{
    if (m_State)
        m_State->paused = true;
}

void Tween::Play() const
{
    if (m_State)
        m_State->paused = false;
}

void Tween::Kill() const
{
    if (m_State)
        m_State->ended = true;
}

void Tween::Complete() const
{
    // The copy keeps the tween alive should a callback reassign this handle.
    if (IsActive())
        Finish(*StatePtr(m_State));
}

bool Tween::IsActive() const
{
    return m_State && !m_State->IsOver();
}

void KillTweens(Target target)
{
    for (const StatePtr& tween : Running())
        tween->ended |= tween->target.Get() == &*target;
}

void CompleteTweens(Target target)
{
    const std::vector<StatePtr>& running = Running();
    // A callback may start tweens on the same target; they lie beyond the fixed count and are not
    // completed.
    for (size_t i = 0, count = running.size(); i < count; ++i)
        if (running[i]->target.Get() == &*target)
            Tween(running[i]).Complete();
}

void KillTweensWithin(Target root)
{
    for (const StatePtr& tween : Running())
        tween->ended |= tween->target && tween->target->IsWithin(*root);
}

} // namespace engine
