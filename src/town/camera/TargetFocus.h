#pragma once

#include "foundation/Singleton.h"

namespace Pelcro {

// Glides the world camera onto an object.
class TargetFocus : public PropertySingleton<TargetFocus> {
public:
    // A locked focus follows its target, and keeps the player from moving the camera, until it is cleared.
    // An unlocked one ends on arriving, and then runs the action.
    void Focus(Target target, bool locked, Action mAction = {});
    void ClearFocus();

    bool IsOn() const { return m_isOn; }
    bool HasTarget() const { return static_cast<bool>(m_CurrentTarget); }
    bool FocusDone() const;

    void Describe(Fields& fields) override;

private:
    void OnLateUpdate() override;
    void UpdatePosition(float deltaTime);
    Vec2 Goal() const;

    float m_Smothing = 5;
    bool m_isOn = false;
    bool m_Locked = true;
    Ref<SceneObject> m_CurrentTarget;
    Action FocusAction;
};

} // namespace Pelcro
