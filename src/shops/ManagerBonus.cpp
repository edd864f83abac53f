/*
 * Looks up what a manager's skills are worth to its shop. StrengthOf reads the list that belongs
 * to one skill and keeps the base and starred values apart, so that each caller can choose one of
 * them or add them up.
 */
#include "shops/ManagerBonus.h"

#include "data/Player.h"
#include "engine/core/Numbers.h"

#include <optional>

namespace Pelcro::Shopping::ManagerBonus {
namespace {

// A skill's strength as a manager's base skill, which stays as it began, and as its starred one.
struct Strength {
    std::optional<float> base, starred;

    float Either() const { return base.value_or(starred.value_or(0)); }
};

Strength StrengthOf(int managerId, NpcSkillType skill, List<float> Direct_Property::*byStars)
{
    Strength strength;
    if (const auto manager = GetManagerData(managerId)) {
        const List<float>& values = manager->Row().*byStars;
        if (manager->GetSkillType(false) == skill)
            strength.base = values[0];
        // The base skill reads entry 0, while the starred one moves along the list with
        // m_IsStudyNum.
        if (manager->GetSkillType(true) == skill)
            strength.starred = values[manager->m_IsStudyNum];
    }
    return strength;
}

} // namespace

float Capacity(int managerId)
{
    return StrengthOf(managerId, NpcSkillType::AddShopCapacity, &Direct_Property::AddShopCapacity).Either();
}

int Storage(int managerId)
{
    return ToInt(StrengthOf(managerId, NpcSkillType::AddShopStorageCap, &Direct_Property::AddShopStorageCap).Either());
}

int Units(int managerId)
{
    const Strength strength = StrengthOf(managerId, NpcSkillType::AddShopNum, &Direct_Property::AddShopNum);
    // With values of 1, 2 and 3, both skills matching and m_IsStudyNum at 2, this gives 1 + 3 = 4,
    // where Either would give 1.
    return ToInt(strength.base.value_or(0)) + ToInt(strength.starred.value_or(0));
}

} // namespace Pelcro::Shopping::ManagerBonus
