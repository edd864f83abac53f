/*
 * Offers a restock of the shops for a video, with the offer's timer paused while the panel shows.
 * A tap on the video button goes to the offer strip, whose callback restocks, counts the reward
 * and closes.
 */
#include "ads/videos/Panel_AdSupply.h"

#include "ads/AnalyticsMgr.h"
#include "ads/VideoOffer.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "town/CDMgr.h"
#include "town/DataMgr.h"

namespace Pelcro {
namespace {

constexpr TextKey kRestockAll{2, 31};

} // namespace

REGISTER_COMPONENT(Panel_AdSupply);

void Panel_AdSupply::Describe(Fields& fields)
{
    UIBase::Describe(fields);
    BIND(fields, WatchVideo_Btn, WatchVideoTitle_Text, AdsIcon_Img, Close_Btn, m_Offer);
}

void Panel_AdSupply::OnInit()
{
    m_Offer->Init(
        {RewardSceneID::全场补货, Perk::kRestockAll, WatchVideo_Btn, WatchVideoTitle_Text, AdsIcon_Img, kRestockAll});
    Listen(WatchVideo_Btn->Clicked, [this] { OnRewardVideoClick(); });
    Listen(Close_Btn->Clicked, [this] {
        // Declining uses up the offer. Without this, its remaining time would run on once OnHide
        // lifts the pause.
        CDMgr::OnTimesCDZero(TimerName::kRestockOffer);
        Close();
    });
}

void Panel_AdSupply::OnShow()
{
    CDMgr::SetPaused(TimerName::kRestockOffer, true);
}

void Panel_AdSupply::OnHide()
{
    // Lifted on every way out, after a reward as well as a refusal.
    CDMgr::SetPaused(TimerName::kRestockOffer, false);
}

void Panel_AdSupply::OnRewardVideoClick()
{
    m_Offer->Request([this] { VideoReward(); });
}

void Panel_AdSupply::VideoReward()
{
    Hub().AdSupply();
    CountVideoReward(AdKind::RestockAll);
    Close();
}

} // namespace Pelcro
