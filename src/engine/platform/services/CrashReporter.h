#pragma once

#include <string>

namespace engine {

// A service that keeps the errors that nobody handled.
class CrashReporter {
public:
    virtual ~CrashReporter() = default;

    // In debug mode it also says what it is doing in the log.
    virtual void SetDebugMode(bool enabled) = 0;
    virtual void Initialize(const std::string& applicationId) = 0;
    virtual void EnableErrorHandler() = 0;
};

} // namespace engine
