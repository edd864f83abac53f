/*
 * Hands out the scene's cameras, glides the main one within the town's boundary, and ties
 * TouchCamera to the lock flag that TargetFocus sets.
 */
#include "town/camera/CameraMgr.h"

#include "engine/input/TouchCamera.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "town/GameMgr.h"

namespace Pelcro {
namespace {

// Below every town: the first boundary brings the camera up to its lower edge.
constexpr Vec2 kStartPosition{0, -26};

} // namespace

REGISTER_COMPONENT(CameraMgr);
REGISTER_COMPONENT(CameraController);
REGISTER_COMPONENT(EarthViewController);
REGISTER_COMPONENT(LookAtCamera);

void CameraMgr::Describe(Fields& fields)
{
    BIND(fields, MainCamera, uiCamera);
}

SceneObject& CameraMgr::UICameraTrans() const
{
    return UICamera()->Object();
}

Tween CameraMgr::GlideTo(Vec2 point, float seconds) const
{
    // A move still running would go on writing the position against the new one.
    KillTweens(MainCamera);
    return TweenMove(MainCamera, MainCamera->Get<TouchCamera>()->Clamp(point), seconds);
}

void CameraController::OnStart()
{
    Object().SetPosition(kStartPosition);
    // Passing a condition instead of a value lets later changes of the flag count.
    Get<TouchCamera>()->LockWhile([] { return GameMgr::Instance().m_CameraLocked; });
}

} // namespace Pelcro
