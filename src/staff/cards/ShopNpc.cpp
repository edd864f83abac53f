/*
 * Fills the manager's place in a shop, sets the marks that call for action and plays a greeting.
 * The marks are worked out only in SettingAtt, so a change in gold, diamonds or level shows after
 * the next call.
 */
#include "staff/cards/ShopNpc.h"

#include "data/Staffing.h"
#include "engine/motion/SkeletonGraphic.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "foundation/LanguageMgr.h"
#include "foundation/MusicMgr.h"
#include "foundation/Sounds.h"
#include "staff/managers/Training.h"
#include "town/DataMgr.h"
#include "town/rules/ManagerRules.h"

namespace Pelcro {
namespace {

constexpr TextKey kVacant{24, 20};

constexpr float kGreetingScale = 1.3f;
constexpr float kRiseSeconds = 0.14f;
constexpr float kLandSeconds = 0.28f;

bool AreManagersOpen()
{
    return Player().Level >= Constants().managerUnlockLevel;
}

} // namespace

REGISTER_COMPONENT(ShopNpc);

void ShopNpc::Describe(Fields& fields)
{
    NpcMangerUIData::Describe(fields);
    BIND(fields, Anim_Obj, ManagerTip_Obj, TipsShopNpc, dot_Obj, NpcUP_Obj, DefaultName_Text, txiaoSkeleton);
}

void ShopNpc::SettingAtt(int i)
{
    NpcMangerUIData::SettingAtt(i);
    const bool vacant = id == kNoId;
    TipsShopNpc->SetActive(AreManagersOpen());
    ManagerTip_Obj->SetActive(vacant);
    dot_Obj->SetActive(vacant && ManagersDot());
    NpcUP_Obj->SetActive(GoldDot());
    DefaultName_Text->SetText(vacant ? LanguageMgr::GetTranstion(kVacant) : "");
}

void ShopNpc::NPCEffect()
{
    if (id == kNoId)
        return;
    StopGreeting();
    // The scale rises to 1.3 in 0.14 seconds and falls back to 1 in 0.28, and then the skeleton
    // plays. m_Greeting is set again for the second half, so that StopGreeting can kill whichever
    // half is running.
    m_Greeting = TweenScale(Anim_Obj, kGreetingScale, kRiseSeconds).Then([this] {
        PlaySound(Sounds::kManagerAppears);
        m_Greeting = TweenScale(Anim_Obj, 1, kLandSeconds).Ease(Ease::InExpo).Then([this] {
            txiaoSkeleton->SetAnimation(0, "new", false);
        });
    });
}

void ShopNpc::StopGreeting()
{
    m_Greeting.Kill();
    // A tween killed halfway would leave the figure enlarged.
    Anim_Obj->SetScale(1);
}

bool ShopNpc::GoldDot() const
{
    // The price is looked up only for a manager who can still gain a star.
    return NpcData && CanGainStar(*NpcData) && Hub().UseGold(StarGold(), false);
}

bool ShopNpc::ManagersDot()
{
    // One unlocked manager without a shop is enough, whatever the player's level. Only when there
    // is none do level and diamonds count.
    for (const auto& [id, manager] : Player().Managers)
        if (manager.m_Unlocked && !manager.RunsShop())
            return true;
    return AreManagersOpen() && APPStaticFunction::IsJobDiamond(Player().Diamond);
}

BigInt ShopNpc::StarGold() const
{
    return NextStarPrice(id);
}

} // namespace Pelcro
