/*
 * Flies its object along an arc between two points that are fixed when PlayEffect is called. Reset
 * works out the launch speed, OnFixedStep moves the object, and Land hides it, runs the action and
 * then destroys or relaunches it.
 */
#include "foundation/effects/ParabolaEffect.h"

#include "engine/core/Log.h"
#include "engine/scene/Fields.h"

namespace Pelcro {
namespace {

constexpr float kLandingDistance = 0.1f;

} // namespace

REGISTER_COMPONENT(ParabolaEffect);

void ParabolaEffect::Describe(Fields& fields)
{
    BIND(fields, ShotSpeed, g);
}

void ParabolaEffect::PlayEffect(Target startPos, Vec2 offset, Target endPos, bool loop, Action action)
{
    isStoped = false;
    Loop = loop;
    finishedAction = std::move(action);
    pointA = startPos->WorldPosition() + offset;
    pointB = endPos->WorldPosition();
    Reset();
}

void ParabolaEffect::Reset()
{
    SetActive(true);
    dTime = 0;
    time = Distance(pointA, pointB) / ShotSpeed;
    Object().SetWorldPosition(pointA);
    // Half of g's effect is taken off up front so the arc ends at pointB. For 4 units across at
    // ShotSpeed 2 with g at -10, time is 2 and speed (2, 10). Equal points would divide by zero,
    // so they get no speed.
    speed = time > 0 ? (pointB - pointA) / time - Vec2(0, g * time / 2) : Vec2(0);
    isPlaying = true;
}

void ParabolaEffect::OnFixedStep()
{
    if (!isPlaying)
        return;
    dTime += World::kFixedStep;
    const Vec2 position = Object().WorldPosition() + (speed + Vec2(0, g * dTime)) * World::kFixedStep;
    Object().SetWorldPosition(position);
    // The time limit ends a flight whose steps miss the landing distance.
    if (Distance(position, pointB) <= kLandingDistance || dTime >= time)
        Land();
}

void ParabolaEffect::Land()
{
    isPlaying = false;
    SetActive(false);
    if (finishedAction)
        Log::Catching("the end of a flight", Action(finishedAction));
    if (!Loop)
        Object().Destroy();
    else if (!isStoped)
        Reset();
}

} // namespace Pelcro
