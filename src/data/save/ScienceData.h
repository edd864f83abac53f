#pragma once

#include "data/save/Record.h"

namespace Pelcro {

// How far the player has been told that a research item is finished.
enum class ResearchNotice { Unannounced = 1, Announced, Acknowledged };

// One research item. It is made when the research panel first shows it.
struct ScienceData {
    Observable<int> id{0};
    Observable<bool> m_IsCom{false}; // Finished.
    Observable<int> m_Level{0};
    Observable<bool> m_isUnlock{false}; // May be started.
    Observable<bool> m_UnlockCD{false}; // Running.
    Observable<ResearchNotice> m_isTips{ResearchNotice::Unannounced};
    Observable<bool> m_isAward{false};
    Observable<bool> m_isGetAward{false}; // Its award has been granted, or it has none.

    ScienceData() = default;
    explicit ScienceData(int scienceId);

    FIELD_LIST(ScienceData, id, m_IsCom, m_Level, m_isUnlock, m_UnlockCD, m_isTips, m_isAward, m_isGetAward)
};

// The total of one kind of research bonus.
struct ScienceAttributeAdd {
    Observable<ResearchKind> type{ResearchKind::None};
    Observable<float> m_CurAttribute{0};

    ScienceAttributeAdd() = default;
    ScienceAttributeAdd(ResearchKind kind, float total) : type(kind), m_CurAttribute(total) {}

    FIELD_LIST(ScienceAttributeAdd, type, m_CurAttribute)
};

} // namespace Pelcro
