/*
 * Puts a manager's skills into words, as a label and a formatted value. The functions at the end
 * choose a skill and its strength, and InWords looks up the wording for both. Strength comes from
 * the manager's table row: BaseSkillOf reads the inborn skill, SkillAfterNextStar works out what
 * the star skill will be one star on.
 */
#include "staff/managers/SkillText.h"

#include "data/Player.h"
#include "foundation/LanguageMgr.h"
#include "town/rules/ManagerRules.h"

namespace Pelcro {
namespace {

using APPStaticFunction::kPlainGoldBonus;
using APPStaticFunction::ListedSkillOf;

struct Wording {
    NpcSkillType skill;
    TextKey label;
    std::string_view valueFormat;
};

// A skill without an entry here comes out as empty texts, so a new skill type needs its own line.
constexpr Wording kWordings[] = {
    {NpcSkillType::goldAddSkill, {5, 80}, "+{0}%"},      {NpcSkillType::CritSkill, {5, 74}, "+{0}%"},
    {NpcSkillType::OfflineSkill, {5, 75}, "+{0}%"},      {NpcSkillType::OnlineSkill, {5, 76}, "+{0}%"},
    {NpcSkillType::subServeCD, {14, 5}, "-{0}%"},        {NpcSkillType::AddShopCapacity, {5, 109}, "+{0}"},
    {NpcSkillType::AddShopNum, {5, 110}, "+{0}"},        {NpcSkillType::subBossCd, {5, 111}, "-{0}%"},
    {NpcSkillType::AddShopStorageCap, {5, 112}, "+{0}"}, {NpcSkillType::CarCd, {5, 113}, "-{0}%"},
};

SkillText InWords(NpcSkillType skill, float strength)
{
    const auto wording = std::ranges::find(kWordings, skill, &Wording::skill);
    if (wording == std::end(kWordings))
        return {};
    // The service label is shared with the shop panel, and lacks the colon that the others have.
    return {LanguageMgr::GetTranstion(wording->label) + (skill == NpcSkillType::subServeCD ? ":" : ""),
            Format(wording->valueFormat, strength)};
}

float ServiceCut(int step)
{
    // Service cuts are stored as steps, and this table turns a step into the number shown. The
    // step must exist there, as its row is read straight away.
    return DirectServeCD_Data::GetDirectServeCD_DataByID(step)->num;
}

float BaseSkillOf(const Direct_Property& row)
{
    switch (row.unbSkills) {
    // The stored bonus includes the plain one that is taken off here, so a row with just
    // kPlainGoldBonus gives 0.
    case NpcSkillType::goldAddSkill: return static_cast<float>(row.goldBonus - kPlainGoldBonus);
    case NpcSkillType::CritSkill: return static_cast<float>(row.crit);
    case NpcSkillType::OfflineSkill: return static_cast<float>(row.offline);
    case NpcSkillType::OnlineSkill: return static_cast<float>(row.online);
    case NpcSkillType::subServeCD: return ServiceCut(row.serveCD);
    default: return ListedSkillOf(row, row.unbSkills, 0);
    }
}

float SkillAfterNextStar(ManagerData& manager, int stars)
{
    const Direct_Property& row = manager.Row();
    const auto raisedBy = [&](const List<int>& gains) {
        // The gain at index stars belongs to the next star. With 2 stars, a strength of 10 and a
        // gains[2] of 5, the result is 15. The caller must therefore stop at the last star.
        return APPStaticFunction::StarredSkillOf(manager) + static_cast<float>(gains[stars]);
    };
    switch (row.SkillType) {
    case NpcSkillType::goldAddSkill: return raisedBy(row.goldAdd);
    case NpcSkillType::CritSkill: return raisedBy(row.critAdd);
    case NpcSkillType::OfflineSkill: return raisedBy(row.offlineAdd);
    case NpcSkillType::OnlineSkill: return raisedBy(row.onlineAdd);
    // Not added up like the skills above: the entry names the whole step that applies after the
    // star.
    case NpcSkillType::subServeCD: return ServiceCut(row.serveCDMinus[stars]);
    // Index 0 holds the strength without stars, as BaseSkillOf uses it, so the next star is at
    // stars + 1.
    default: return ListedSkillOf(row, row.SkillType, stars + 1);
    }
}

} // namespace

SkillText DescribeSkill(ManagerData& manager, bool isStar)
{
    return InWords(manager.GetSkillType(isStar),
                   isStar ? APPStaticFunction::StarredSkillOf(manager) : BaseSkillOf(manager.Row()));
}

std::string ShowNpcAtrNum(ManagerData& data, int stu)
{
    return InWords(data.GetSkillType(true), SkillAfterNextStar(data, stu)).value;
}

std::string NextServiceCut(const ManagerData& data, int stu)
{
    // Gives the service cut whatever the manager's star skill is, unlike ShowNpcAtrNum, which
    // follows that skill.
    return InWords(NpcSkillType::subServeCD, ServiceCut(data.Row().serveCDMinus[stu])).value;
}

} // namespace Pelcro
