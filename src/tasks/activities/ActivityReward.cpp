/*
 * Works out the star bonus once for both the amount and its label, so that the two agree, and
 * switches the reward icons by currency.
 */
#include "tasks/activities/ActivityReward.h"

#include "engine/scene/Fields.h"
#include "foundation/Scaling.h"

#include <cmath>

namespace Pelcro {
namespace {

constexpr float kBonusPerStar = 0.05f;

float StarBonus(int stars)
{
    return static_cast<float>(stars) * kBonusPerStar;
}

} // namespace

BigInt BoostedReward(const BigInt& base, int stars)
{
    const float factor = StarBonus(stars) + 1;
    // Two stars on 1000 give a factor of 1.1 and so about 1100. A base too large for a float turns
    // infinite, and BigMultiply takes over.
    const float boosted = factor * base.ToFloat();
    return std::isfinite(boosted) ? BigInt(boosted) : BigMultiply(base, factor);
}

std::string StarBonusText(int stars)
{
    return Format("+{0:P0}", StarBonus(stars));
}

void RewardIcons::Describe(Fields& fields)
{
    BIND(fields, RewardIconGold_Img, RewardIconDiamond_Img, RewardIconSci_Img, RewardIconLV_Img);
}

void RewardIcons::Show(ExpType kind) const
{
    RewardIconGold_Img->SetActive(kind == ExpType::gold);
    RewardIconDiamond_Img->SetActive(kind == ExpType::diamond);
    RewardIconSci_Img->SetActive(kind == ExpType::science);
    RewardIconLV_Img->SetActive(kind == ExpType::exp);
}

} // namespace Pelcro
