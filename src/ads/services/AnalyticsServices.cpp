/*
 * Starts the analytics services and turns a name with a flat list of strings into the event that
 * they take. The first and second managers both build events through MakeEvent, which refuses an
 * incomplete list, and each reads its key from CommonConfig when it starts. TryService is the
 * guard that callers put around a send.
 */
#include "ads/services/AnalyticsServices.h"

#include "ads/services/CommonConfig.h"
#include "engine/core/Log.h"
#include "engine/platform/services/Services.h"

namespace Pelcro {
namespace {

constexpr const char* kChannel = "Android";

// Nothing when a key lacks its value.
std::optional<AnalyticsEvent> MakeEvent(const std::string& name, const std::vector<std::string>& keysAndValues)
{
    if (keysAndValues.size() % 2 != 0)
        return std::nullopt;
    AnalyticsEvent event{name};
    // The list "level", "3", "coins", "50" gives the pairs level=3 and coins=50. The even size
    // checked above keeps i + 1 in range, and an empty list gives an event without parameters.
    for (size_t i = 0; i < keysAndValues.size(); i += 2)
        event.parameters.emplace_back(keysAndValues[i], keysAndValues[i + 1]);
    return event;
}

} // namespace

void TryService(const Action& call)
{
    // Only exceptions derived from std::exception stop here; anything else that is thrown still
    // reaches the caller.
    try {
        call();
    } catch (const std::exception& error) {
        Log::Error(error.what());
    }
}

void FirstAnalyticsMgr::InitFirstAnalytics()
{
    Analytics& service = *Services::Get().firstAnalytics;
    // On a service that is already up, a repeated call reports an activation instead of
    // initialising it again.
    if (service.IsInitialized())
        service.ReportActivation();
    else
        service.Initialize({CommonConfig::kFirstAnalyticsAppId.Get()}, [] { Log::Info("FirstAnalyticsMgr: ready"); });
}

bool FirstAnalyticsMgr::IsInitialized()
{
    return Services::Get().firstAnalytics->IsInitialized();
}

void FirstAnalyticsMgr::SendFirstEven(const std::string& evenName, const std::vector<std::string>& evenParams)
{
    if (!IsInitialized())
        return;
    std::optional<AnalyticsEvent> event = MakeEvent(evenName, evenParams);
    if (!event)
        return Log::Error("参数个数不对");
    event->value = 1;
    Services::Get().firstAnalytics->Send(*event);
    Log::Info("FirstAnalyticsMgr: " + evenName);
}

void SecondAnalyticsMgr::InitSecondAnalytics()
{
    Log::Info("SecondAnalyticsMgr: starting");
    Services::Get().secondAnalytics->Initialize({CommonConfig::kSecondAnalyticsKey.Get()}, {});
}

void SecondAnalyticsMgr::SendSecondEven(const std::string& evenName, const std::vector<std::string>& evenParams)
{
    Log::Info("SecondAnalyticsMgr: " + evenName);
    // An incomplete list is dropped without an error, though the name has been logged by then.
    if (const std::optional<AnalyticsEvent> event = MakeEvent(evenName, evenParams))
        Services::Get().secondAnalytics->Send(*event);
}

void ThirdAnalyticsMgr::InitThirdAnalytics()
{
    Services::Get().thirdAnalytics->Initialize({CommonConfig::kThirdAnalyticsKey.Get(), kChannel}, {});
}

} // namespace Pelcro
