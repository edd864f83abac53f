#pragma once

#include "ads/services/AdNetworkManager.h"

namespace Pelcro {

// The first ad network. It pays for a video that is watched to the end.
class FirstADSManager : public AdNetworkManager<FirstADSManager> {
public:
    void Sign() override;

    bool IsRewardLoaded() const { return rewardAD && rewardAD->IsLoaded(); }
    void ShowRewardAD();

    // The game has no interstitials to load.
    void InitInsertAD() {}

private:
    void LoadVideo() override { InitRewardAD(); }
    void InitRewardAD();
    void OnRewardEarned(int amount, const std::string& type);
    void OnFailedToShow(const std::string& message);
};

} // namespace Pelcro
