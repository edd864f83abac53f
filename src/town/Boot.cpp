#include "town/Boot.h"

#include "engine/assets/Assets.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/scene/Scenes.h"
#include "foundation/Prelude.h"

namespace Pelcro {

void Boot()
{
    Scenes::Define("Start", [] { return Assets::Resolve<const Template>("scene_start"); });
    Scenes::Load("Start");
}

bool HasBooted()
{
    return World::Root().ChildCount() > 0;
}

} // namespace Pelcro
