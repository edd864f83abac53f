/*
 * Adds time to the income boost for each video, without letting the timer pass maxTime. OnInit
 * reads the limit and the step from the table, and a watch on the timer redraws the text and the
 * bar. The reward only lengthens the timer and leaves the panel open for another video.
 */
#include "ads/videos/Panel_AdvVideoTips.h"

#include "ads/AnalyticsMgr.h"
#include "ads/VideoOffer.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/MusicMgr.h"
#include "town/CDMgr.h"

namespace Pelcro {
namespace {

constexpr TextKey kIncome{18, 5};
constexpr TextKey kMinutesPerVideo{29, 14};

} // namespace

REGISTER_COMPONENT(Panel_AdvVideoTips);

void Panel_AdvVideoTips::Describe(Fields& fields)
{
    UIBase::Describe(fields);
    BIND(fields, progressbarA, progressbar_Text, progressbar_Img, Itme_Text, Close_Btn);
    BIND(fields, Adv_Btn, gold_Text, AdsIcon_Img, m_Offer);
}

void Panel_AdvVideoTips::OnInit()
{
    const GoldX2_Property& boost = *GoldX2_Data::GetGoldX2_DataByID(GoldX2_Property::kVideoBoostId);
    // Read before the watch is set up, because ShowTimeLeft divides by the limit.
    maxTime = boost.number;
    addTime = boost.rate;
    progressbar_Text->SetText(LanguageMgr::GetTranstion(kIncome) + "+15%");
    // The step is in seconds: 1800 is shown as 30.
    Itme_Text->SetText(LanguageMgr::GetTranstion(kMinutesPerVideo, addTime / 60));
    Watch(CDMgr::GetCDNum(TimerName::kVideoBoost), [this](float seconds) { ShowTimeLeft(seconds); });

    m_Offer->Init({RewardSceneID::固定双倍收益, Perk::kIncomeBoost, Adv_Btn, gold_Text, AdsIcon_Img});
    Listen(Adv_Btn->Clicked, [this] {
        OnRewardVideoClick();
        PlaySound(Sounds::kClick);
    });
    CloseOnTap(Close_Btn);
}

void Panel_AdvVideoTips::ShowTimeLeft(float seconds)
{
    progressbarA->SetText(CDMgr::OnCdText(TimerName::kVideoBoost));
    // With 1800 seconds left of 7200 the bar is a quarter full. A limit of zero leaves it empty.
    progressbar_Img->SetFillAmount(maxTime > 0 ? seconds / static_cast<float>(maxTime) : 0);
}

void Panel_AdvVideoTips::OnRewardVideoClick()
{
    m_Offer->Request([this] { OnRewardVideoAddTime(); });
}

void Panel_AdvVideoTips::OnRewardVideoAddTime()
{
    // Only the room below the limit is added: with a limit of 7200, 6600 left and a step of 1800,
    // the video adds 600.
    const float room = static_cast<float>(maxTime) - CDMgr::GetCDNum(TimerName::kVideoBoost);
    CDMgr::AddCDLength(TimerName::kVideoBoost, std::min(static_cast<float>(addTime), room));
    CountVideoReward(AdKind::IncomeBoost);
    ReportLater(AnalyticsMgr::OnOpAdsNumAnalytics, EvenType::doubleincome_ads, 1);
}

} // namespace Pelcro
