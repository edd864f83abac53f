#pragma once

#include "engine/platform/UserSettings.h"

// The identifiers and keys of the outside services. They are settings, empty unless set, and are never logged.
namespace Pelcro::CommonConfig {

struct Identifier {
    std::string_view setting;

    std::string Get() const { return engine::UserSettings::Get(setting); }
};

// The first ad network: its prefix, 16 digits, a tilde (the application) or a slash (a unit), and 10 digits.
constexpr Identifier First_AppIds{"first_ads_app_id"};
constexpr Identifier First_InsertIds{"first_ads_interstitial_id"};
constexpr Identifier First_RewardIds{"first_ads_reward_id"};

// The second ad network: 15 digits, an underscore and 15 digits.
constexpr Identifier Second_RewardId_s{"second_ads_reward_id"};

constexpr Identifier kFirstAnalyticsAppId{"first_analytics_app_id"}; // 16 digits.
constexpr Identifier kSecondAnalyticsKey{"second_analytics_key"};    // 22 letters and digits.
constexpr Identifier kThirdAnalyticsKey{"third_analytics_key"};      // 24 hexadecimal digits.
constexpr Identifier kCrashReporterAppId{"crash_reporter_app_id"};   // 10 hexadecimal digits.
constexpr Identifier kCrashReporterKey{"crash_reporter_key"};        // Hexadecimal groups of 8, 4, 4, 4 and 12.

} // namespace Pelcro::CommonConfig
