#pragma once

#include "engine/platform/services/AdNetwork.h"

namespace engine {

// The ad network that needs no network: its video is a sponsor card, which the game draws.
class SponsorNetwork : public AdNetwork {
public:
    static constexpr float kCardSeconds = 5;

    // Shows the card and calls `closed` when it goes, saying whether it was watched to the end.
    using Presenter = std::function<void(std::function<void(bool watched)> closed)>;
    // Without one, every video fails to show.
    static void SetPresenter(Presenter presenter);

    void Initialize(std::function<void()> completed) override;
    std::shared_ptr<RewardedVideo> CreateRewardedVideo(const std::string& unitId) override;
};

} // namespace engine
