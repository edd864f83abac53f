#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct AnalyticsEvent {
    std::string name;
    std::vector<std::pair<std::string, std::string>> parameters;
    std::optional<float> value;
};

// A service that is told what the player does.
class Analytics {
public:
    struct Account {
        std::string key;
        std::string channel;
    };

    virtual ~Analytics() = default;

    // `completed` may be empty, and may run before this returns.
    virtual void Initialize(const Account& account, std::function<void()> completed) = 0;
    virtual bool IsInitialized() const = 0;

    virtual void ReportActivation() = 0;
    virtual void Send(const AnalyticsEvent& event) = 0;
};

} // namespace engine
