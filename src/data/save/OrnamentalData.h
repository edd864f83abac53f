#pragma once

#include "data/save/Record.h"

namespace Pelcro {

// What one stall has gathered since it was last collected.
struct OrnamentalStorageData {
    int m_VisitTimes = 0;
    BigInt m_GoldStorage;

    FIELD_LIST(OrnamentalStorageData, m_VisitTimes, m_GoldStorage)
};

// A town's ornaments: how many of each kind are bought, and its stalls' storage by their index within the kind.
struct OrnamentalData {
    Observable<int> m_Balloon{0};
    Observable<int> m_Icecream{0};
    Observable<int> m_Hotdog{0};
    Observable<int> m_Airship{0};
    OrderedMap<int, OrnamentalStorageData> m_BalloonStorage;
    OrderedMap<int, OrnamentalStorageData> m_IcecreamStorage;
    OrderedMap<int, OrnamentalStorageData> m_HotdogStorage;

    // The same by kind. A stall's storage is made on first use; an airship has none, and asking throws.
    Observable<int>& Count(OrnamentalType kind);
    int TotalCount() const { return m_Balloon + m_Icecream + m_Hotdog + m_Airship; }
    OrnamentalStorageData& Storage(OrnamentalType kind, int stall);

    // A kind's bonus, as a fraction, by the current town's table and with research. 0 for no kind.
    float GetBuffValue(OrnamentalType kind);

    FIELD_LIST(OrnamentalData, m_Balloon, m_Icecream, m_Hotdog, m_Airship, m_BalloonStorage, m_IcecreamStorage,
               m_HotdogStorage)
};

} // namespace Pelcro
