#pragma once

#include "ads/SDKMgr.h"

// The three analytics services. An event's parameters are read as pairs of a key and a value.
namespace Pelcro {

// Calls a service. If it throws, that is logged and the game goes on without it.
void TryService(const Action& call);

class FirstAnalyticsMgr : public SDKService<FirstAnalyticsMgr> {
public:
    void InitFirstAnalytics();
    static bool IsInitialized();

    // Until the service is initialised, events are dropped.
    void SendFirstEven(const std::string& evenName, const std::vector<std::string>& evenParams);
};

class SecondAnalyticsMgr : public SDKService<SecondAnalyticsMgr> {
public:
    void InitSecondAnalytics();
    void SendSecondEven(const std::string& evenName, const std::vector<std::string>& evenParams);
};

// It is only started, and receives no events.
class ThirdAnalyticsMgr : public SDKService<ThirdAnalyticsMgr> {
public:
    void InitThirdAnalytics();
};

} // namespace Pelcro
