#pragma once

#include <string>
#include <string_view>

// Settings that only someone who publishes the game has values for: lines of "name = value" in settings.conf in the
// data folder. The file is optional, and a line that starts with # is a comment.
namespace engine::UserSettings {

constexpr std::string_view kStoreAddress = "store_address";
constexpr std::string_view kPingHost = "ping_host";

// Empty unless it is set. The identifiers of the ad, analytics and crash services are read by their own names.
std::string Get(std::string_view name);

} // namespace engine::UserSettings
