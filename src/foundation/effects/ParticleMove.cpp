/*
 * Pulls particles towards a target by making that target the origin of their simulation space,
 * then shrinking their positions on each update.
 */
#include "foundation/effects/ParticleMove.h"

#include "engine/motion/ParticleSystem.h"
#include "engine/scene/Fields.h"

namespace Pelcro {

REGISTER_COMPONENT(ParticleMove);

void ParticleMove::Describe(Fields& fields)
{
    BIND(fields, m_Speed);
}

void ParticleMove::OnCreate()
{
    m_ParticleSystem = Object().Child(0).Get<ParticleSystem>();
}

void ParticleMove::Play()
{
    if (!m_ParticleSystem->IsPlaying())
        m_ParticleSystem->Play();
}

void ParticleMove::Play(Target target)
{
    SetTarget(target);
    Play();
}

void ParticleMove::SetTarget(Target target)
{
    m_Target = *target;
    m_ParticleSystem->SetSimulationSpace(m_Target);
}

void ParticleMove::OnUpdate()
{
    if (!m_Target || !m_ParticleSystem || !m_ParticleSystem->IsPlaying())
        return;
    // Positions are relative to the target, so scaling closes the gap: with 0.1, a particle 10
    // units away goes to 9, then 8.1.
    for (ParticleSystem::Particle& particle : m_ParticleSystem->Particles())
        particle.position *= 1 - Clamp01(m_Speed);
}

} // namespace Pelcro
