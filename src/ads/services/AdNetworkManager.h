#pragma once

#include "engine/core/Log.h"
#include "engine/platform/services/AdNetwork.h"
#include "foundation/CCoroutineManager.h"

namespace Pelcro {

// What the wrappers of the two ad networks share: each keeps one rewarded video, and loads the next a while after it
// has been shown or has failed.
template <class T>
class AdNetworkManager : public CSingletonMono<T> {
public:
    static constexpr float kReloadSeconds = 30;

    // Does nothing while a video is loading.
    void DelayLoadVideo()
    {
        if (!isVideoLoading)
            CCoroutineManager::Instance().DelayToDo(kReloadSeconds, this->Guarded([this] { LoadVideo(); }));
    }

protected:
    virtual void LoadVideo() = 0;

    void OnVideoGone(const std::string& reason)
    {
        Log::Info(this->Object().Name() + ": " + reason);
        isVideoLoading = false;
        DelayLoadVideo();
    }

    bool isVideoLoading = false;
    std::shared_ptr<RewardedVideo> rewardAD;
};

} // namespace Pelcro
