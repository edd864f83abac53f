/*
 * Starts rewarded videos through SDKManager and reports each start, whether or not the video is
 * watched to the end. Readiness is asked of the first network alone, which also stands in for the
 * second.
 */
#include "ads/VideoController.h"

#include "ads/AnalyticsMgr.h"
#include "ads/SDKManager.h"

#include <map>
#include <stdexcept>

namespace Pelcro {

bool VideoController::PlayRewardVideo(Action rewardAction, RewardSceneID rewardSceneId)
{
    if (!IsReawrVideoReady())
        return false;
    // Has to be stored before the video starts, since ShowRewardSucc runs whatever action it finds
    // there.
    SDKManager::Instance().rewardAction = std::move(rewardAction);
    SDKManager::Instance().ShowRewardAD();
    AdsNumAnalyticsMgr(rewardSceneId);
    return true;
}

bool VideoController::IsReawrVideoReady() const
{
    return SDKManager::IsRewardLoadedSpare();
}

bool VideoController::IsInterVideoReady() const
{
    return SDKManager::IsRewardLoadedSpare();
}

void VideoController::PlayInterVideo()
{
    throw std::logic_error("interstitial videos are not implemented");
}

void VideoController::AdsNumAnalyticsMgr(RewardSceneID rewardSceneId)
{
    static const std::map<RewardSceneID, EvenType> startEvents{
        {RewardSceneID::离线奖励, EvenType::offlline_ads},
        {RewardSceneID::固定双倍收益, EvenType::doubleincome_ads},
        {RewardSceneID::转盘, EvenType::luckywheelads},
        {RewardSceneID::商业投资, EvenType::investads},
        {RewardSceneID::服务立即完成, EvenType::effectiveads},
        {RewardSceneID::升级时双倍金币, EvenType::upgradeads},
        {RewardSceneID::商品补货, EvenType::singlegoodsads},
        {RewardSceneID::全场补货, EvenType::allgoodsads},
    };
    // Scenes missing from the map, such as 钻石雕像, get -1. That is below the range
    // OnOpAdsNumAnalytics accepts, so no start event is sent for them.
    constexpr auto kNoEvent = static_cast<EvenType>(-1);
    const auto found = startEvents.find(rewardSceneId);
    ReportLater(AnalyticsMgr::OnOpAdsNumAnalytics, found != startEvents.end() ? found->second : kNoEvent, 1);
}

} // namespace Pelcro
