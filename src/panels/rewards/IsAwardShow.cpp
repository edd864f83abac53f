/*
 * Shows one icon with a "+" amount that grows, holds, shrinks and then closes the panel. Award
 * hands the credit to PendingRewards before the motion starts and has it paid at full size, while
 * goods go to Pop with nothing but their burst. Experience given as an int skips the motion and
 * closes at once.
 */
#include "panels/rewards/IsAwardShow.h"

#include "engine/motion/Tween.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "foundation/ActionExtension.h"
#include "foundation/MusicMgr.h"
#include "foundation/effects/EffectMgr.h"
#include "panels/rewards/PendingRewards.h"
#include "panels/rewards/UI_AnimCompletion.h"
#include "town/DataMgr.h"

namespace Pelcro {
namespace {

constexpr float kFullSize = 1.2f;
constexpr int kGoodsIcon = 3;

void Burst(ExpType type)
{
    EffectMgr& effects = EffectMgr::Instance();
    if (type == ExpType::gold)
        effects.GoldExplode();
    else if (type == ExpType::diamond)
        effects.DiamondExplode();
    else if (type == ExpType::science)
        effects.ResearchExplode();
}

} // namespace

REGISTER_COMPONENT(IsAwardShow);

void IsAwardShow::Describe(Fields& fields)
{
    UIBase::Describe(fields);
    BIND(fields, Num_Text, m_Icons);
    BIND_ACTION(fields, OnAwardConBtn);
}

void IsAwardShow::MySHow(ExpType type, int awardNum)
{
    if (type != ExpType::exp)
        return Award(type, awardNum, kBrisk);
    UI_AnimCompletion::Give({awardNum, ExpType::exp, [] { Hub().UIFocusEffectShowing = false; }});
    Close();
}

void IsAwardShow::MySHow(ExpType type, const BigInt& awardNum)
{
    Award(type, awardNum, kSlow);
}

void IsAwardShow::MySHow_Goods(int shopid, List<int> goodsid, int awardNum)
{
    Pop(kGoodsIcon, awardNum, kSlow, [shopid, goodsid] { EffectMgr::Instance().GoodsExplode(shopid, goodsid); });
}

void IsAwardShow::OnAwardConBtn()
{
    PlaySound(Sounds::kClick);
    Close();
}

void IsAwardShow::Award(ExpType type, const BigInt& amount, Pace pace)
{
    const Action pay = PendingRewards::Owe([type, amount] {
        if (type != ExpType::exp)
            PendingRewards::Credit(type, amount);
    });
    // Pop calls this once the text is full grown, so the credit comes just before its burst.
    Pop(static_cast<int>(type), amount, pace, [pay, type] {
        pay();
        Burst(type);
    });
}

// Every step goes on when the popup is closed early.
void IsAwardShow::Pop(int icon, const BigInt& amount, Pace pace, Action atFullSize)
{
    // The type's number is the icon's index, so at most one icon is lit.
    for (int i = 0; i < std::ssize(m_Icons); ++i)
        m_Icons[i]->SetActive(i == icon);
    Num_Text->SetText("+" + GetLongString(amount));
    Num_Text->Object().SetScale(0);
    // The steps outlive this call, so they hold copies of the pace and the action. Brisk takes 0.3
    // + 0.8 + 0.3 = 1.4 seconds in all, slow 0.4 + 1.2 + 0.4 = 2.
    TweenScale(Num_Text, kFullSize, pace.growSeconds).Ease(Ease::Linear).Then([=, this] {
        atFullSize();
        PlaySound(Sounds::kReward);
        Later(pace.holdSeconds,
              [=, this] { TweenScale(Num_Text, 0, pace.growSeconds).Ease(Ease::Linear).Then([this] { Close(); }); });
    });
}

} // namespace Pelcro
