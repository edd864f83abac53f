/*
 * Plays a rewarded video or an interstitial through VideoController on a button press and writes
 * the outcome to that kind's notice text. OnStart initialises the SDK before it connects the
 * buttons, so no press can reach a player ahead of InitSDK.
 */
#include "ads/debug/MyVideoTest.h"

#include "ads/VideoController.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Pelcro {

REGISTER_COMPONENT(MyVideoTest);

void MyVideoTest::Describe(Fields& fields)
{
    BIND(fields, RewardVideo_Btn, InterVideo_Btn, Analytics_Btn, RewardNoticeText, InterNoticeText);
}

void MyVideoTest::OnStart()
{
    SDKMgr::Instance().InitSDK();
    Listen(RewardVideo_Btn->Clicked, [this] { OnRewardVideoClick(); });
    Listen(InterVideo_Btn->Clicked, [this] { OnInterVideoClick(); });
    Listen(Analytics_Btn->Clicked, [this] { OnAnalyticsClick(); });
}

void MyVideoTest::OnRewardVideoClick()
{
    if (!VideoController::Instance().IsReawrVideoReady())
        return RewardNoticeText->SetText("视频未准备好！");
    // The text for no reward goes up first and stays unless WatchSuccess replaces it, so a video
    // that is broken off needs no handler.
    RewardNoticeText->SetText("不给奖励");
    VideoController::Instance().PlayRewardVideo(Guarded([this] { WatchSuccess(); }), RewardSceneID::商业投资);
}

void MyVideoTest::WatchSuccess()
{
    RewardNoticeText->SetText("给与奖励！");
}

void MyVideoTest::OnInterVideoClick()
{
    if (!VideoController::Instance().IsInterVideoReady())
        return InterNoticeText->SetText("插屏未准备好！");
    // Only a std::logic_error ends up in the notice; other exceptions pass through.
    try {
        VideoController::Instance().PlayInterVideo();
        InterNoticeText->SetText("插屏播放完毕！");
    } catch (const std::logic_error& error) {
        InterNoticeText->SetText(error.what());
    }
}

} // namespace Pelcro
