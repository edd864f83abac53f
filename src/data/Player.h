#pragma once

#include "data/save/PlayerDataMgr.h"
#include "data/tables/AppConst.h"
#include "data/tables/ProgressTables.h"

// The live player, and the questions about it that need only the save and the tables. None needs a loaded town.
namespace Pelcro {

// The whole save, and the record of the town the player is in. Both throw until the save is loaded.
PlayerData& Player();
MapData& CurrentTown();

// Now, by the clock that ignores changes of the system time.
DateTime GameTimeStamp();
// Today, by that clock.
DateTime GameToday();
// Brings the stored days of the last daily reset and the last sign-in that the clock has since gone back past back to
// today: a clock turned back makes no new day, and the next day is a new one as usual rather than once the clock has
// caught up with them. Done where the day is taken up: at start, at the daily check and when the calendar opens.
void TakeUpToday();

// Towns. MapIndex is a place in the play order, not a town id. GetMapIndexById gives -1 for a town not in that order.
int GetCurrentMapId();
int GetMapIdByIndex(int index);
int GetMapIndexById(int mapId);
Found<MapData> GetMapdataById(int mapId);

// The player's level capped by the current town's highest; the row of the uncapped level; the current town's row.
int CheckLevelByMap();
const Level_Property& PlayerLevelRow();
const Map_Property& CurrentMapRow();

// A shop of any town, and the number of open shops in all of them.
Found<ShopData> GetShopdata(int shopId);
int GetShopCount();

// The current town's mean earnings in a minute, but at least the floor that rewards are sized by.
BigInt GetMinuteBonus();

// A manager's record, which is made on first use. Nothing for kNoId or an id beyond the table.
Found<ManagerData> GetManagerData(int managerId);

// The sum of the finished research of a kind.
float GetScienceAttId(ResearchKind kind);

// That sum as a value to subscribe to. It changes when SciensTotalAttInfo brings all the totals up to date.
const Observable<float>& GetScienceTotalById(ResearchKind kind);
void SciensTotalAttInfo();

} // namespace Pelcro
