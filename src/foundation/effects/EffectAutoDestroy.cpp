/*
 * Shows an effect, then destroys it or returns it to its pool after m_Delay.
 */
#include "foundation/effects/EffectAutoDestroy.h"

#include "engine/scene/Fields.h"
#include "engine/scene/SpawnPool.h"

namespace Pelcro {

REGISTER_COMPONENT(EffectAutoDestroy);

void EffectAutoDestroy::Describe(Fields& fields)
{
    BIND(fields, m_Pool, m_Delay);
}

void EffectAutoDestroy::Init()
{
    SetActive(true);
    // Ends a removal still pending from an earlier Init, which would cut this run short.
    m_Removal.End();
    m_Removal = Later(m_Delay, [this] { Remove(); });
}

void EffectAutoDestroy::Remove()
{
    if (!m_Pool)
        Object().Destroy();
    else if (const Ref<SpawnPool> pool = SpawnPool::Find(kMapPool))
        pool->Despawn(this);
}

} // namespace Pelcro
