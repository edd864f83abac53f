/*
 * Draws one town's entry in the map list and handles its two buttons. Init stores the town and its
 * state and watches m_Status, so a later change, whether from Unlock or from the panel that owns
 * the list, redraws the look and the buttons. Buying pays first and then unlocks, which writes the
 * town's saved status and has the parent panel recount. Travelling removes the boss, plays a comic
 * and switches town in the comic's callback.
 */
#include "panels/town/MapPanelItem.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/ActionExtension.h"
#include "foundation/LanguageMgr.h"
#include "foundation/MusicMgr.h"
#include "foundation/assets/AssetMgr.h"
#include "foundation/assets/SpriteMgr.h"
#include "foundation/ui/UIMgr.h"
#include "foundation/ui/widgets/ChangeImageByStatus.h"
#include "panels/hud/Panel_Menu.h"
#include "panels/town/Panel_Map_l.h"
#include "tasks/comics/Panel_Comic.h"
#include "town/CDMgr.h"
#include "town/DataMgr.h"
#include "town/rules/BossRules.h"

namespace Pelcro {
namespace {

using enum MapEntryState;

constexpr TextKey kNeedsLevel{19, 20};

// Whichever town is bought, it is the town being played that sets the price.
const BigInt& Price()
{
    return CurrentMapRow().LockedGold;
}

bool IsUnlocked(int mapId)
{
    // A town that can't be found counts as locked.
    const Found<MapData> town = GetMapdataById(mapId);
    return town && town->Status != TownStatus::Locked;
}

void SendBossAway()
{
    // The boss timer is reset even when no boss is out; the steps below need one.
    CDMgr::OnCdReset(TimerName::kBoss);
    if (!APPStaticFunction::boss_Obj)
        return;
    if (const auto menu = UIMgr::GetUI<Panel_Menu>())
        menu->Boss_ObjHP(0, false);
    AssetMgr::Instance().UnloadAsset("boss");
    // The shared pointer is already null when Destroy runs, so code reached from there finds no
    // boss.
    std::exchange(APPStaticFunction::boss_Obj, nullptr)->Destroy();
}

} // namespace

REGISTER_COMPONENT(MapPanelItem);

void MapPanelItem::Describe(Fields& fields)
{
    BIND(fields, m_Bg, m_MapImage, m_MapNameText, m_MapDetailText, m_LevelText, m_MapLockedText, m_WarningText);
    BIND(fields, m_ChangeMapButton, m_UnlockMapButton, isGold_Text, m_CurrentObj);
    BIND(fields, m_MapNameColor, m_MapDetailColor, m_DarkColor);
}

void MapPanelItem::OnCreate()
{
    Listen(m_UnlockMapButton->Clicked, [this] {
        PlaySound(Sounds::kClick);
        Buy();
    });
    Listen(m_ChangeMapButton->Clicked, [this] {
        PlaySound(Sounds::kClick);
        ChangeMap();
    });
}

const Map_Property& MapPanelItem::m_MapData() const
{
    // The lookup is dereferenced unchecked, so m_MapId must be the id of a table row.
    return *Map_Data::GetMap_DataByID(m_MapId);
}

void MapPanelItem::Init(int mapId, MapEntryState status)
{
    // Drops the watch of an earlier Init, so that a repeated call doesn't leave two watchers
    // redrawing this entry.
    disposable.Clear();
    m_MapId = mapId;
    const Map_Property& row = m_MapData();
    m_MapNameText->SetText(LanguageMgr::GetTranstion(row.mapName));
    m_MapDetailText->SetText(LanguageMgr::GetTranstion(row.mapExplain));
    m_LevelText->SetText(LanguageMgr::GetTranstion(kNeedsLevel, row.levelLimit));
    m_LevelText->SetActive(row.levelLimit > 0);
    isGold_Text->SetText(GetLongString(Price()));

    m_Status = status;
    Watch(m_Status, [this](MapEntryState state) {
        ShowLook(state);
        ShowButtons(state);
    }).AddTo(disposable);
}

void MapPanelItem::ShowLook(MapEntryState state)
{
    // Relies on the order of MapEntryState: ForSale, Unlocked and Visited are lit, Unreachable and
    // Locked are dark.
    const bool lit = state >= ForSale;
    m_Bg->m_IsOn = lit;
    m_MapNameText->SetColor(lit ? m_MapNameColor : m_DarkColor);
    m_LevelText->SetColor(lit ? m_MapNameColor : m_DarkColor);
    m_MapDetailText->SetColor(lit ? m_MapDetailColor : m_DarkColor);

    // A locked town still shows its picture, in grey. The locked text replaces it when the town is
    // unreachable or unavailable.
    const bool pictured = state != Unreachable && m_MapData().IsAvailable();
    m_MapImage->SetActive(pictured);
    m_MapLockedText->SetActive(!pictured);
    if (pictured)
        m_MapImage->SetSprite(SpriteMgr::GetMapPanelItemSpriteById(m_MapId));
    m_MapImage->SetGrey(!lit);
}

void MapPanelItem::ShowButtons(MapEntryState state)
{
    const bool available = m_MapData().IsAvailable();
    // The locked town right after an unlocked one shows its buy button, though disabled. With town
    // 2 unlocked and towns 3 and 4 locked, 3 gets the button if it is available and 4 gets the
    // warning.
    const bool isNext = state == Locked && IsUnlocked(m_MapId - 1);
    const bool isHere = m_MapId == GetCurrentMapId();

    m_UnlockMapButton->SetActive(available && (isNext || state == ForSale));
    m_UnlockMapButton->SetInteractable(state == ForSale && CurrentTown().Gold >= Price());
    m_WarningText->SetActive((state == Locked && !isNext) || (state == ForSale && !available));
    m_CurrentObj->SetActive(state >= Unlocked && isHere);
    m_ChangeMapButton->SetActive(state >= Unlocked && !isHere);
}

void MapPanelItem::Buy()
{
    // Gold is asked for after the state check, and a refused payment leaves the town as it was.
    if (m_Status == ForSale && Hub().UseGold(Price(), true))
        Unlock();
}

void MapPanelItem::Unlock()
{
    m_Status = Unlocked;
    GetMapdataById(m_MapId)->Status = TownStatus::Unlocked;
    // Must follow the write above, because the panel counts unlocked towns from the saved
    // statuses.
    Object().GetInParent<Panel_Map_l>()->UpdateUnlocked();
}

void MapPanelItem::ChangeMap()
{
    SendBossAway();
    // The callback captures the id by value, so it doesn't depend on this entry still existing
    // when the comic ends.
    UIMgr::ShowPanel<Panel_Comic>()->Init(Panel_Comic::ArrivalIn(m_MapId), [mapId = m_MapId] {
        // Runs before ChangeMap, so it marks the town being left, not the one being entered.
        CurrentTown().Status = TownStatus::Entered;
        // ChangeMap is given the town's place in the play order, which can differ from its id.
        GameMgr::ChangeMap(GetMapIndexById(mapId));
    });
}

} // namespace Pelcro
