/*
 * Runs a book with two tabs, of which one page is active at a time. Each opening rebuilds the
 * customer cards for the current town and starts on the career page, while the level texts follow
 * the player's level and town through watchers. Cards are kept by customer kind and reused between
 * openings.
 */
#include "panels/hud/Panel_GameCareer.h"

#include "data/Player.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/ActionExtension.h"
#include "foundation/LanguageMgr.h"
#include "foundation/assets/SpriteMgr.h"
#include "shops/customers/CustomerShow.h"
#include "town/rules/LevelRules.h"
#include "town/rules/TaskRules.h"

namespace Pelcro {
namespace {

constexpr TextKey kSpendingNow{10, 41};
constexpr TextKey kSpendingNext{10, 42};

std::string SpendingPowerAt(int level)
{
    // The caller also asks for the level after the current one, which at the last level lies past
    // the table.
    if (level > Level_Data::LevelDataArray.Count())
        return "MAX";
    return GetLongString(Level_Data::GetLevel_DataByID(level)->personBlood);
}

// The customer kinds that this town's levels name, each with the first level that does.
OrderedMap<int, int> UnlockLevelsByKind()
{
    OrderedMap<int, int> unlockIdLv;
    const Map_Property& town = TownLevels();
    // The lower bound is exclusive and the upper inclusive: a limit of 10 and a maximum of 20 take
    // in levels 11 to 20.
    for (const Level_Property& level : Level_Data::LevelDataArray)
        if (level.id > town.levelLimit && level.id <= town.maxLevel)
            unlockIdLv.GetOrAdd(level.unlockPerson, level.id);
    return unlockIdLv;
}

} // namespace

REGISTER_COMPONENT(Panel_GameCareer);

void Panel_GameCareer::Describe(Fields& fields)
{
    UIBase::Describe(fields);
    BIND(fields, MapLv_Text, gold_Text, Up_Text, Npc_Com);
    BIND(fields, GameImg_Btn, Ach_Btn, Close_Btn, Career_Obj, Panel_Achi_Obj, dot_Obj);
}

void Panel_GameCareer::OnInit()
{
    // The sprites the tabs start with serve as the selected and unselected looks, so they must be
    // read before ShowPage first swaps them.
    btnMax = GameImg_Btn->Get<Image>()->GetSprite();
    btnMin = Ach_Btn->Get<Image>()->GetSprite();
    Listen(GameImg_Btn->Clicked, [this] { ShowPage(Page::Career); });
    Listen(Ach_Btn->Clicked, [this] { AchBtnOnCk(); });
    CloseOnTap(Close_Btn);
    // The texts depend on both the town and the level, so a change of either redraws them.
    Watch(Player().MapIndex, [this] { ShowLevel(); });
    Watch(Player().Level, [this] { ShowLevel(); });
}

void Panel_GameCareer::OnShow()
{
    ShowCustomers();
    // The achievements measure themselves as they are activated, which brings the tab's dot up to date.
    Panel_Achi_Obj->SetActive(true);
    // This comes after the activation above, and switches the achievements page off again.
    ShowPage(Page::Career);
}

void Panel_GameCareer::OnHide()
{
    SpriteMgr::UnloadCustomersSprite();
}

void Panel_GameCareer::ShowPage(Page page)
{
    const bool career = page == Page::Career;
    GameImg_Btn->Get<Image>()->SetSprite(career ? btnMax : btnMin);
    Ach_Btn->Get<Image>()->SetSprite(career ? btnMin : btnMax);
    Career_Obj->SetActive(career);
    Panel_Achi_Obj->SetActive(!career);
}

void Panel_GameCareer::ShowLevel()
{
    const int level = Player().Level;
    MapLv_Text->SetText(LanguageMgr::GetTranstion(TownLevels().mapName) + Format(" LV.{0}", level));
    gold_Text->SetText(LanguageMgr::GetTranstion(kSpendingNow) + SpendingPowerAt(level));
    Up_Text->SetText(LanguageMgr::GetTranstion(kSpendingNext) + SpendingPowerAt(level + 1));
}

void Panel_GameCareer::ShowCustomers()
{
    // Cards left from another town may be of kinds that this one lacks, so all are hidden before
    // the wanted ones return.
    for (const auto& [kind, card] : Npc)
        card->SetActive(false);
    for (const auto& [kind, level] : UnlockLevelsByKind()) {
        // The reference points into the map, so a new copy assigned to it is kept for the next
        // opening.
        Ref<CustomerShow>& card = Npc.GetOrAdd(kind);
        if (!card)
            card = Duplicate(Npc_Com, Npc_Com->Object().Parent());
        card->SetActive(true);
        // Moving each card in turn puts the cards among their siblings in the map's order,
        // whenever they were made.
        card->Object().MoveToFront();
        card->Info(kind, level);
    }
}

void Panel_GameCareer::GetAchievementOnRedDot()
{
    dot_Obj->SetActive(APPStaticFunction::HasClaimableAchievement());
}

} // namespace Pelcro
