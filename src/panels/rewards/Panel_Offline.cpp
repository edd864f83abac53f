/*
 * Offers the gold and experience earned during an absence and pays them to the town that earned
 * them. An offer goes through Queue to the waiting list, and OnShow fixes its amounts in m_Gold
 * and expNum for the buttons to hand over. On a town change the waiting offer moves to s_Kept, to
 * be queued again by OfferKept, while the one on show is paid directly. PayUnclaimed settles all
 * three places. The buttons and PayOffered clear m_Unclaimed before they pay, so whichever comes
 * second gives nothing.
 */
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
#include "foundation/ui/UIMgr.h"
#include "panels/rewards/IsAwardShow.h"
#include "panels/rewards/PendingRewards.h"
#include "panels/rewards/UI_AnimCompletion.h"
#include "shops/customers/AIMgr.h"
#include "town/DataMgr.h"
#include "town/rules/LevelRules.h"

namespace Pelcro {
namespace {

constexpr int kVideoFactor = 3;

// Of the visitors who came meanwhile, this share counts as pleased, and each of those is worth a little experience.
constexpr float kPleasedShare = 0.7f;
constexpr float kExperienceEach = 0.02f;
constexpr float kLeastExperience = 1;
constexpr float kMostExperience = 200;

int ExperienceForAbsence(int seconds)
{
    // For 3600 seconds, 2 groups and a gap of 10 this gives 3600 * 2 * 0.7 / 10 = 504 visitors,
    // worth 10 experience. A gap of zero is not divided by, and even no time at all yields 1.
    float visitors = static_cast<float>(seconds) * static_cast<float>(AIMgr::AIGroupCount()) * kPleasedShare;
    if (const float gap = AIMgr::WaveTimeBlank(); gap != 0)
        visitors /= gap;
    return ToInt(std::clamp(visitors * kExperienceEach, kLeastExperience, kMostExperience));
}

const Panel_OfflineData* WaitingOffer()
{
    // The result points into the waiting request, so callers must finish with it before they drop
    // that request.
    for (const WaitParam& request : UIPanelManager::Waitinglist())
        if (const auto* waiting = std::any_cast<Panel_OfflineData>(&request.uiDataBase))
            return waiting;
    return nullptr;
}

int TownOf(const Panel_OfflineData& offer)
{
    // A negative id means that no town was named.
    return offer.m_MapId < 0 ? GetCurrentMapId() : offer.m_MapId;
}

BigInt WithShopBonus(const Panel_OfflineData& offer)
{
    // A bonus of 0.5 turns 200 into 300. It is added only on showing or paying, so m_Value stays
    // without it and two offers can simply be summed.
    return BigMultiply(offer.m_Value, 1 + DataMgr::GetShopBonus(*GetMapdataById(TownOf(offer))));
}

int AddSeconds(int one, int other)
{
    // Summed in 64 bits and capped, so two long absences cannot overflow.
    return static_cast<int>(std::min<int64_t>(int64_t{one} + other, std::numeric_limits<int>::max()));
}

int ExperienceOf(const Panel_OfflineData& offer)
{
    // A negative m_Exp means not reckoned yet.
    return offer.m_Exp >= 0 ? offer.m_Exp : ExperienceForAbsence(offer.m_Seconds);
}

// Without a flight. Between two towns there is no hub, but the experience is the player's all the same.
void PayPlainly(int town, const BigInt& gold, int exp)
{
    GetMapdataById(town)->Gold += gold;
    // With a hub the credit goes through PendingRewards. Without one it goes straight to the
    // player, except at the towns' top level, where only the shop experience below is added.
    if (GameMgr::GetCurrentDataMgr())
        PendingRewards::Credit(ExpType::exp, exp);
    else if (!IsAtTownsTopLevel())
        Player().Smile += static_cast<float>(exp);
    GameMgr::AddShopExp(exp);
}

void PayPlainly(const Panel_OfflineData& offer)
{
    PayPlainly(TownOf(offer), WithShopBonus(offer), ExperienceOf(offer));
}

} // namespace

REGISTER_COMPONENT(Panel_Offline);

void Panel_Offline::Describe(Fields& fields)
{
    UIBase::Describe(fields);
    BIND(fields, Reward_Text, RewardExp_Text, WatchVideo_Btn, WatchVideoIcon_Obj, Close_Btn, m_Offer);
}

void Panel_Offline::Offer(const BigInt& earnings, int secondsAway)
{
    // The town is noted now, so the gold still finds it if the player has moved on.
    Queue({earnings, secondsAway, GetCurrentMapId()});
}

// The waiting list keeps one request a panel, so another town's offer that waits there is paid to make room.
void Panel_Offline::Queue(Panel_OfflineData offer)
{
    if (const Panel_OfflineData* waiting = WaitingOffer()) {
        if (TownOf(*waiting) == offer.m_MapId) {
            // Experience reckoned already is added to the rest's; otherwise the summed absence is reckoned at show.
            if (offer.m_Exp >= 0 || waiting->m_Exp >= 0)
                offer.m_Exp = std::min(ExperienceOf(offer) + ExperienceOf(*waiting), ToInt(kMostExperience));
            // Seconds are joined only after the experience above, which may be reckoned from each
            // absence on its own. 100 gold for 600 seconds and 50 for 300 become 150 for 900.
            offer.m_Value += waiting->m_Value;
            offer.m_Seconds = AddSeconds(offer.m_Seconds, waiting->m_Seconds);
        } else {
            PayPlainly(*waiting);
        }
        UIMgr::DropWaiting<Panel_Offline>();
    }
    UIMgr::ShowPanel<Panel_Offline>(offer, UIMgr::OverHud());
}

void Panel_Offline::KeepForNextTown()
{
    if (const Panel_OfflineData* waiting = WaitingOffer()) {
        s_Kept.push_back(*waiting);
        // Town and experience are fixed before the change, since both would otherwise be worked
        // out from the next town.
        s_Kept.back().m_MapId = TownOf(*waiting);
        s_Kept.back().m_Exp = ExperienceOf(*waiting);
        UIMgr::DropWaiting<Panel_Offline>();
    }
    if (const auto panel = UIMgr::GetUI<Panel_Offline>())
        panel->PayOffered();
}

void Panel_Offline::OfferKept()
{
    // The list is emptied before the loop, so no offer is queued twice.
    for (Panel_OfflineData& offer : std::exchange(s_Kept, {}))
        Queue(std::move(offer));
}

// The one on show goes last: closing it may bring on the one that waits.
void Panel_Offline::PayUnclaimed()
{
    if (const Panel_OfflineData* waiting = WaitingOffer()) {
        PayPlainly(*waiting);
        UIMgr::DropWaiting<Panel_Offline>();
    }
    for (const Panel_OfflineData& offer : std::exchange(s_Kept, {}))
        PayPlainly(offer);
    if (const auto panel = UIMgr::GetUI<Panel_Offline>())
        panel->PayOffered();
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
    mPanelData.m_MapId = TownOf(mPanelData);
    // Opened without data, the panel keeps the amounts it had.
    if (WasGivenData()) {
        m_Gold = WithShopBonus(mPanelData);
        expNum = ExperienceOf(mPanelData);
    }
    m_Unclaimed = true;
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
    // Only the gold is tripled, 500 to 1500; the experience stays the same.
    GetOfflineReward(m_Gold * kVideoFactor);
}

// Gold earned by another town goes there without a flight: the counter on show is this town's.
void Panel_Offline::GetOfflineReward(const BigInt& amount)
{
    if (!std::exchange(m_Unclaimed, false))
        return Close();
    // Experience follows when the gold has arrived. It is copied, because the panel may hold
    // another offer by then.
    const Action thenExperience = [exp = expNum] {
        UI_AnimCompletion::Give({exp, ExpType::exp, [exp] { GameMgr::AddShopExp(exp); }});
    };
    if (mPanelData.m_MapId == GetCurrentMapId()) {
        UI_AnimCompletion::Give({amount, ExpType::gold, thenExperience});
    } else {
        GetMapdataById(mPanelData.m_MapId)->Gold += amount;
        thenExperience();
    }
    Close();
}

void Panel_Offline::GetOfflineReward()
{
    // Dropping the claim first keeps PayOffered from paying this gold again. This form gives no
    // experience.
    m_Unclaimed = false;
    UIMgr::ShowPanel<IsAwardShow>()->MySHow(ExpType::gold, m_Gold);
    Close();
}

void Panel_Offline::PayOffered()
{
    // The panel may exist without an open offer, and then there is nothing to pay or close.
    if (!std::exchange(m_Unclaimed, false))
        return;
    // m_Gold already holds the shop bonus, so the plain amounts are passed; the form that takes an
    // offer would add it again.
    PayPlainly(mPanelData.m_MapId, m_Gold, expNum);
    Close();
}

} // namespace Pelcro
