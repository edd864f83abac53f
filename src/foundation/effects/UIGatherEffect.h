#pragma once

#include "engine/motion/Ease.h"
#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Pelcro {

// Scatters a handful of icons around one point of the screen, then gathers them into another.
class UIGatherEffect : public Component {
public:
    // The action runs when the first icon arrives.
    void Play(Vec2 startPos, Vec2 endPos, Action action);

    void Describe(Fields& fields) override;

private:
    Ref<SceneObject> m_Sample;
    int m_Count = 5;
    float m_Range = 50;
    // Seconds: scattering, resting, gathering.
    float m_CreatSpeed = 0.2f;
    float m_StopTime = 0.3f;
    float m_Speed = 5;
    Ease m_CreatEase = Ease::Linear;
    Ease m_Ease = Ease::Linear;
    // The least and the greatest scale of an icon.
    Vec2 m_RandomSize{0.2f, 0.3f};
};

} // namespace Pelcro
