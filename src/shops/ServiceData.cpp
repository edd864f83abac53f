/*
 * Derives a shop's serving time from its capacity level, then shortens it by research and by the
 * manager's skill.
 */
#include "shops/ServiceData.h"

#include "data/Player.h"

namespace Pelcro::Shopping {
namespace {

constexpr int kTopServiceLevel = 9;
constexpr float kSecondsPerCapacityLevel = 0.5f;

} // namespace

ServiceData::ServiceData(int shopId) : ShopLevel(shopId, 0, &ShopData::m_Service)
{
    m_MaxLevel = kTopServiceLevel;
    UpdateData();
}

void ServiceData::UpdateData()
{
    const ShopData& shop = Record();
    const float base = m_LevelupData.timeBase;
    const float full = kSecondsPerCapacityLevel * static_cast<float>(shop.m_Capacity) + base;
    const float researchCut = GetScienceAttId(ResearchKind::ServiceTime) * 0.01f * base;

    const auto manager = GetManagerData(shop.m_CurrentManager);
    const bool isQuick = manager && manager->GetSkillType(true) == NpcSkillType::subServeCD;
    const float managerCut = isQuick ? full * manager->GetServeCD() * 0.01f : 0;

    const float shortest = Constants().serviceTimeLimit;
    // Research cuts a share of the base, the manager a share of the full time. A base of 4 at
    // capacity level 10 gives 9 seconds; cuts of 10% and 20% leave 9 - 1.8 - 0.4 = 6.8.
    notManagerSkill_TimeSpend = std::max(full - researchCut, shortest);
    m_ManagerSkill_TimeSpend = managerCut;
    m_TimeSpend = std::max(full - managerCut - researchCut, shortest);
}

} // namespace Pelcro::Shopping
