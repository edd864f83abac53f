/*
 * Forwards the events of SDKManager's bus to the first analytics service once its own Sign has
 * been answered. Only that callback sets isInit, so events that arrive before it each call Sign
 * again.
 */
#include "ads/services/SocialManager.h"

#include "ads/SDKManager.h"
#include "ads/services/CommonConfig.h"
#include "engine/core/Log.h"
#include "engine/platform/services/Services.h"

namespace Pelcro {

void SocialManager::OnStart()
{
    // The bus is looked up once, so it must exist before OnStart runs for events to be heard.
    if (SDKManager::eventAnalytics)
        Listen(*SDKManager::eventAnalytics,
               [this](const std::string& action, const std::string& label) { LogActionEvent(action, label); });
}

void SocialManager::Sign()
{
    const Action ready = Guarded([this] { isInit = true; });
    Services::Get().firstAnalytics->Initialize({CommonConfig::kFirstAnalyticsAppId.Get()}, ready);
}

void SocialManager::LogActionEvent(const std::string& action, const std::string& label)
{
    if (!isInit) {
        Log::Info("SocialManager: not ready for " + action);
        return Sign();
    }
    try {
        // The action is both the event's name and its parameter's key: "open" with "shop" sends
        // open with open=shop.
        Services::Get().firstAnalytics->Send({action, {{action, label}}});
        Log::Info("SocialManager: " + action);
    } catch (const std::exception& error) {
        Log::Error(error.what());
        throw;
    }
}

} // namespace Pelcro
