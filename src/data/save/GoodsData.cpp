/*
 * Works out what a goods slot stands on, costs and sells for. The slot's only position is
 * m_GoodsId, a row of its shop's table, and prices are summed from the slot's rows up to it.
 * Manager and research bonuses are added on top when a price is asked for, so nothing priced is
 * stored.
 */
#include "data/save/GoodsData.h"

#include "data/Player.h"

namespace Pelcro {
namespace {

const auto& RowsOf(int shopId)
{
    return GetGoodsDictionaryData(shopId)->GoodsDictionaryDataArray;
}

// The fraction that a shop's manager adds to its prices. A base skill for prices replaces a starred one.
float ManagerPriceBonus(int shopId)
{
    const auto manager = GetManagerData(GetShopdata(shopId)->m_CurrentManager);
    if (!manager)
        return 0;

    const Direct_Property& row = manager->Row();
    int percent = 0;
    // A gold bonus is a percentage of the whole price, so 150 adds 50, while the online figure is
    // already the addition.
    if (row.SkillType == NpcSkillType::goldAddSkill)
        percent = manager->GetGoldBonus() - 100;
    else if (row.SkillType == NpcSkillType::OnlineSkill)
        percent = manager->GetOnline();

    // The base skill reads the table's figures, not the manager's own.
    if (row.unbSkills == NpcSkillType::goldAddSkill)
        percent = row.goldBonus - 100;
    else if (row.unbSkills == NpcSkillType::OnlineSkill)
        percent = row.online;
    return static_cast<float>(percent) / 100;
}

} // namespace

const GoodsDictionaryProperty& GoodsData::Row() const
{
    return *GetGoodsDictionaryData(m_ShopId)->GetGoodsDictionaryDataByID(m_GoodsId);
}

std::pair<GoodsCurrency, BigInt> GoodsData::GetCurGoodsTypeCostGold() const
{
    return {Row().pointCostType, Row().pointCost};
}

bool GoodsData::IsMax(int slot)
{
    if (Row().type == slot)
        return Row().IsLast();
    // The row belongs to another slot, so m_GoodsId moves to the first row of the slot asked for.
    for (const auto& [id, row] : RowsOf(m_ShopId))
        if (row.type == slot && row.IsFirst())
            m_GoodsId = row.id;
    return false;
}

bool GoodsData::IsMax() const
{
    return m_Rank == GoodsDictionaryProperty::kTopRank && Row().IsLast();
}

Decimal GoodsData::Price(int isManagerId) const
{
    Decimal base = PriceTxt();
    if (base == 0)
        return base;
    const float managerBonus = ManagerPriceBonus(m_ShopId);
    const float factor = isManagerId == kWithManager ? 1 + managerBonus : 1;
    // The bonuses add up rather than multiply: a base of 20 with a manager's 0.5 and research of
    // 10 gives 20 * 1.6 = 32.
    return std::max<Decimal>(0, base * Decimal(factor + 0.01f * GetScienceAttId(ResearchKind::GoodsPrice)));
}

Decimal GoodsData::PriceTxt() const
{
    const int slot = Row().type;
    Decimal sum;
    // Each row holds only its own increase: bases of 10, 5 and 5 make 20 on the third row. Ids
    // must therefore rise along a slot.
    for (const auto& [id, row] : RowsOf(m_ShopId))
        if (row.type == slot && row.id <= m_GoodsId)
            sum += Decimal(row.priceBase);
    return std::max<Decimal>(0, sum);
}

float GoodsData::AddMax() const
{
    const bool granted = IsUnlocked() && IsLV() == GoodsDictionaryProperty::kTopLevel;
    return granted ? static_cast<float>(Row().goldTxt) * 0.01f : 0;
}

} // namespace Pelcro
