#pragma once

#include "engine/motion/Tween.h"
#include "staff/cards/NpcMangerUIData.h"

namespace engine {
class SkeletonGraphic;
} // namespace engine

namespace Pelcro {

// The manager's place in the shop panel: the kit part <ManagerSlot>.
class ShopNpc : public NpcMangerUIData {
public:
    void SettingAtt(int i) override;
    // Greets a manager who has just been put in charge.
    void NPCEffect();

    // Whether the next star can be paid for; whether an empty place could be filled.
    bool GoldDot() const;
    static bool ManagersDot();
    BigInt StarGold() const;

    void Describe(Fields& fields) override;

private:
    void OnDisable() override { StopGreeting(); }
    void StopGreeting();

    Ref<SceneObject> Anim_Obj, ManagerTip_Obj, TipsShopNpc, dot_Obj, NpcUP_Obj;
    Ref<Text> DefaultName_Text;
    Ref<SkeletonGraphic> txiaoSkeleton;
    Tween m_Greeting;
};

} // namespace Pelcro
