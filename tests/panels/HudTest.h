#pragma once

#include "foundation/ui/UIMgr.h"
#include "playtest/Labels.h"
#include "playtest/Objects.h"
#include "support/TownTest.h"
#include "town/CDMgr.h"

namespace Pelcro {

// The first town in free play, with nothing built and nothing on the screen but the HUD.
class HudTest : public TownTest {
protected:
    void SetUp() override
    {
        Boot();
        ClearScreen();
    }

    void ClearScreen()
    {
        game->Wait(0.2);
        UIMgr::ClearWaitingList();
        UIMgr::HideAll(false);
    }
    void SetLevel(int level)
    {
        Player().Level = level;
        ClearScreen();
    }
    void GoToTown(int index)
    {
        GoTo(index);
        ClearScreen();
    }

    // Leaves a timer one second from its end, and lets it run out.
    void RunOut(const std::string& timer)
    {
        CDMgr::GetTimesCD(timer)->m_CD = 1;
        game->Wait(1.2);
    }

    static bool Shows(std::string_view path) { return playtest::FindObject(path).IsActiveInHierarchy(); }
    static std::string Label(std::string_view path) { return playtest::LabelText(path); }
};

} // namespace Pelcro
