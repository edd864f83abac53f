#pragma once

#include "ads/SDKMgr.h"

namespace Pelcro {

// What a video is watched for.
enum class RewardSceneID {
    离线奖励,             // Offline earnings.
    固定双倍收益,         // The timed income boost.
    负资产提醒,           // The negative-gold warning.
    转盘,                 // The lucky wheel.
    商业投资,             // The investment offer.
    服务立即完成,         // Efficient service.
    商品生产时间立即完成, // Finishing production at once.
    升级时双倍金币,       // Double gold at a level-up.
    钻石雕像,             // The diamond statue.
    商品补货,             // Restocking one shop, and finishing research.
    全场补货,             // Restocking every shop.
    双倍收益,             // Double income.
};

// The way to a rewarded video. Panels go through VideoOffer.h, which adds the ad-free perk and the toast.
class VideoController : public SDKService<VideoController> {
public:
    // Starts a video without waiting for it; the action runs once if its reward is earned. False when none is ready.
    bool PlayRewardVideo(Action rewardAction, RewardSceneID rewardSceneId);
    bool IsReawrVideoReady() const;

    // The game has no interstitials: PlayInterVideo throws.
    bool IsInterVideoReady() const;
    void PlayInterVideo();

    static void AdsNumAnalyticsMgr(RewardSceneID rewardSceneId);
};

} // namespace Pelcro
