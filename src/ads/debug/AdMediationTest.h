#pragma once

#include "foundation/Singleton.h"

namespace Pelcro {

// A developer's check of which ad networks come up.
class AdMediationTest : public Singleton<AdMediationTest> {
public:
    // Initialises each network, and logs how it fares. It must come before Show.
    void isStart();

    // Opens a notice with each network's state.
    void Show();
    void ShowForAdManager() { Show(); }

    static void FirstSign();
    void SocialManager() {}
    void RequestBanner() {}

private:
    struct Adapter {
        std::string name;
        bool ready = false;

        std::string Status() const;
    };

    void OnStart() override;

    Adapter m_First{"first"}, m_Second{"second"};
};

} // namespace Pelcro
