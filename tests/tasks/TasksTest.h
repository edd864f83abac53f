#pragma once

#include "playtest/Labels.h"
#include "playtest/Objects.h"
#include "support/TownTest.h"

namespace Pelcro {

// A player late in the first town, with five shops and every kind of task unlocked.
class TasksTest : public TownTest {
protected:
    void Open(const Action& prepare = {})
    {
        Boot([prepare] {
            OpenShops(0, 5);
            Player().Level = 14;
            Player().Diamond = 0;
            if (prepare)
                prepare();
        });
        game->Wait(0.5);
        UIMgr::ClearWaitingList();
        UIMgr::HideAll(false);
    }

    static bool Shows(std::string_view path) { return playtest::FindObject(path).IsActiveInHierarchy(); }
};

} // namespace Pelcro
