/*
 * Offers double income for a set time, and pauses the offer's cooldown while the panel shows. An
 * ad-free player with no double income running gets the reward at once; otherwise the tap goes
 * through a video. Reward adds the time and closes, while the close button goes through Cancel,
 * which ends the offer first.
 */
#include "ads/videos/Panel_DoubleUp.h"

#include "ads/VideoOffer.h"
#include "data/Player.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/ui/UIMgr.h"
#include "panels/hud/Panel_Menu.h"
#include "town/CDMgr.h"

namespace Pelcro {
namespace {

constexpr TextKey kLastsSeconds{29, 3};

const GoldX2_Property& DoubleIncome()
{
    return *GoldX2_Data::GetGoldX2_DataByID(GoldX2_Property::kDoubleIncomeId);
}

} // namespace

REGISTER_COMPONENT(Panel_DoubleUp);

void Panel_DoubleUp::Describe(Fields& fields)
{
    UIBase::Describe(fields);
    BIND(fields, TimeLast_Text, WatchVideo_Btn, WatchVideo_Text, AdsIcon_Img, Close_Btn, m_Offer);
}

void Panel_DoubleUp::OnInit()
{
    TimeLast_Text->SetText(LanguageMgr::GetTranstion(kLastsSeconds, DoubleIncome().rate));
    // This offer has no perk row of its own, and borrows one for the strip's looks.
    m_Offer->Init({.perk = Perk::kEfficientService, .icon = AdsIcon_Img});
    // Watched, not read once, so the caption also changes when the ad-free pack is taken after
    // this panel was created.
    Watch(Player().AdsFree, [this](bool skipsVideo) {
        if (skipsVideo)
            WatchVideo_Text->SetText(LanguageMgr::GetTranstion(VideoOffer::kClaimCaption));
    });
    Listen(WatchVideo_Btn->Clicked, [this] { OnRewardVideoClick(); });
    Listen(Close_Btn->Clicked, [this] {
        Cancel();
        Close();
    });
}

void Panel_DoubleUp::OnShow()
{
    CDMgr::SetPaused(TimerName::kDoubleIncomeCooldown, true);
}

void Panel_DoubleUp::OnHide()
{
    CDMgr::SetPaused(TimerName::kDoubleIncomeCooldown, false);
}

void Panel_DoubleUp::OnRewardVideoClick()
{
    if (Player().AdsFree && !CDMgr::IsRunning(TimerName::kDoubleIncome))
        Reward();
    else
        PlayVideoOrWarn(this, RewardSceneID::双倍收益, Guarded([this] { Reward(); }));
}

void Panel_DoubleUp::Reward()
{
    // The table's rate is a length in seconds here, the same number that the panel shows.
    CDMgr::AddCDLength(TimerName::kDoubleIncome, static_cast<float>(DoubleIncome().rate));
    Close();
}

// Ends this offer, and starts the wait for the next afresh.
void Panel_DoubleUp::Cancel()
{
    // Emptied first, because AddCDLength adds to what is left: 40 seconds left and a wait of 300
    // would make 340.
    CDMgr::OnTimesCDZero(TimerName::kDoubleIncomeButton);
    CDMgr::AddCDLength(TimerName::kDoubleIncomeButton, static_cast<float>(DoubleIncome().cooldownBtn));
    // The HUD may not be there, and the timers are reset either way.
    if (const Ref<Panel_Menu> hud = UIMgr::GetUI<Panel_Menu>())
        hud->AdvTwoAnimh();
    CDMgr::OnTimesCDZero(TimerName::kDoubleIncomeCooldown);
    // The pause from OnShow is lifted here too, so Cancel leaves the timer running free without
    // relying on OnHide.
    CDMgr::SetPaused(TimerName::kDoubleIncomeCooldown, false);
}

} // namespace Pelcro
