/*
 * Starts the three analytics services in a fixed order, the third one first, each in its own
 * TryService call.
 */
#include "ads/SDKMgr.h"

#include "ads/services/AnalyticsServices.h"

namespace Pelcro {

void SDKMgr::InitSDK()
{
    TryService([] { ThirdAnalyticsMgr::Instance().InitThirdAnalytics(); });
    TryService([] { FirstAnalyticsMgr::Instance().InitFirstAnalytics(); });
    TryService([] { SecondAnalyticsMgr::Instance().InitSecondAnalytics(); });
}

} // namespace Pelcro
