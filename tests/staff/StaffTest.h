/*
 * Boots the town game from a save edited for staff tests and gives them shortcuts into the running
 * game, so Open() has to run before the other helpers.
 */
#pragma once

#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "foundation/ui/UIMgr.h"
#include "playtest/Objects.h"
#include "shops/Shop.h"
#include "staff/managers/Hiring.h"
#include "support/TownTest.h"

namespace Pelcro {

// A player with two shops in each of the first two towns, the level for managers and research, and plenty to spend.
class StaffTest : public TownTest {
protected:
    static constexpr int kFarShop = 8;

    void Open()
    {
        Boot([] {
            OpenShops(0, 2);
            OpenShops(1, 2);
            Player().Level = Constants().scienceUnlock_Level;
            Player().Diamond = 1000;
            CurrentTown().ResearchPoints = 5000;
            // Too large for a 64-bit integer literal, so it is parsed from text.
            CurrentTown().Gold = BigInt::Parse("1000000000000000000000000");
        });
        game->Wait(1);
    }

    void ScrollAndTap(std::string_view path)
    {
        // An object outside the view of its list has to be scrolled into it before the tap can
        // reach it.
        ScrollView::ScrollIntoView(playtest::FindObject(path));
        game->Tap(path);
    }

    static std::string Words(std::string_view path) { return playtest::FindObject(path).Get<Text>()->GetText(); }

    // The reference is to the game's own record, so a test can change the manager in place.
    static ManagerData& Employ(int id, int shop = kNoId)
    {
        EnlistManager(id);
        DataMgr::SetManager(shop, id, false);
        return *GetManagerData(id);
    }

    static Shop& FirstShop() { return *Hub().GetShopById(0); }
    static int ManagerOf(int shop) { return GetShopdata(shop)->m_CurrentManager; }
};

} // namespace Pelcro
