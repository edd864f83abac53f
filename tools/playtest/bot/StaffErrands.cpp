// Hiring, training and research.

#include "data/Staffing.h"
#include "engine/core/Numbers.h"
#include "playtest/bot/Errand.h"
#include "shops/Shop.h"
#include "staff/managers/Hiring.h"
#include "staff/managers/Training.h"
#include "staff/research/Goverment.h"
#include "staff/research/Research.h"
#include "town/DataMgr.h"
#include "tutorial/TutorialMgr.h"

#include <fmt/format.h>

namespace playtest {
namespace {

using namespace Pelcro;

// Opens the list of the town's shops and their managers, and taps a button in one shop's row.
void TapInStaffList(Hands& hands, int shopId, std::string_view button)
{
    // Does nothing if the list is showing already, so the next errand of the same visit goes
    // straight to its row. In town 2, the row of shop 7 is "2_7".
    hands.Open("Panel_ShopNpcShow", "GetManager_Btn");
    hands.Tap(fmt::format("Panel_ShopNpcShow/{}_{}/{}", GetCurrentMapId(), shopId, button));
}

void ListTraining(Errands& errands)
{
    for (const auto& [shopId, shop] : CurrentTown().Shops) {
        const Found<ManagerData> manager = GetManagerData(shop.m_CurrentManager);
        // Passes over shops whose manager is not found as well as managers who can gain no further
        // star.
        if (!manager || !CanGainStar(*manager))
            continue;
        const auto train = [shopId = shopId](Hands& hands) { TapInStaffList(hands, shopId, "Replace_Btn"); };
        // The price belongs to the manager but the tap to the shop's row, so the lambda needs the
        // shop's id alone.
        errands.push_back({"staff", "training", train, Currency::Gold, NextStarPrice(manager->m_Id)});
    }
}

// The newest shop takes the most, so it is staffed first.
void ListHiring(Errands& errands)
{
    const auto& shops = Hub().m_ShopList;
    // Searches from the back of the list, where the newest shop stands, for one that is open and
    // has no manager. Only that shop gets errands, so vacancies are filled one at a time.
    const auto vacant = std::find_if(shops.rbegin(), shops.rend(), [](const Ref<Shop>& shop) {
        return shop->IsOpen() && shop->GetShopData().m_CurrentManager == kNoId;
    });
    if (vacant == shops.rend())
        return;
    const int shopId = (*vacant)->m_ShopId;

    const List<int> candidates = CandidatesOnOffer();
    // Each candidate is an errand of its own, and Choose settles on the cheapest, as their worth
    // is the same.
    for (const int id : candidates) {
        const auto hire = [shopId, id](Hands& hands) {
            TapInStaffList(hands, shopId, "NotNpc_Btn");
            hands.Tap(fmt::format("Panel_JobsNpc_l/{}/buyDiamond_But", id));
        };
        errands.push_back({"hiring", "hire", hire, Currency::Diamond, HirePrice(id)});
    }
    // New candidates are asked for only when none are left on offer and isJobAllNpc is not set.
    if (candidates.empty() && !Player().isJobAllNpc) {
        const auto refresh = [shopId](Hands& hands) {
            TapInStaffList(hands, shopId, "NotNpc_Btn");
            hands.Tap("Panel_JobsNpc_l/Advanced_Btn");
        };
        // While isFreeJob is set the price is 0, so the errand can be run even with no diamonds.
        const int price = Player().isFreeJob ? 0 : ToInt(Constants().jobsExpDiamond);
        // The place differs from "hiring", so a visit ends after the refresh, and hiring starts
        // again from the free town.
        errands.push_back({"candidates", "candidates", refresh, Currency::Diamond, price});
    }
}

void OpenResearch(Hands& hands)
{
    hands.Open("Panel_Science_l", Hub().m_Goverment);
}

// Research that ended while the game was closed opens the next of its column only once the panel has been seen.
bool HasResearchNews()
{
    // Looks at the first unfinished item of each column. If that one is still locked, the column
    // has something to open; a column without unfinished items is passed over.
    for (int column = 0; column < kResearchColumns; ++column) {
        const int next = Research::FirstWhere(
            [column](const ScienceData& item) { return !item.m_IsCom && Research::Column(item.id) == column; });
        if (next != kNoId && !Player().Sciences.At(next).m_isUnlock)
            return true;
    }
    // With no entries at all, the panel has to be visited as well.
    return Player().Sciences.empty();
}

void ListResearch(Errands& errands)
{
    // Opening the panel is the whole errand, and it is free. Run again while the panel is open, it
    // spends no frame, which Bot::Run takes as a hindrance and puts off for 15 seconds.
    if (HasResearchNews())
        errands.push_back({"town hall", "research news", OpenResearch});
    for (const auto& [id, item] : Player().Sciences) {
        // Leaves what is unlocked, not completed and without m_UnlockCD set.
        if (!item.m_isUnlock || item.m_UnlockCD || item.m_IsCom)
            continue;
        // The item is tapped first and then the panel's common button, which does not name an item
        // itself.
        const auto start = [id = id](Hands& hands) {
            OpenResearch(hands);
            hands.Tap(fmt::format("Panel_Science_l/Tech{}/IsTech_Obj", id));
            hands.Tap("Panel_Science_l/ScienceTop_Btn");
        };
        const Science_Property& row = Research::Row(id);
        const Currency currency = row.resType == ResearchCurrency::Diamond ? Currency::Diamond : Currency::Research;
        // The price comes from the row's unlockLevel, in spite of that field's name.
        errands.push_back({"town hall", "research", start, currency, row.unlockLevel});
    }
}

} // namespace

void ListStaffErrands(Errands& errands)
{
    // Managers need both the level and the finished tutorial step; research below needs the level
    // alone.
    if (Player().Level >= Constants().managerUnlockLevel && TutorialMgr::IsDone(TutorialSteps::kManager)) {
        ListTraining(errands);
        ListHiring(errands);
    }
    if (Player().Level >= Constants().scienceUnlock_Level)
        ListResearch(errands);
}

} // namespace playtest
