#pragma once

#include "foundation/Singleton.h"

namespace Pelcro {

// The network that serves the next video of each kind.
enum class E_ADREWARD_SOURCE { First, Second };
enum class E_ADINSERT_SOURCE { First, Second };

// An event's name and value.
using EventAnalytic = Signal<std::string, std::string>;

// Lets the two ad networks take turns, and holds a video's reward until one of them says that it is earned.
class SDKManager : public Singleton<SDKManager> {
public:
    static inline std::unique_ptr<EventAnalytic> eventAnalytics;

    Action rewardAction;

    // Starts both networks.
    void IsAwake();

    // Rewarded videos. The first network stands in when the second has none, so it alone decides whether one is ready.
    static bool IsRewardLoadedSpare();
    bool IsRewardLoaded() const;
    void ShowRewardAD();

    // What the networks report.
    void ShowRewardSucc();
    static void ShowRewardFail();

    // Interstitials, of which none is ever loaded.
    bool IsInsertLoaded() const;
    void ShowInsertAD();

    static void SendEvent(const std::string& eventName, const std::string& eventValue);

private:
    E_ADINSERT_SOURCE adInserType = E_ADINSERT_SOURCE::First;
    E_ADREWARD_SOURCE adRewardType = E_ADREWARD_SOURCE::First;
};

} // namespace Pelcro
