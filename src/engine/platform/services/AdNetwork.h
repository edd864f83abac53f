#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

// One rewarded video: it is loaded, shown once, and then used up.
class RewardedVideo {
public:
    // Each is optional. They run on the main thread, possibly before the call that causes them returns, and may
    // drop the video.
    struct Handlers {
        std::function<void()> loaded;
        std::function<void(const std::string& message)> failedToLoad;
        std::function<void()> opening;
        std::function<void(const std::string& message)> failedToShow;
        std::function<void(int amount, const std::string& type)> rewardEarned;
        std::function<void()> rewardRefused;
        std::function<void()> closed;
    };

    virtual ~RewardedVideo() = default;

    virtual void Load() = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;

    Handlers on;
};

// A source of rewarded videos.
class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    virtual void Initialize(std::function<void()> completed) = 0;
    virtual std::shared_ptr<RewardedVideo> CreateRewardedVideo(const std::string& unitId) = 0;
};

} // namespace engine
