/*
 * Maps the world to the screen around the camera's object, and remembers the last main camera
 * enabled.
 */
#include "engine/render/Camera.h"

#include "engine/scene/Fields.h"

namespace engine {
namespace {

Ref<Camera> mainCamera;

} // namespace

REGISTER_COMPONENT(Camera);

Ref<Camera> Camera::Main()
{
    return mainCamera && mainCamera->IsRunning() ? mainCamera : nullptr;
}

Affine Camera::View() const
{
    // With a screen 1000 high and a half height of 5, one world unit covers 100 on screen.
    const float scale = kScreenSize.y / 2 / m_HalfHeight;
    return Affine::From(kScreenSize / 2.0f - Object().WorldPosition() * scale, 0, Vec2(scale));
}

void Camera::Describe(Fields& fields)
{
    fields.Bind("halfHeight", m_HalfHeight);
    fields.Bind("background", m_Background);
    fields.Bind("main", m_IsMain);
}

void Camera::OnEnable()
{
    if (m_IsMain)
        mainCamera = this;
}

} // namespace engine
