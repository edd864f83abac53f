/*
 * Holds what the levelled figures of a shop share: raising the level, testing whether the next one
 * can be paid, and discounting its price.
 */
#include "shops/ShopLevel.h"

#include "data/Player.h"
#include "foundation/Scaling.h"

namespace Pelcro::Shopping {

ShopLevel::ShopLevel(int shopId, int level, SavedLevel saved)
    : m_ShopId(shopId), m_LevelupData(*ShopLevelUp_Data::GetShopLevelUp_DataByID(shopId)), m_Level(level),
      m_Saved(saved)
{
}

void ShopLevel::LevelUp()
{
    if (m_Level >= m_MaxLevel)
        return;
    // The live level and the saved one rise together, and before UpdateData, which derives the new
    // figures and the next price from the level.
    ++m_Level;
    ++(Record().*m_Saved);
    UpdateData();
}

bool ShopLevel::LevelUpAllowed() const
{
    return !LevelMax() && CurrentTown().Gold >= m_LevelUpCost;
}

ShopData& ShopLevel::Record() const
{
    return CurrentTown().Shops.At(m_ShopId);
}

BigInt ShopLevel::Discounted(const BigInt& price) const
{
    // The discount is subtracted from the manager's factor: 0.9 less 0.25 leaves 0.65 of the
    // price. The floor of 0 keeps a large discount from making the price negative.
    const float discount = CurrentTown().Ornamental.GetBuffValue(OrnamentalType::Icecream);
    return BigMultiply(price, std::max(0.0f, m_ManagerSkill_LevelUpCost - discount));
}

} // namespace Pelcro::Shopping
