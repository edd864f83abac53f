/*
 * Puts together short texts about shops from translations, formatted numbers and colour markup,
 * and keeps no state.
 */
#include "shops/ShopTexts.h"

#include "data/tables/ShopTables.h"
#include "foundation/ActionExtension.h"
#include "foundation/LanguageMgr.h"
#include "town/rules/NumberRules.h"

namespace Pelcro::ShopTexts {
namespace {

constexpr TextKey kFree{14, 3};
constexpr TextKey kTopLevel{32, 14};
constexpr std::string_view kBonusGreen = "51FF00";

} // namespace

std::string Name(int shopId)
{
    return LanguageMgr::GetTranstion(ShopLevelUp_Data::GetShopLevelUp_DataByID(shopId)->shopName);
}

std::string Price(const BigInt& price)
{
    // Anything not above zero reads as free, including a price that Discounted has brought down to
    // 0.
    return price > 0 ? GetLongString(price) : LanguageMgr::GetTranstion(kFree);
}

std::string Bonus(std::string_view remark)
{
    return APPStaticFunction::SetColorStr(kBonusGreen, remark);
}

std::string Bonus(int amount)
{
    // The plus sign is part of the pattern, so the wording suits gains only.
    return amount == 0 ? "" : Bonus(Format("(+{0})", amount));
}

std::string TopLevel()
{
    return LanguageMgr::GetTranstion(kTopLevel);
}

} // namespace Pelcro::ShopTexts
