/*
 * Turns a template and a policy into the description of a prefab pool and hands it to the scene's
 * spawn pool, which is looked up on first use and then remembered.
 */
#include "foundation/assets/PoolMgr.h"

namespace Pelcro {
namespace {

struct Culling {
    int above = 0;
    int delay = 0;
    int maxPerPass = 0;
};

Ref<SpawnPool> spawnPool;

// The three numbers are in the order of the fields: Huge thins out above 16, with a delay of 5 and
// at most 8 per pass. An unlisted policy gives zeros.
Culling CullingOf(PoolPolicy policy)
{
    switch (policy) {
    case PoolPolicy::Little: return {4, 10, 2};
    case PoolPolicy::Much: return {8, 7, 4};
    case PoolPolicy::Huge: return {16, 5, 8};
    default: return {};
    }
}

} // namespace

Ref<SpawnPool> PoolMgr::_SpawnPool()
{
    // While the remembered reference tests empty, every call searches the scene again.
    if (!spawnPool)
        spawnPool = SpawnPool::FindAny();
    return spawnPool;
}

void PoolMgr::CreatePool(const TemplatePtr& prefab, PoolPolicy poolPolicy)
{
    if (const Ref<SpawnPool> pool = _SpawnPool())
        pool->CreatePrefabPool(GetPrefabPool(prefab, poolPolicy));
}

PrefabPool PoolMgr::GetPrefabPool(const TemplatePtr& prefab, PoolPolicy poolPolicy)
{
    const Culling culling = CullingOf(poolPolicy);
    return {.prefab = prefab,
            .name = prefab ? prefab->Name() : "",
            .cullDespawned = true,
            .cullAbove = culling.above,
            .cullDelay = culling.delay,
            .cullMaxPerPass = culling.maxPerPass};
}

void PoolMgr::ClearPool()
{
    if (const Ref<SpawnPool> pool = _SpawnPool())
        pool->DespawnAll();
}

} // namespace Pelcro
