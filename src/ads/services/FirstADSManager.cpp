/*
 * Keeps a rewarded video of the first network in stock. Sign initialises the network and its
 * callback loads a video; when that video closes or fails, OnVideoGone clears isVideoLoading and
 * asks for the next one 30 seconds later. The reward or its failure is passed to SDKManager from
 * the video's callbacks, not from ShowRewardAD.
 */
#include "ads/services/FirstADSManager.h"

#include "ads/SDKManager.h"
#include "ads/services/CommonConfig.h"
#include "engine/core/Format.h"
#include "engine/platform/services/Services.h"

namespace Pelcro {

void FirstADSManager::Sign()
{
    Log::Info("FirstADSManager: starting");
    Services::Get().firstAds->Initialize(Guarded([this] { InitRewardAD(); }));
}

void FirstADSManager::InitRewardAD()
{
    Log::Info("FirstADSManager: loading a video");
    isVideoLoading = true;
    rewardAD = Services::Get().firstAds->CreateRewardedVideo(CommonConfig::First_RewardIds.Get());
    // The handlers are in place before Load, so that even an immediate answer finds them.
    rewardAD->on = {
        .loaded = Guarded([this] { isVideoLoading = false; }),
        .failedToLoad = Guarded([this](const std::string& message) { OnVideoGone(message); }),
        .opening = Guarded([this] { isVideoLoading = false; }),
        .failedToShow = Guarded([this](const std::string& message) { OnFailedToShow(message); }),
        .rewardEarned = Guarded([this](int amount, const std::string& type) { OnRewardEarned(amount, type); }),
        .closed = Guarded([this] { OnVideoGone("the video was closed"); }),
    };
    rewardAD->Load();
}

void FirstADSManager::ShowRewardAD()
{
    if (IsRewardLoaded())
        return rewardAD->Show();
    // With no video ready the call only asks for a delayed load, which does nothing if one is
    // already loading.
    Log::Info("FirstADSManager: no video is loaded");
    DelayLoadVideo();
}

void FirstADSManager::OnRewardEarned(int amount, const std::string& type)
{
    Log::Info(Format("FirstADSManager: earned {0} {1}", amount, type));
    isVideoLoading = false;
    SDKManager::Instance().ShowRewardSucc();
}

void FirstADSManager::OnFailedToShow(const std::string& message)
{
    SDKManager::ShowRewardFail();
    OnVideoGone(message);
}

} // namespace Pelcro
