/*
 * Finds an ornament kind's count or stall storage by using the enum's value as an array index, and
 * turns the count into a bonus.
 */
#include "data/save/OrnamentalData.h"

#include "data/Player.h"
#include "data/tables/OrnamentTables.h"

namespace Pelcro {

Observable<int>& OrnamentalData::Count(OrnamentalType kind)
{
    return *At(std::array{&m_Balloon, &m_Icecream, &m_Hotdog, &m_Airship}, static_cast<int>(kind));
}

OrnamentalStorageData& OrnamentalData::Storage(OrnamentalType kind, int stall)
{
    const std::array stalls{&m_BalloonStorage, &m_IcecreamStorage, &m_HotdogStorage};
    return At(stalls, static_cast<int>(kind))->GetOrAdd(stall);
}

float OrnamentalData::GetBuffValue(OrnamentalType kind)
{
    // Tested before Count, which has no entry for such a kind.
    if (kind < OrnamentalType::Balloon || kind > OrnamentalType::Airship)
        return 0;
    const float research = GetScienceAttId(ResearchKind::OrnamentBonus);
    // Research is in percent: 20 makes the factor 1.2, and zero or less leaves it at 1.
    const float factor = research > 0 ? 1 + research * 0.01f : 1;
    return factor * OrnamentRow(GetCurrentMapId(), kind).value * static_cast<float>(Count(kind));
}

} // namespace Pelcro
