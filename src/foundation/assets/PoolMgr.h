#pragma once

#include "engine/scene/SpawnPool.h"
#include "foundation/Prelude.h"

namespace Pelcro {

// How many idle instances a pool keeps, and how briskly it thins out the rest.
enum class PoolPolicy { Little, Much, Huge };

// Sets up pools for templates from bundles, in the scene's spawn pool.
class PoolMgr {
public:
    // Absent when the scene has none; CreatePool then does nothing.
    static Ref<SpawnPool> _SpawnPool();

    static void CreatePool(const TemplatePtr& prefab, PoolPolicy poolPolicy);
    static PrefabPool GetPrefabPool(const TemplatePtr& prefab, PoolPolicy poolPolicy);
    // Takes back every instance that is out.
    static void ClearPool();
};

} // namespace Pelcro
