/*
 * Makes short-lived effects from templates and sees to it that each one goes away again. Most pass
 * through Show, which places an instance on a parent and starts its EffectAutoDestroy, so those
 * templates need that component on their root. Smiles and frowns are left to ParabolaEffect, the
 * click burst comes from the map pool, and the diamond is moved and destroyed by a tween. Several
 * methods reach into a template's children by position, so the nesting there matters.
 */
#include "foundation/effects/EffectMgr.h"

#include "engine/core/Strings.h"
#include "engine/input/Input.h"
#include "engine/motion/ParticleSystem.h"
#include "engine/motion/Tween.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SpawnPool.h"
#include "foundation/assets/SpriteMgr.h"
#include "foundation/effects/EffectAutoDestroy.h"
#include "foundation/effects/ParabolaEffect.h"

namespace Pelcro {
namespace {

constexpr float kGroundRingDelay = 0.4f;
constexpr float kDiamondFlightSeconds = 1;

// An instance on its parent that removes itself.
SceneObject& Show(const TemplatePtr& effect, SceneObject& parent)
{
    SceneObject& instance = Instantiate(effect, parent);
    instance.SetLocalPosition({0, 0});
    instance.Get<EffectAutoDestroy>()->Init();
    return instance;
}

// The effect's first child and that one's first child go behind the building; the rest stays in front.
void ShowAround(const TemplatePtr& effect, SceneObject& building, SortingLayer layer, int order)
{
    SceneObject& glow = Show(effect, building).Child(0);
    for (const SceneObject* part : {&glow, &glow.Child(0)}) {
        // With the building at order 10, both parts get 9.
        part->Get<Drawable>()->SetLayer(layer);
        part->Get<Drawable>()->SetOrder(order - 1);
    }
}

// The parent is also where the flight ends. Without looping, ParabolaEffect destroys the instance
// on landing, so no EffectAutoDestroy is started here.
void Throw(const TemplatePtr& effect, Target parent, Vec2 offset, Target startPos, Action action)
{
    Instantiate(effect, *parent).Get<ParabolaEffect>()->PlayEffect(startPos, offset, parent, false, std::move(action));
}

// The sprays of an explosion that each throw one picture.
std::vector<Ref<SceneObject>> IconSlots(const SceneObject& explosion)
{
    // The templates must keep this nesting: the slots are the children of the first child's first
    // child.
    return explosion.Child(0).Child(0).Children();
}

} // namespace

REGISTER_COMPONENT(EffectMgr);

void EffectMgr::Describe(Fields& fields)
{
    BIND(fields, m_Foreground, Effect_BuildingLevelUp, Effect_BuildingLevelUp_Bottom, Effect_FullScreenRibbon,
         Effect_GoldExplode, Effect_DiamondExplode, Effect_ResearchExplode, Effect_AdSupplyExplode, Effect_GoodsExplode,
         Effect_GoldExplodeSmall, Effect_Ornamental, Effect_DiamondGain, Effect_SmileIncrease, Effect_SmileDecrease,
         Effect_GoodsIncrease, Effect_GoodsDecrease);
}

// The folder is a bundle, and those are named in lower case.
std::string EffectMgr::ResourceReference(std::string_view name)
{
    // "Prefabs/ShootText_Pure" becomes "prefabs/ShootText_Pure". Without a slash, the search
    // result is cut down to the name's length and the whole name is lowered.
    const size_t slash = std::min(name.find('/'), name.size());
    return ToLower(name.substr(0, slash)) + std::string(name.substr(slash));
}

void EffectMgr::ClickEffect()
{
    // The reference may still be set when the town is already doomed, so both are tested.
    if (!m_Town || m_Town->IsDoomed())
        return;
    const Vec2 point = Camera::Main()->ScreenToWorld(Input::PointerPosition());
    // If the pool spawns nothing, the click simply shows no burst.
    if (const Ref<SceneObject> burst = SpawnPool::Find(kMapPool)->Spawn("Effect_Click", point, Object()))
        burst->Get<EffectAutoDestroy>()->Init();
}

void EffectMgr::SmileIncreaseEffect(Target parent, Vec2 offset, Target startPos, Action action)
{
    Throw(Effect_SmileIncrease, parent, offset, startPos, std::move(action));
}

void EffectMgr::SmileDecreaseEffect(Target parent, Vec2 offset, Target startPos, Action action)
{
    Throw(Effect_SmileDecrease, parent, offset, startPos, std::move(action));
}

void EffectMgr::FullScreenRibbon()
{
    const Camera& camera = *Camera::Main();
    // Scales with the camera's view: at twice the resting half height the ribbon is twice as
    // large, and so fills the same share of the screen.
    Show(Effect_FullScreenRibbon, camera.Object()).SetScale(camera.HalfHeight() / Camera::kRestHalfHeight);
}

void EffectMgr::GoldExplodeSmall(Target root, Vec2 position)
{
    // Show has put the instance at the parent's origin; this then moves it to a point in the
    // world.
    Show(Effect_GoldExplodeSmall, *root).SetWorldPosition(position);
}

void EffectMgr::OrnamentalCreat(Target trans, Vec2 offset)
{
    Show(Effect_Ornamental, *trans).SetLocalPosition(offset);
}

void EffectMgr::BuildingLevelUp(Target trans, SortingLayer layer, int order)
{
    ShowAround(Effect_BuildingLevelUp, *trans, layer, order);
    // The arguments are captured by value, since this call has returned by the time the ring
    // appears. Tying the delay to the building keeps it from running on one that is gone.
    Later(kGroundRingDelay, [=, this] {
        ShowAround(Effect_BuildingLevelUp_Bottom, *trans, layer, order);
    }).AddTo(trans->WhileAlive());
}

SceneObject& EffectMgr::Explode(const TemplatePtr& effect)
{
    return Show(effect, *m_Foreground);
}

void EffectMgr::GoodsExplode(int shopId, const std::vector<int>& goodsId)
{
    const auto slots = IconSlots(Explode(Effect_GoodsExplode));
    for (size_t i = 0; i < slots.size(); ++i) {
        // Slots without goods are hidden: 2 goods in 5 slots fill the first two and switch off the
        // rest. Goods beyond the last slot are left out.
        slots[i]->SetActive(i < goodsId.size());
        if (i < goodsId.size())
            slots[i]->Get<ParticleSystem>()->SetSprite(SpriteMgr::GetGoodsIconSpriteById(shopId, goodsId[i]));
    }
}

void EffectMgr::MoneyExplode(int type)
{
    // Borrows the goods explosion, with the same money picture in every slot.
    for (const Ref<SceneObject>& slot : IconSlots(Explode(Effect_GoodsExplode)))
        slot->Get<ParticleSystem>()->SetSprite(SpriteMgr::GetMoneySprite(type));
}

void EffectMgr::DiamondGain(Target origin, Target target, Action callback)
{
    SceneObject& diamond = Instantiate(Effect_DiamondGain, *origin);
    diamond.SetWorldPosition(Input::PointerPosition());
    // The callback runs on arrival, before the diamond is destroyed.
    TweenMove(diamond, target->WorldPosition(), kDiamondFlightSeconds).Then(std::move(callback)).Then([&diamond] {
        diamond.Destroy();
    });
}

} // namespace Pelcro
