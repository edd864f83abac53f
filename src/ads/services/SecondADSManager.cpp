/*
 * Keeps a rewarded video of the second network in stock and tracks by its own flag, isVideoLoaded,
 * whether it can be shown. Sign asks for a video straight after Initialize, without waiting for a
 * callback. Failure, refusal and closing all end in OnVideoGone, which schedules the next load.
 */
#include "ads/services/SecondADSManager.h"

#include "ads/SDKManager.h"
#include "ads/services/CommonConfig.h"
#include "engine/platform/services/Services.h"

namespace Pelcro {

void SecondADSManager::Sign()
{
    Log::Info("SecondADSManager: starting");
    Services::Get().secondAds->Initialize({});
    LoadRewardAD();
}

void SecondADSManager::LoadRewardAD()
{
    Log::Info("SecondADSManager: loading a video");
    isVideoLoading = true;
    // The flag spoke for the video that is replaced below, so it must drop until OnLoaded reports
    // the new one.
    isVideoLoaded = false;
    rewardAD = Services::Get().secondAds->CreateRewardedVideo(CommonConfig::Second_RewardId_s.Get());
    const auto failed = Guarded([this](const std::string& message) { OnVideoGone(message); });
    rewardAD->on = {
        .loaded = Guarded([this] { OnLoaded(); }),
        .failedToLoad = failed,
        .failedToShow = failed,
        .rewardEarned = Guarded([this](int, const std::string&) { isVideoLoading = false; }),
        .rewardRefused = Guarded([this] { OnRewardRefused(); }),
        .closed = Guarded([this] { OnClosed(); }),
    };
    rewardAD->Load();
}

bool SecondADSManager::ShowRewardAD()
{
    // The exchange reads the flag and clears it in one step, so a second call cannot show the same
    // video again.
    if (!std::exchange(isVideoLoaded, false)) {
        Log::Info("SecondADSManager: no video is loaded");
        DelayLoadVideo();
        return false;
    }
    rewardAD->Show();
    return true;
}

void SecondADSManager::OnLoaded()
{
    isVideoLoaded = true;
    isVideoLoading = false;
}

void SecondADSManager::OnRewardRefused()
{
    SDKManager::ShowRewardFail();
    OnVideoGone("the reward was not validated");
}

void SecondADSManager::OnClosed()
{
    // Closing pays the reward here, while rewardEarned only clears the loading flag.
    SDKManager::Instance().ShowRewardSucc();
    // An earlier request may have loaded another video while this one showed, and that goes too.
    rewardAD = nullptr;
    isVideoLoaded = false;
    OnVideoGone("the video was closed");
}

} // namespace Pelcro
