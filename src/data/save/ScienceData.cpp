#include "data/save/ScienceData.h"

#include "data/tables/StaffTables.h"

namespace Pelcro {

// The first item of each column.
constexpr int kItemsOpenAtStart = 3;

ScienceData::ScienceData(int scienceId)
    : id(scienceId), m_isUnlock(scienceId < kItemsOpenAtStart),
      m_isAward(Science_Data::GetScience_DataByID(scienceId)->awardId == kNoId), m_isGetAward(m_isAward)
{
}

} // namespace Pelcro
