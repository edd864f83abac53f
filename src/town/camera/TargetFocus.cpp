/*
 * Eases its object toward a stored target in late updates, and shares its lock with
 * CameraController through GameMgr's m_CameraLocked flag.
 */
#include "town/camera/TargetFocus.h"

#include "engine/input/TouchCamera.h"
#include "engine/scene/Fields.h"
#include "town/GameMgr.h"

namespace Pelcro {
namespace {

constexpr float kArrivalDistance = 0.1f;

} // namespace

REGISTER_COMPONENT(TargetFocus);

void TargetFocus::Describe(Fields& fields)
{
    BIND(fields, m_Smothing);
}

void TargetFocus::Focus(Target target, bool locked, Action mAction)
{
    m_CurrentTarget = *target;
    FocusAction = std::move(mAction);
    m_isOn = true;
    m_Locked = locked;
    GameMgr::Instance().m_CameraLocked = locked;
}

void TargetFocus::ClearFocus()
{
    FocusAction = nullptr;
    m_CurrentTarget = nullptr;
    m_isOn = false;
    GameMgr::Instance().m_CameraLocked = false;
}

bool TargetFocus::FocusDone() const
{
    // The goal is already clamped to the boundary, so a target beyond the edge can still count as
    // reached.
    return HasTarget() && Distance(Object().WorldPosition(), Goal()) <= kArrivalDistance;
}

void TargetFocus::OnLateUpdate()
{
    if (!HasTarget() || !m_isOn)
        return;
    if (m_Locked || !FocusDone())
        return UpdatePosition(World::DeltaTime());

    // Emptying the field first makes the action run once.
    if (const Action arrived = std::exchange(FocusAction, nullptr))
        arrived();
    ClearFocus();
    m_Locked = true;
}

void TargetFocus::UpdatePosition(float deltaTime)
{
    // At a smoothing of 5, a frame of 0.02 seconds covers a tenth of the remaining way; the clamp
    // keeps a long frame from overshooting.
    Object().SetWorldPosition(Mix(Object().WorldPosition(), Goal(), Clamp01(deltaTime * m_Smothing)));
}

Vec2 TargetFocus::Goal() const
{
    return Get<TouchCamera>()->Clamp(m_CurrentTarget->WorldPosition());
}

} // namespace Pelcro
