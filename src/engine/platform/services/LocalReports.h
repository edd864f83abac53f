#pragma once

#include "engine/platform/services/Analytics.h"
#include "engine/platform/services/CrashReporter.h"

namespace engine {

// Analytics that stay on the device: one line an event, in a file of bounded size in the data folder.
class LocalAnalytics : public Analytics {
public:
    explicit LocalAnalytics(std::string fileName) : m_FileName(std::move(fileName)) {}

    void Initialize(const Account& account, std::function<void()> completed) override;
    bool IsInitialized() const override { return m_Initialized; }

    void ReportActivation() override;
    void Send(const AnalyticsEvent& event) override;

private:
    std::string m_FileName;
    bool m_Initialized = false;
};

// Writes the errors that the engine catches, and an exception that ends the game, to crashes.log in the data folder.
class LocalCrashReporter : public CrashReporter {
public:
    ~LocalCrashReporter() override;

    void SetDebugMode(bool enabled) override { m_Debug = enabled; }
    void Initialize(const std::string& applicationId) override;
    void EnableErrorHandler() override;

private:
    bool m_Debug = false;
    std::optional<int> m_Listener;
    std::string m_LastError;
};

} // namespace engine
