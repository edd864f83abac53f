#include "panels/shop/sections/ShopSection.h"

#include "engine/assets/TemplateAsset.h"
#include "foundation/assets/AssetMgr.h"
#include "foundation/effects/UIAnimation.h"
#include "panels/shop/Panel_Shop.h"

namespace Pelcro {

Panel_Shop& ShopSection::Panel() const
{
    return *Object().GetInParent<Panel_Shop>();
}

Ref<UIAnimation> MakeUpgradeEffect(Ref<SceneObject> root)
{
    const std::string name = "uiupgradeeffect";
    return Instantiate(AssetMgr::Instance().LoadAsset<Template>(name, name), root).Get<UIAnimation>();
}

} // namespace Pelcro
