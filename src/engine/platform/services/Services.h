#pragma once

#include "engine/platform/services/AdNetwork.h"
#include "engine/platform/services/Analytics.h"
#include "engine/platform/services/CrashReporter.h"

namespace engine {

// The outside services in use. They start as the local ones, and a test may put others in their place.
struct Services {
    static Services& Get();

    std::shared_ptr<AdNetwork> firstAds;
    std::shared_ptr<AdNetwork> secondAds;
    std::shared_ptr<Analytics> firstAnalytics;
    std::shared_ptr<Analytics> secondAnalytics;
    std::shared_ptr<Analytics> thirdAnalytics;
    std::shared_ptr<CrashReporter> crashReporter;
};

} // namespace engine
