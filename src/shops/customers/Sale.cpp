/*
 * Works out what one shopping list earns: the list's own total, then the manager's critical skill,
 * then the income boosts. The order counts, because the boosts multiply an amount that the manager
 * may already have raised.
 */
#include "shops/customers/Sale.h"

#include "data/save/TimerName.h"
#include "data/tables/OfferTables.h"
#include "shops/Shop.h"
#include "town/CDMgr.h"
#include "town/DataMgr.h"

namespace Pelcro {
namespace {

float BoostFactor(bool running, int rowId)
{
    return running ? GoldX2_Data::GetGoldX2_DataByID(rowId)->resultBf : 1;
}

} // namespace

Sale RingUp(Shop& shop, const Shopping::ShoppingList& list)
{
    Sale sale{Shopping::ProductData::Consume(list)};
    const Found<ManagerData> manager = GetManagerData(shop.GetShopData().m_CurrentManager);
    if (manager && manager->GetSkillType(true) == NpcSkillType::CritSkill) {
        sale.critical = manager->IsCritActived();
        sale.amount = manager->GetManagerAttrAdd(sale.amount, sale.critical);
    }

    // The shops' own bonus counts only on top of a boost.
    const bool doubled = CDMgr::IsRunning(TimerName::kDoubleIncome), boosted = CDMgr::IsRunning(TimerName::kVideoBoost);
    if (doubled || boosted) {
        // A boost that is not running counts as 1 and leaves the product alone. Factors of 2 and 3
        // with a bonus of 0.5 would give 2 * 3 + 0.5 = 6.5.
        const float boosts = BoostFactor(doubled, GoldX2_Property::kDoubleIncomeId) *
                             BoostFactor(boosted, GoldX2_Property::kVideoBoostId);
        sale.amount = Decimal(sale.amount.ToFloat() * (boosts + DataMgr::GetShopBonus()));
    }
    return sale;
}

} // namespace Pelcro
