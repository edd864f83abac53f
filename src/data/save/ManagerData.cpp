/*
 * Gives a manager's figures from the save where it has them and from the table row otherwise. The
 * getters write the table's figure into the record on first use, which is why they are not const,
 * and training can then raise it apart from the table. Salary is worked out anew at each call.
 * Work in a shop is recorded on both the manager and the shop, and SetRest clears the two
 * together.
 */
#include "data/save/ManagerData.h"

#include "data/Player.h"
#include "engine/core/Random.h"
#include "foundation/Scaling.h"

namespace Pelcro {
namespace {

int Resolve(Observable<int>& attribute, int tableValue)
{
    if (attribute == ManagerData::kFromTable)
        attribute = tableValue;
    return attribute;
}

} // namespace

const Direct_Property& ManagerData::Row() const
{
    return *Direct_Data::GetDirect_DataByID(m_Id);
}

NpcSkillType ManagerData::GetSkillType(bool isStar) const
{
    return isStar ? Row().SkillType : Row().unbSkills;
}

int ManagerData::SetStar()
{
    // A manager who is not unlocked goes back to the table's stars at each call.
    if (!m_Unlocked || m_IsStudyNum <= 0)
        m_IsStudyNum = Row().star;
    return m_IsStudyNum;
}

int ManagerData::GetGoldBonus()
{
    return Resolve(cur_GoldBonus, Row().goldBonus);
}

int ManagerData::GetCrit()
{
    return Resolve(cur_Crit, Row().crit);
}

int ManagerData::GetOnline()
{
    return Resolve(curOnline, Row().online);
}

int ManagerData::GetOffline()
{
    return Resolve(curOffline, Row().offline);
}

float ManagerData::GetServeCD()
{
    // The record keeps a step, and the service table turns that step into the number.
    return DirectServeCD_Data::GetDirectServeCD_DataByID(Resolve(m_ServeCD, Row().serveCD))->num;
}

int ManagerData::GetDurable()
{
    return Resolve(m_Durable, Row().durable);
}

int ManagerData::GetIsJobTime()
{
    if (IsJobTime == 0)
        IsJobTime = Row().IsJobTime;
    return IsJobTime;
}

BigInt ManagerData::GetIsSalary()
{
    // With a salary of 0.5, a salaryMax of 0.1 and 3 stars the factor is 0.8.
    const float ownFactor = Row().salary + Row().salaryMax * static_cast<float>(SetStar());
    const auto townFactor = static_cast<float>(Map_Data::GetMap_DataByID(Player().MapIndex)->npcManagerAdd);
    Salary = BigMultiply(GetMinuteBonus(), ownFactor * townFactor);
    return Salary;
}

Decimal ManagerData::GetManagerAttrAdd(const Decimal& gold, bool cirt)
{
    switch (Row().SkillType) {
    // A bonus of 150 turns 200 into 300, whereas an online figure of 20 turns it into 240.
    case NpcSkillType::goldAddSkill: return gold * GetGoldBonus() / 100;
    case NpcSkillType::CritSkill: return cirt ? gold * Row().critDamage / 100 : gold;
    case NpcSkillType::OfflineSkill: return gold * (100 + GetOffline()) / 100;
    case NpcSkillType::OnlineSkill: return gold * (100 + GetOnline()) / 100;
    default: return gold;
    }
}

bool ManagerData::IsCritActived()
{
    return Row().SkillType == NpcSkillType::CritSkill && Random::Range(0, 101) <= GetCrit();
}

bool ManagerData::UseDurable(bool useDur)
{
    if (useDur)
        return true;
    const Direct_Property& row = Row();
    // With a full value of 100 and 20 restored, 90 is capped at 100 and the rest ends. From 80 it
    // reaches exactly 100, and the rest ends at the next call.
    if (m_Durable + row.restoreDurable > row.durable) {
        m_IsRep = false;
        m_Durable = row.durable;
    } else {
        m_Durable += row.restoreDurable;
    }
    return true;
}

void ManagerData::SetRest()
{
    // The shop is released first, since m_CurrentShop is what finds it.
    if (RunsShop())
        GetShopdata(m_CurrentShop)->m_CurrentManager = kNoId;
    m_CurrentShop = kNoId;
    m_IsRep = true;
}

} // namespace Pelcro
