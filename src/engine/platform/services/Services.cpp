#include "engine/platform/services/Services.h"

#include "engine/platform/services/LocalReports.h"
#include "engine/platform/services/SponsorNetwork.h"

namespace engine {

Services& Services::Get()
{
    // Never destroyed: the crash reporter listens to the log for as long as anything can fail.
    static auto* const services = new Services{
        .firstAds = std::make_shared<SponsorNetwork>(),
        .secondAds = std::make_shared<SponsorNetwork>(),
        .firstAnalytics = std::make_shared<LocalAnalytics>("analytics-1.log"),
        .secondAnalytics = std::make_shared<LocalAnalytics>("analytics-2.log"),
        .thirdAnalytics = std::make_shared<LocalAnalytics>("analytics-3.log"),
        .crashReporter = std::make_shared<LocalCrashReporter>(),
    };
    return *services;
}

} // namespace engine
