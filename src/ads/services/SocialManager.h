#pragma once

#include "foundation/Singleton.h"

namespace Pelcro {

// Passes what is raised on SDKManager's event bus to the first analytics service.
class SocialManager : public CSingletonMono<SocialManager> {
public:
    void Sign() override;

    // An event that comes before the service is up starts it, and is dropped.
    void LogActionEvent(const std::string& action, const std::string& label);

private:
    void OnStart() override;

    bool isInit = false;
};

} // namespace Pelcro
