/*
 * Restarts a coin burst and holds isPlaying true for timeMax seconds. The countdown only clears
 * that flag; it does not stop the particles.
 */
#include "foundation/effects/BuildingEffect.h"

#include "engine/motion/ParticleSystem.h"
#include "engine/scene/Fields.h"

namespace Pelcro {

REGISTER_COMPONENT(BuildingEffect);

void BuildingEffect::Describe(Fields& fields)
{
    BIND(fields, m_GoldParticle, timeMax);
}

void BuildingEffect::Play()
{
    m_GoldParticle->Stop();
    time = timeMax;
    isPlaying = true;
    m_GoldParticle->Play();
}

void BuildingEffect::OnUpdate()
{
    if (!isPlaying)
        return;
    time -= World::DeltaTime();
    isPlaying = time > 0;
}

} // namespace Pelcro
