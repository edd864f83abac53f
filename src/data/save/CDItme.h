#pragma once

#include "data/save/Record.h"

namespace Pelcro {

// A named timer that counts whole seconds down to 0. The names are in TimerName.h.
struct CDItme {
    std::string m_NameCD;
    Observable<bool> m_OffTimesCD{true}; // It also runs while the game is closed.
    Observable<float> m_CD{0};           // Seconds left.
    Observable<int> m_id{0};             // What it belongs to, such as a research item.
    Observable<bool> m_Pause{false};
    float ResetCd = 0; // Its full length.

    CDItme() = default;
    CDItme(std::string name, int seconds, int id, bool runsWhileClosed);

    FIELD_LIST(CDItme, m_NameCD, m_OffTimesCD, m_CD, m_id, m_Pause, ResetCd)
};

// A timer that goes by a number.
struct CDAll {
    int m_Id = 0;
    Observable<bool> m_OffTimesCD{true};
    Observable<float> m_CD{0};
    Observable<bool> m_Pause{false};
    Observable<bool> m_Remove{true}; // It is dropped at the first start after it has run out.

    CDAll() = default;
    CDAll(int id, float seconds, bool runsWhileClosed, bool remove);

    FIELD_LIST(CDAll, m_Id, m_OffTimesCD, m_CD, m_Pause, m_Remove)
};

} // namespace Pelcro
