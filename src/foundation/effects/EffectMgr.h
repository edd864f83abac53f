#pragma once

#include "engine/assets/Assets.h"
#include "engine/assets/TemplateAsset.h"
#include "foundation/Singleton.h"

namespace engine {
enum class SortingLayer;
}

namespace Pelcro {

// Makes the short-lived effects of the town and of the reward screens. None of them carries any of the game's state.
class EffectMgr : public PropertySingleton<EffectMgr> {
public:
    // The shops make these two themselves.
    TemplatePtr Effect_GoodsIncrease;
    TemplatePtr Effect_GoodsDecrease;

    // The burst where the player taps, shown only while there is a town. The town's loader says which that is.
    static void SetTown(Ref<SceneObject> town) { m_Town = town; }
    void ClickEffect();
    void InputControllerOnInputClick(Vec2 /*position*/, bool /*isDoubleClick*/) { ClickEffect(); }

    // In the town. A smile or a frown flies from `startPos` and its offset to `parent`, and then runs the action.
    void SmileIncreaseEffect(Target parent, Vec2 offset, Target startPos, Action action);
    void SmileDecreaseEffect(Target parent, Vec2 offset, Target startPos, Action action);
    void FullScreenRibbon();
    void GoldExplodeSmall(Target root, Vec2 position);
    void OrnamentalCreat(Target trans, Vec2 offset);
    // `order` is the building's: the glow goes just behind it.
    void BuildingLevelUp(Target trans, SortingLayer layer, int order);

    // In front of the UI.
    void GoldExplode() { Explode(Effect_GoldExplode); }
    void DiamondExplode() { Explode(Effect_DiamondExplode); }
    void ResearchExplode() { Explode(Effect_ResearchExplode); }
    void AdSupplyExplode() { Explode(Effect_AdSupplyExplode); }
    void GoodsExplode(int shopId, const std::vector<int>& goodsId);
    void MoneyExplode(int type);
    // A diamond flies from the pointer to the target.
    void DiamondGain(Target origin, Target target, Action callback);

    // A built-in asset, such as "Prefabs/ShootText_Pure".
    template <class T>
    static std::shared_ptr<T> LoadResources(std::string_view name)
    {
        return Assets::Resolve<T>(ResourceReference(name));
    }

    void Describe(Fields& fields) override;

private:
    static std::string ResourceReference(std::string_view name);
    SceneObject& Explode(const TemplatePtr& effect);

    static inline Ref<SceneObject> m_Town;
    // A canvas over all the panels, with its origin in the middle of the screen.
    Ref<SceneObject> m_Foreground;

    TemplatePtr Effect_BuildingLevelUp, Effect_BuildingLevelUp_Bottom;
    TemplatePtr Effect_FullScreenRibbon;
    TemplatePtr Effect_GoldExplode, Effect_DiamondExplode, Effect_ResearchExplode, Effect_AdSupplyExplode;
    TemplatePtr Effect_GoodsExplode, Effect_GoldExplodeSmall;
    TemplatePtr Effect_Ornamental;
    TemplatePtr Effect_DiamondGain;
    TemplatePtr Effect_SmileIncrease, Effect_SmileDecrease;
};

} // namespace Pelcro
