/*
 * Starts an animator clip and a particle system together; the object itself must carry the
 * Animator.
 */
#include "foundation/effects/ButtonLevelupEffect.h"

#include "engine/motion/Animator.h"
#include "engine/motion/ParticleSystem.h"
#include "engine/scene/Fields.h"

namespace Pelcro {

REGISTER_COMPONENT(ButtonLevelupEffect);

void ButtonLevelupEffect::Describe(Fields& fields)
{
    BIND(fields, m_Effect);
}

void ButtonLevelupEffect::Play()
{
    Get<Animator>()->Play("Effect");
    m_Effect->Play();
}

} // namespace Pelcro
