#pragma once

#include "data/Player.h"
#include "engine/scene/Scenes.h"
#include "foundation/ui/UIMgr.h"
#include "playtest/Game.h"
#include "tasks/signin/Panel_SignIn.h"
#include "town/DataMgr.h"

#include <gtest/gtest.h>

#include <optional>

namespace Pelcro {

// The real game on the real tables, with a new player who is past the tutorial.
class TownTest : public testing::Test {
protected:
    // `prepare` edits the save just before the first town loads.
    void Boot(const Action& prepare = {})
    {
        const auto edit = [prepare](const Scene& scene) {
            if (scene.buildIndex == 0)
                return;
            Player().GameStart = true;
            Player().Tutorial = false;
            if (prepare)
                prepare();
        };
        const Subscription editing = Scenes::Loaded().Subscribe(edit);
        game.emplace(playtest::Options{.skipTutorial = true});
        editing.End();
        PutCalendarAway();
    }

    // Opens a town's first so many shops, and lets the next plot collect smiles.
    static void OpenShops(int town, int count)
    {
        int index = 0;
        for (auto& [id, shop] : GetMapdataById(town)->Shops) {
            if (index <= count)
                shop.m_LandState = index < count ? LandState::Open : LandState::CollectingSmiles;
            ++index;
        }
    }

    void GoTo(int town)
    {
        GameMgr::ChangeMap(GetMapIndexById(town));
        game->Step();
        game->WaitUntil([] { return static_cast<bool>(GameMgr::GetCurrentDataMgr()); }, 5);
        PutCalendarAway();
    }

    // It greets a player who has not signed in at every arrival.
    static void PutCalendarAway() { UIMgr::HideUI<Panel_SignIn>(); }

    std::optional<playtest::Game> game;
};

} // namespace Pelcro
