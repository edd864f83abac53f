#pragma once

#include "data/tables/OfferTables.h"
#include "town/CDMgr.h"

// The time that the lucky wheel or the investment offer stands. The HUD starts it, and the next wait when it is over.
namespace Pelcro::RandomEvent {

// It stands still while the player looks at the offer.
inline void Hold(bool held)
{
    CDMgr::SetPaused(TimerName::kRandomEvent, held);
}

inline void End()
{
    CDMgr::OnTimesCDZero(TimerName::kRandomEvent);
}

inline float ShareLeft()
{
    const int length = RandomEventCooldown_Data::GetRandomEventCooldown_DataByID(0)->time;
    return CDMgr::GetCDNum(TimerName::kRandomEvent) / static_cast<float>(length);
}

} // namespace Pelcro::RandomEvent
