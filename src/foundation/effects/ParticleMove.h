#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace engine {
class ParticleSystem;
}

namespace Pelcro {

// Draws the particles of its first child towards a target in the UI.
class ParticleMove : public Component {
public:
    // Starts the particles unless they are playing.
    void Play();
    void Play(Target target);
    void SetTarget(Target target);

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnUpdate() override;

    Ref<ParticleSystem> m_ParticleSystem;
    Ref<SceneObject> m_Target;
    // The share of its remaining way that a particle covers each frame.
    float m_Speed = 0.1f;
};

} // namespace Pelcro
