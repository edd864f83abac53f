/*
 * Answers questions about a research item by joining its table row with the player's balance,
 * records and running timers, so that the panels and the bar judge it alike.
 */
#include "staff/research/Research.h"

#include "data/Player.h"
#include "foundation/LanguageMgr.h"
#include "town/CDMgr.h"

namespace Pelcro::Research {

const Science_Property& Row(int id)
{
    // The row is used without a check, so the id must be in the table; kNoId must not get this
    // far.
    return *Science_Data::GetScience_DataByID(id);
}

int Column(int id)
{
    return Row(id).scieType - 1;
}

std::string Name(int id)
{
    return LanguageMgr::GetTranstion(Row(id).scienceName);
}

std::string Effect(int id)
{
    return LanguageMgr::GetTranstion(Row(id).Des, Row(id).property);
}

bool IsAffordable(int id)
{
    const Science_Property& row = Row(id);
    return row.resType == ResearchCurrency::Research ? CurrentTown().ResearchPoints >= row.unlockLevel
                                                     : Player().Diamond >= row.unlockLevel;
}

float Progress(int id)
{
    // With a timeCD of 200 and 50 left, this gives 1 - 0.25 = 0.75.
    return 1 - CDMgr::GetCDNum(TimerName::Research(id)) / static_cast<float>(Row(id).timeCD);
}

int AwardedManager(int id)
{
    const int award = Row(id).awardId;
    return award == kNoId ? kNoId : ScienceAward_Data::GetScienceAward_DataByID(award)->awardNum;
}

int FirstWhere(const std::function<bool(const ScienceData&)>& test)
{
    int first = kNoId;
    // No order of the records is relied on, so all are walked. If 5, 2 and 9 come in that order
    // and pass, 5 gives way to 2, and 9 is not even tested.
    for (const auto& [id, item] : Player().Sciences)
        if ((first == kNoId || id < first) && test(item))
            first = id;
    return first;
}

} // namespace Pelcro::Research
