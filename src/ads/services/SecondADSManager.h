#pragma once

#include "ads/services/AdNetworkManager.h"

namespace Pelcro {

// The second ad network. It pays when its video is closed, watched or not.
class SecondADSManager : public AdNetworkManager<SecondADSManager> {
public:
    void Sign() override;

    bool IsRewardLoaded() const { return isVideoLoaded; }
    // False when it has no video to show.
    bool ShowRewardAD();

    // The game has no interstitials to load.
    void LoadInsertAD() {}

    // Keeps an action, which is not the one that a reward runs: see SDKManager.
    void ADDAward(Action award) { actionrewardAction = std::move(award); }

private:
    void LoadVideo() override { LoadRewardAD(); }
    void LoadRewardAD();
    void OnLoaded();
    void OnRewardRefused();
    void OnClosed();

    bool isVideoLoaded = false;
    Action actionrewardAction;
};

} // namespace Pelcro
