#include "panels/rewards/Panel_Offline.h"

#include "ads/AnalyticsMgr.h"
#include "ads/VideoOffer.h"
#include "engine/core/Numbers.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/ActionExtension.h"
#include "foundation/MusicMgr.h"
#include "foundation/Scaling.h"
#include "foundation/TimeHelp.h"
#include "foundation/ui/UIMgr.h"
#include "panels/rewards/IsAwardShow.h"
#include "panels/rewards/UI_AnimCompletion.h"
#include "shops/customers/AIMgr.h"
#include "town/DataMgr.h"

namespace Pelcro {
namespace {

constexpr int kVideoFactor = 3;

// Of the visitors who came meanwhile, this share counts as pleased, and each of those is worth a little experience.
constexpr float kPleasedShare = 0.7f;
constexpr float kExperienceEach = 0.02f;
constexpr float kLeastExperience = 1;
constexpr float kMostExperience = 200;

int ExperienceForAbsence()
{
    const int seconds = TimeHelp::SecondsSince(Player().PlayerLostFocusTime, GameTimeStamp());
    float visitors = static_cast<float>(seconds) * static_cast<float>(AIMgr::AIGroupCount()) * kPleasedShare;
    if (const float gap = AIMgr::WaveTimeBlank(); gap != 0)
        visitors /= gap;
    return ToInt(std::clamp(visitors * kExperienceEach, kLeastExperience, kMostExperience));
}

BigInt WaitingEarnings()
{
    for (const WaitParam& request : UIPanelManager::Waitinglist())
        if (const auto* waiting = std::any_cast<Panel_OfflineData>(&request.uiDataBase))
            return waiting->m_Value;
    return 0;
}

} // namespace

REGISTER_COMPONENT(Panel_Offline);

void Panel_Offline::Describe(Fields& fields)
{
    UIBase::Describe(fields);
    BIND(fields, Reward_Text, RewardExp_Text, WatchVideo_Btn, WatchVideoIcon_Obj, Close_Btn, m_Offer);
}

void Panel_Offline::Offer(const BigInt& earnings)
{
    UIMgr::ShowPanel<Panel_Offline>({WaitingEarnings() + earnings}, UIMgr::OverHud());
}

void Panel_Offline::OnInit()
{
    m_Offer->Init({.scene = RewardSceneID::离线奖励,
                   .perk = Perk::kOfflineEarnings,
                   .button = WatchVideo_Btn,
                   .label = {},
                   .icon = WatchVideoIcon_Obj});
    // A player whose perk is ready can only take the larger amount.
    Watch(m_Offer->State(), [this](PerkState perk) { Close_Btn->SetActive(perk != PerkState::Ready); });
    Listen(Close_Btn->Clicked, [this] {
        PlaySound(Sounds::kClick);
        GetOfflineReward(m_Gold);
    });
    Listen(WatchVideo_Btn->Clicked, [this] {
        PlaySound(Sounds::kClick);
        OnRewardVideoClick();
    });
}

void Panel_Offline::OnShow()
{
    ReportLater(AnalyticsMgr::OnOpAdsNumAnalytics, EvenType::offline_open, 1);
    if (WasGivenData())
        m_Gold = BigMultiply(mPanelData.m_Value, 1 + DataMgr::GetShopBonus());
    expNum = ExperienceForAbsence();
    Reward_Text->SetText("+" + GetLongString(m_Gold));
    RewardExp_Text->SetText("+" + std::to_string(expNum));
    Hub().OfflinePanelShowing = true;
}

void Panel_Offline::OnHide()
{
    Hub().OfflinePanelShowing = false;
}

void Panel_Offline::OnRewardVideoClick()
{
    m_Offer->Request([this] { Reward(); });
}

void Panel_Offline::Reward()
{
    CountVideoReward(AdKind::Offline);
    GetOfflineReward(m_Gold * kVideoFactor);
}

void Panel_Offline::GetOfflineReward(const BigInt& amount)
{
    const Action thenExperience = [exp = expNum] {
        UI_AnimCompletion::Give({exp, ExpType::exp, [exp] { GameMgr::AddShopExp(exp); }});
    };
    UI_AnimCompletion::Give({amount, ExpType::gold, thenExperience});
    Close();
}

void Panel_Offline::GetOfflineReward()
{
    UIMgr::ShowPanel<IsAwardShow>()->MySHow(ExpType::gold, m_Gold);
    Close();
}

} // namespace Pelcro
