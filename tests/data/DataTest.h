#pragma once

#include "data/Player.h"
#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Folders.h"
#include "support/SmallTables.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace Pelcro {

// A new player, not yet saved, with the small tables, an empty data folder and a clock that stands still.
class DataTest : public testing::Test {
protected:
    DataTest()
    {
        Log::SetEnabled(false);
        Folders::SetData(m_Folder.Path());
        Clock::Use(m_Clock);
        UseSmallTables();
        PlayerDataMgr::PlayerData = PlayerData::NewPlayer();
    }

    const DateTime kStart{2027, 1, 4, 9};
    TempFolder m_Folder;
    std::shared_ptr<ManualClock> m_Clock = std::make_shared<ManualClock>(kStart);
};

} // namespace Pelcro
