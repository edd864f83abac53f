#pragma once

#include "ads/SponsorCard.h"
#include "ads/services/FirstADSManager.h"
#include "foundation/ui/UIMgr.h"
#include "support/TownTest.h"
#include "town/CDMgr.h"

namespace Pelcro {

// A town with two open shops, and the steps of watching a video.
class AdsTest : public TownTest {
protected:
    static constexpr float kCardAndMore = 5.5f;

    void BootWithShops(const Action& prepare = {})
    {
        Boot([prepare] {
            OpenShops(0, 2);
            if (prepare)
                prepare();
        });
        game->Wait(1);
        ClearScreen();
    }

    // Puts away whatever popups the town has brought up meanwhile.
    static void ClearScreen()
    {
        UIMgr::ClearWaitingList();
        UIMgr::HideAll(false);
    }

    static bool IsCardShowing() { return static_cast<bool>(Singletons::FindActive<SponsorCard>()); }
    void WaitForNextVideo() { game->Wait(FirstADSManager::kReloadSeconds + 1); }
};

} // namespace Pelcro
