#pragma once

#include "engine/motion/Tween.h"
#include "engine/ui/Pointer.h"
#include "foundation/Singleton.h"

namespace engine {
class Camera;
}

namespace Pelcro {

// Hands out the game scene's two cameras.
class CameraMgr : public Singleton<CameraMgr> {
public:
    Ref<Camera> MainCamera;

    Ref<Camera> UICamera() const { return uiCamera; }
    SceneObject& UICameraTrans() const;

    // Moves the world camera as near to a point as the town's boundary allows, in place of any move under way.
    Tween GlideTo(Vec2 point, float seconds) const;

    void Describe(Fields& fields) override;

private:
    Ref<Camera> uiCamera;
};

// Starts the world camera at the station's end of the town, and holds it still while a focus has locked it.
class CameraController : public Component {
    void OnStart() override;
};

// Takes the drags on its object, so that they reach nothing behind it.
class EarthViewController : public Component, public DragHandler {};

// Marks an object that must face the camera, as everything flat does by itself.
class LookAtCamera : public Component {};

} // namespace Pelcro
