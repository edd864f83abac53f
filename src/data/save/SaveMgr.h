#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Pelcro {

// Saves during play: every three minutes, and when the game loses focus.
class SaveMgr : public Component {
public:
    static Ref<SaveMgr> Instance;

    // Creates the one instance, unless it exists.
    static void Init();

    // Saves now. Offline earnings count from this moment, unless an absence is still to be measured.
    static void SaveGameData();

    // Offers what the town earned during an absence, and saves. It needs a town, so it is in town/OfflineEarnings.cpp.
    static void OnHandleOffLineTime();
    // The seconds since the absence began. Asking ends it.
    static int GetPlayerOfflineSceonds();

private:
    void OnStart() override;
    void OnFocus(bool focused) override;

    // The player came back between two towns, and the next one's HUD is to measure the absence. Until then it stays
    // open, across any save and a quit too.
    static inline bool s_AbsenceOpen = false;
};

} // namespace Pelcro
