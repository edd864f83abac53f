/*
 * Builds the record of a player who starts now: clocks, town order, towns, diamonds and sign-in
 * day.
 */
#include "data/save/PlayerData.h"

#include "data/Player.h"
#include "foundation/LanguageMgr.h"

namespace Pelcro {
namespace {

// The last list that is meant for the device's language, or else list 0.
int ChooseMapList()
{
    if (Constants().selectMapByLanguage != 1)
        return 0;
    // Searched from the end, so the highest matching id wins; row 0 is not tested, being the
    // fallback anyway.
    for (int id = GameMapList_Data::GameMapListDataArray.Count() - 1; id > 0; --id)
        if (GameMapList_Data::GetGameMapList_DataByID(id)->systemLanguage ==
            static_cast<int>(LanguageMgr::systemLanguage))
            return id;
    return 0;
}

} // namespace

std::unique_ptr<PlayerData> PlayerData::NewPlayer()
{
    auto player = std::make_unique<PlayerData>();
    // Both clocks start now, so that no time before the first start counts as time away.
    player->PlayerLostFocusTime = GameTimeStamp();
    player->PlayerOfflineTime = GameTimeStamp();
    player->MapListId = ChooseMapList();
    for (int mapId = 0; mapId < kTownCount; ++mapId)
        player->MapDatas.Add(mapId, mapId);
    player->Diamond = Constants().defaultDiamond;
    player->NextRewardDate = GameTimeStamp().Date();
    return player;
}

} // namespace Pelcro
