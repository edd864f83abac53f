/*
 * Lists the towns, decides the state each entry opens in, and shows the player's level and
 * experience. OnPreLoad makes one entry per table row, and a show then fills them from the save.
 * After that a watch on the level runs Promote, which offers or opens towns that have come within
 * reach. Entries call back to UpdateUnlocked, which recounts from the save and so refreshes the
 * title.
 */
#include "panels/town/Panel_Map_l.h"

#include "engine/motion/Tween.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/LanguageMgr.h"
#include "panels/town/MapPanelItem.h"
#include "town/DataMgr.h"
#include "town/rules/LevelRules.h"

namespace Pelcro {
namespace {

constexpr TextKey kTownsUnlocked{21, 6};
constexpr float kFillSeconds = 0.5f;

bool HasLevelFor(int mapRow)
{
    return Player().Level >= Map_Data::GetMap_DataByID(mapRow)->levelLimit;
}

// The table may list more towns than the save has. The first of those looks locked until the player is near it.
MapEntryState StateOf(int mapId)
{
    const int savedTowns = Player().MapDatas.Count();
    // With 3 saved towns and 5 in the table, town 3 is Locked while the level is below the limit
    // of row 2 and Unreachable after that; town 4 is Unreachable throughout.
    if (mapId >= savedTowns)
        return mapId == savedTowns && !HasLevelFor(mapId - 1) ? MapEntryState::Locked : MapEntryState::Unreachable;

    switch (GetMapdataById(mapId)->Status) {
    case TownStatus::Locked: return MapEntryState::Locked;
    case TownStatus::Unlocked: return MapEntryState::Unlocked;
    default: return MapEntryState::Visited;
    }
}

// A town asks for the level that goes with its place in the play order.
bool IsWithinReach(int mapId)
{
    const int place = GetMapIndexById(mapId);
    // The place serves as the row whose level limit applies: a town with id 4 in place 2 needs the
    // limit of row 2. The test for -1 comes first, so a town without a place is not looked up.
    return Map_Data::GetMap_DataByID(mapId)->IsAvailable() && place != -1 && HasLevelFor(place);
}

} // namespace

REGISTER_COMPONENT(Panel_Map_l);

void Panel_Map_l::Describe(Fields& fields)
{
    UIBase::Describe(fields);
    BIND(fields, m_ItemModel, MapItemRoot_Trans, UnlockTitle_Text, Level_Text, Level_Img, Close_Btn);
}

void Panel_Map_l::OnInit()
{
    CloseOnTap(Close_Btn);
    // Not added to disposables, so hiding the panel doesn't end this watch.
    Watch(m_UnlockCount, [this](int count) {
        const std::string share = Format("{0}/{1}", count, Map_Data::MapDataArray.Count());
        UnlockTitle_Text->SetText(LanguageMgr::GetTranstion(kTownsUnlocked, share));
    });
    UpdateUnlocked();
}

void Panel_Map_l::OnPreLoad()
{
    // Adds just the missing entries, so a repeated preload makes no duplicates.
    while (m_MapPanelItemList.Count() < Map_Data::MapDataArray.Count())
        m_MapPanelItemList.Add(Duplicate(m_ItemModel, MapItemRoot_Trans));
}

void Panel_Map_l::OnShow()
{
    UpdateUnlocked();
    Init(mPanelData.m_Unlock);
}

void Panel_Map_l::OnHide()
{
    disposables.Clear();
}

void Panel_Map_l::UpdateUnlocked()
{
    const auto isUnlocked = [](const auto& entry) { return entry.second.Status != TownStatus::Locked; };
    m_UnlockCount = static_cast<int>(std::ranges::count_if(Player().MapDatas, isUnlocked));
}

void Panel_Map_l::Init(bool unlock)
{
    // Entries get their state before the level is watched, because Promote compares against it.
    // The position in the list is the town's id.
    for (int mapId = 0; mapId < m_MapPanelItemList.Count(); ++mapId)
        m_MapPanelItemList[mapId]->Init(mapId, StateOf(mapId));

    disposables.Clear();
    // The unlock choice is kept for the whole show, so levels gained while the panel is open are
    // treated the same way.
    Watch(Player().Level, [this, unlock](int level) {
        Level_Text->SetText(Format("LV.{0}", level));
        Promote(unlock);
    }).AddTo(disposables);
    // Empties the bar so that it fills up from zero at each show.
    Level_Img->SetFillAmount(0);
    Watch(Player().Smile, [this](float smile) { ShowExperience(smile); }).AddTo(disposables);
}

void Panel_Map_l::Promote(bool unlock)
{
    for (int mapId = 0; mapId < m_MapPanelItemList.Count(); ++mapId) {
        MapPanelItem& entry = *m_MapPanelItemList[mapId];
        if (mapId >= Player().MapDatas.Count()) {
            // Towns beyond the save can't be sold; their look is just worked out again for the new
            // level.
            entry.m_Status = StateOf(mapId);
        } else if (StateOf(mapId) == MapEntryState::Locked && entry.m_Status == MapEntryState::Locked &&
                   IsWithinReach(mapId)) {
            // Reached when both the save and the entry say Locked, so a town already for sale
            // isn't offered again. Unlock writes the save, and ForSale changes the entry alone.
            if (unlock)
                entry.Unlock();
            else
                entry.m_Status = MapEntryState::ForSale;
        }
    }
}

void Panel_Map_l::ShowExperience(float smile)
{
    // A fill still running would go on moving the bar against the new value.
    KillTweens(Level_Img);
    if (IsAtTownsTopLevel())
        Level_Img->SetFillAmount(1);
    else
        TweenFill(Level_Img, smile / static_cast<float>(Hub().GetUpgradeExp()), kFillSeconds);
}

} // namespace Pelcro
