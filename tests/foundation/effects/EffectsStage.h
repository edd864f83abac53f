#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/SpawnPool.h"
#include "foundation/assets/AssetMgr.h"
#include "foundation/effects/EffectMgr.h"
#include "support/Probe.h"

#include <gtest/gtest.h>

namespace Pelcro {

// The real effects and UI root, over a camera, the map pool and a building two units high.
struct EffectsStage : testing::Test {
    EffectsStage()
    {
        AssetMgr::Instance().Init(AssetLoadMode::AssetBundleMode);
        Make("uiroot");
    }

    static SceneObject& Make(std::string_view name, Ref<SceneObject> parent = {})
    {
        return Instantiate(Assets::Resolve<const Template>(name), parent);
    }

    EffectMgr& effects = *Make("effectmgr").Get<EffectMgr>();
    Camera& camera = *Build("<Camera background='#9fd468'/>").Get<Camera>();
    SceneObject& pool = Build("<SpawnPool name='MapPool'><prefab template='effect_click'/></SpawnPool>");
    SceneObject& building = Build("<Collider pos='1 0' collider='-1 0, 1 0, 1 2, -1 2'/>");
};

} // namespace Pelcro
