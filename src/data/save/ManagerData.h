#pragma once

#include "data/save/Record.h"
#include "data/tables/StaffTables.h"

namespace Pelcro {

enum class JobState { Free, Sent, Confirmed };

// One manager, owned or merely seen among the candidates. Records are made by GetManagerData.
struct ManagerData {
    // An attribute that holds this has not been read from the table yet.
    static constexpr int kFromTable = -1;

    Observable<int> m_Id{kNoId};
    Observable<bool> m_Unlocked{false}; // Owned.
    Observable<int> m_IsStudyNum{0};    // Stars.
    Observable<int> m_CurrentShop{kNoId};
    Observable<int> m_CurrentActivity{kNoId};
    Observable<int> m_ServeCD{kFromTable}; // A DirectServeCD id.
    BigInt Salary = -1;                    // As last worked out.
    Observable<JobState> IsJob{JobState::Free};
    Observable<int> IsJobTime{0};
    Observable<bool> m_IsRep{false}; // Resting.
    Observable<int> m_NpcGold{0};    // Spent on training.
    Observable<bool> m_IsStudy{false};
    Observable<int> m_Durable{kFromTable};
    Observable<int> cur_Crit{kFromTable};
    Observable<int> curOnline{kFromTable};
    Observable<int> curOffline{kFromTable};
    Observable<int> cur_GoldBonus{kFromTable};

    // What it is. GetSkillType gives the starred skill or the base one.
    const Direct_Property& Row() const;
    NpcSkillType GetSkillType(bool isStar) const;
    bool RunsShop() const { return m_CurrentShop != kNoId; }
    bool IsFreeForActivity() const { return m_Unlocked && m_CurrentActivity == kNoId; }

    // Its stars. One that is not owned, or has none, first takes those of the table.
    int SetStar();

    // Attributes, in percent but for the last two. Each is taken from the table at its first reading, and kept.
    int GetGoldBonus();
    int GetCrit();
    int GetOnline();
    int GetOffline();
    float GetServeCD();
    int GetDurable();
    int GetIsJobTime();

    // The salary on its card. It is never paid.
    BigInt GetIsSalary();

    // An amount with the starred skill applied, and one roll for a critical sale.
    Decimal GetManagerAttrAdd(const Decimal& gold, bool cirt);
    bool IsCritActived();

    // Rest. UseDurable(false) is one night's recovery; work wears nobody out. SetRest also empties its shop's post.
    bool UseDurable(bool useDur);
    void SetRest();

    FIELD_LIST(ManagerData, m_Id, m_Unlocked, m_IsStudyNum, m_CurrentShop, m_CurrentActivity, m_ServeCD, Salary, IsJob,
               IsJobTime, m_IsRep, m_NpcGold, m_IsStudy, m_Durable, cur_Crit, curOnline, curOffline, cur_GoldBonus)
};

} // namespace Pelcro
