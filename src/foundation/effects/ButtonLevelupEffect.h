#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace engine {
class ParticleSystem;
}

namespace Pelcro {

// The flash of an upgrade button: its animator's clip "Effect", and particles.
class ButtonLevelupEffect : public Component {
public:
    void Play();

    void Describe(Fields& fields) override;

private:
    Ref<ParticleSystem> m_Effect;
};

} // namespace Pelcro
