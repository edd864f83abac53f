#pragma once

#include "engine/scene/SpawnPool.h"
#include "foundation/effects/EffectAutoDestroy.h"

// The game scene's pool, which holds the figures and what floats over them.
namespace Pelcro::MapPool {

constexpr std::string_view kAgent = "AI";
constexpr std::string_view kOverlay = "CustomerHp";
constexpr std::string_view kStallBar = "ShopCustomerInfo";

inline Ref<SpawnPool> Get()
{
    return SpawnPool::Find(kMapPool);
}

// Anything that is not out of the pool is left alone.
inline void Return(Target instance)
{
    if (const Ref<SpawnPool> pool = Get())
        pool->Despawn(instance);
}

} // namespace Pelcro::MapPool
