/*
 * Defines both scenes before loading the first by name, and keeps the UI root across scene
 * changes; a current town hub is the sign that booting is done.
 */
#include "town/Boot.h"

#include "engine/assets/Assets.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/scene/Scenes.h"
#include "town/GameMgr.h"

namespace Pelcro {

void Boot()
{
    Scenes::Define(kStartScene, [] { return Assets::Resolve<const Template>("scene_start"); });
    Scenes::Define(kGameScene, [] { return Assets::Resolve<const Template>("scene_main"); });
    Instantiate(Assets::Resolve<const Template>("uiroot")).KeepAcrossScenes();
    Scenes::Load(kStartScene);
}

bool HasBooted()
{
    return static_cast<bool>(GameMgr::GetCurrentDataMgr());
}

} // namespace Pelcro
