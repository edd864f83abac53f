/*
 * Offers quicker service for a video, with the offer's timer paused meanwhile. The kind given to
 * Init steers everything after it: the pause, the scene reported with the video, the reward and
 * the refusal. For a kind other than service, the timer is left alone and a finished video just
 * closes the panel.
 */
#include "ads/videos/Panel_EfficientService.h"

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

constexpr TextKey kLastsSeconds{29, 3};
constexpr TextKey kServiceDetail{29, 4};

} // namespace

REGISTER_COMPONENT(Panel_EfficientService);

void Panel_EfficientService::Describe(Fields& fields)
{
    UIBase::Describe(fields);
    BIND(fields, DetailTitle_Text, TimeLast_Text, Service_Img, Product_Img, Close_Btn);
    BIND(fields, WatchVideo_Btn, WatchVideo_Text, AdsIcon_Img, m_Offer);
}

void Panel_EfficientService::OnInit()
{
    m_Offer->Init({RewardSceneID::服务立即完成, Perk::kEfficientService, WatchVideo_Btn, WatchVideo_Text, AdsIcon_Img});
    Listen(WatchVideo_Btn->Clicked, [this] { OnRewardVideoClick(); });
    Listen(Close_Btn->Clicked, [this] {
        Cancel();
        Close();
    });
}

void Panel_EfficientService::Init(EfficientType type)
{
    m_EfficientType = type;
    // Other kinds keep the texts and images as they are.
    if (!IsService())
        return;
    Service_Img->SetActive(true);
    Product_Img->SetActive(false);
    DetailTitle_Text->SetText(LanguageMgr::GetTranstion(kServiceDetail));
    TimeLast_Text->SetText(LanguageMgr::GetTranstion(kLastsSeconds, Service_Data::GetService_DataByID(0)->buffTime));
    // Paused here and not on show, since the kind is known only now. Init is therefore needed
    // after every show.
    CDMgr::SetPaused(TimerName::kServiceOffer, true);
}

void Panel_EfficientService::OnHide()
{
    // Matches the pause in Init, which only the service kind sets.
    if (IsService())
        CDMgr::SetPaused(TimerName::kServiceOffer, false);
}

void Panel_EfficientService::OnRewardVideoClick()
{
    // The scene is passed again because OnInit ran before the kind was known and gave the one for
    // service.
    m_Offer->Request([this] { Reward(); },
                     IsService() ? RewardSceneID::服务立即完成 : RewardSceneID::商品生产时间立即完成);
}

void Panel_EfficientService::Reward()
{
    if (IsService()) {
        DataMgr::ESServiceOn();
        CountVideoReward(AdKind::EfficientService);
    }
    Close();
}

void Panel_EfficientService::Cancel() const
{
    // Refusing uses up the offer, so its time does not run on after the panel hides.
    if (IsService())
        CDMgr::OnTimesCDZero(TimerName::kServiceOffer);
}

} // namespace Pelcro
