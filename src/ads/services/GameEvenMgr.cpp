#include "ads/services/GameEvenMgr.h"

#include "ads/services/AnalyticsServices.h"

namespace Pelcro {

void GameEvenMgr::SendGameEven(const std::string& evenName, const std::vector<std::string>& evenParams)
{
    // Some reports are sent in the middle of a purchase, which a failing service must not cut short.
    TryService([&] { FirstAnalyticsMgr::Instance().SendFirstEven(evenName, evenParams); });
    TryService([&] { SecondAnalyticsMgr::Instance().SendSecondEven(evenName, evenParams); });
}

} // namespace Pelcro
