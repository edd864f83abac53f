#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Looks straight at the world from its object's position, which appears in the middle of the screen.
class Camera : public Component {
public:
    // One world unit is then kPixelsPerUnit on screen.
    static constexpr float kRestHalfHeight = kScreenSize.y / 2 / kPixelsPerUnit;

    // The camera that the world is drawn through: the last one enabled that does not say main="false". May be absent.
    static Ref<Camera> Main();

    // Half the height of what it shows, in world units.
    float HalfHeight() const { return m_HalfHeight; }
    void SetHalfHeight(float halfHeight) { m_HalfHeight = halfHeight; }
    Vec2 HalfSize() const { return kScreenSize * (m_HalfHeight / kScreenSize.y); }
    // What shows where nothing is drawn.
    Color Background() const { return m_Background; }

    Affine View() const;
    Vec2 WorldToScreen(Vec2 point) const { return View() * point; }
    Vec2 ScreenToWorld(Vec2 point) const { return View().Inverse() * point; }

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;

    float m_HalfHeight = kRestHalfHeight;
    Color m_Background = kBlack;
    bool m_IsMain = true;
};

} // namespace engine
