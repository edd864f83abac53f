#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace engine {
class ParticleSystem;
}

namespace Pelcro {

// The spray of coins from a building that earns.
class BuildingEffect : public Component {
public:
    // True for a while after each burst.
    bool isPlaying = false;

    void Play();

    void Describe(Fields& fields) override;

private:
    void OnUpdate() override;

    Ref<ParticleSystem> m_GoldParticle;
    float time = 6;
    float timeMax = 6;
};

} // namespace Pelcro
