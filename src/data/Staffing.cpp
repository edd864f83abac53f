/*
 * Prices a manager's next star and counts idle managers from the save and the tables.
 */
#include "data/Staffing.h"

#include "data/Player.h"

#include <cmath>

namespace Pelcro {

BigInt NextStarPrice(int managerId)
{
    const ManagerData& manager = *GetManagerData(managerId);
    // A manager with 2 stars pays by row 3, and 3 is also the base of the power.
    const int star = manager.m_IsStudyNum + 1;
    const NpcStudy_Property& study = *NpcStudy_Data::GetNpcStudy_DataByID(star);
    return BigInt((manager.Row().studyExpend + study.expGold) * std::pow(star, study.mathPow) * study.method);
}

int CountIdleManagers()
{
    int count = 0;
    for (const auto& [id, manager] : Player().Managers)
        count += manager.IsFreeForActivity();
    return count;
}

} // namespace Pelcro
