/*
 * Fills a manager card from an id, whatever parts its template has. SettingAtt sets id and NpcData
 * first, as the other steps read them, and then fills portraits, texts, stars and skeleton, or
 * hands over to ShowNobody. Labels go through OnTextIsNull, which skips those that are absent. The
 * stars alone stay live afterwards, through m_StarWatch.
 */
#include "staff/cards/NpcMangerUIData.h"

#include "data/Player.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/ActionExtension.h"
#include "foundation/LanguageMgr.h"
#include "foundation/assets/SpriteMgr.h"
#include "town/rules/ManagerRules.h"
#include "town/rules/NumberRules.h"

namespace Pelcro {
namespace {

constexpr TextKey kSalary{5, 72};

void ShowPortraits(const List<Ref<Image>>& portraits, SpritePtr (*load)(int), int managerId)
{
    for (const Ref<Image>& portrait : portraits) {
        // For nobody the portrait turns transparent and keeps its old sprite, so load is not
        // called with kNoId.
        portrait->SetAlpha(managerId == kNoId ? 0 : 1);
        if (managerId == kNoId)
            continue;
        portrait->SetActive(true);
        portrait->SetSprite(load(managerId));
    }
}

} // namespace

REGISTER_COMPONENT(NpcMangerUIData);
REGISTER_COMPONENT(UpStarNpc);

void NpcMangerUIData::Describe(Fields& fields)
{
    BIND(fields, attributeColor);
    BIND_OPTIONAL(fields, NpcName_Text, describe_Text, HeadIocn, HeadMaxIocn, AttTitle_Tex, attributeOne_Text,
                  unbSkillsName_Text, unbSkillsNum_Text, SalaryName_Text, SalaryNum_Text, StarParent, AnimSkeletonPos);
}

void NpcMangerUIData::SettingAtt(int i)
{
    // Ids below kNoId become kNoId, so the tests that follow need to compare with that value only.
    id = std::max(i, kNoId);
    NpcData = GetManagerData(id);
    // Ended before the early return, or an emptied card would still follow the previous manager's
    // stars.
    m_StarWatch.End();
    ShowPortraits(HeadIocn, SpriteMgr::GetMinMgrSpritesId, id);
    ShowPortraits(HeadMaxIocn, SpriteMgr::GetMaxMgrSpritesId, id);
    for (const Ref<SceneObject>& part : {StarParent, AnimSkeletonPos})
        if (part)
            part->SetActive(id != kNoId);
    if (id == kNoId)
        return ShowNobody();

    // From here NpcData is read without a test, so any other id must be one that GetManagerData
    // finds.
    const Direct_Property& row = NpcData->Row();
    OnTextIsNull(NpcName_Text, LanguageMgr::GetTranstion(row.directName));
    OnTextIsNull(describe_Text, LanguageMgr::GetTranstion(row.powerDes));
    ShowSkill(true, AttTitle_Tex, attributeOne_Text);
    ShowSkill(false, unbSkillsName_Text, unbSkillsNum_Text);
    ShowSalary();
    NpcData->SetStar();
    m_StarWatch = Watch(NpcData->m_IsStudyNum, [this](int stars) { ShowStars(stars); });
    if (AnimSkeletonPos)
        APPStaticFunction::SetSpNpc(AnimSkeletonPos, id);
}

// Needs a manager on the card. Although const, it can reach outside the card through the boss
// timer.
SkillText NpcMangerUIData::GetParam(bool isStar) const
{
    // Cards are refilled whenever somebody changes posts, which is when the boss timer has to hear of it.
    if (NpcData->GetSkillType(isStar) == NpcSkillType::subBossCd)
        APPStaticFunction::NpcBossCD();
    return DescribeSkill(*NpcData, isStar);
}

void NpcMangerUIData::OnTextIsNull(const Ref<Text>& label, std::string text)
{
    if (label)
        label->SetText(std::move(text));
}

void NpcMangerUIData::OnHide()
{
    // SettingAtt loads a skeleton only where this part exists, so only then is there one to
    // unload.
    if (AnimSkeletonPos)
        SpriteMgr::NPCSpUnloadAsset(id);
}

void NpcMangerUIData::ShowNobody()
{
    // An empty card does not get as far as GetParam, so the boss timer is told here instead.
    APPStaticFunction::NpcBossCD();
    for (const Ref<Text>& label : {NpcName_Text, describe_Text, AttTitle_Tex, attributeOne_Text, unbSkillsName_Text,
                                   unbSkillsNum_Text, SalaryName_Text, SalaryNum_Text})
        OnTextIsNull(label, "");
}

void NpcMangerUIData::ShowSkill(bool isStar, const Ref<Text>& label, const Ref<Text>& value) const
{
    const SkillText skill = GetParam(isStar);
    OnTextIsNull(label, skill.label);
    // Without a label of its own, the value's text carries both, so the name is not lost.
    OnTextIsNull(value,
                 label ? skill.value : APPStaticFunction::SetColor(skill.label, skill.value, false, attributeColor));
}

void NpcMangerUIData::ShowSalary() const
{
    const std::string label = LanguageMgr::GetTranstion(kSalary);
    const std::string amount = GetLongString(NpcData->GetIsSalary());
    OnTextIsNull(SalaryName_Text, label);
    // A label "Pay" and an amount "500" become "Pay -500" in a single text; with two texts the
    // amount has no minus.
    OnTextIsNull(SalaryNum_Text, SalaryName_Text ? amount : label + " -" + amount);
}

void NpcMangerUIData::ShowStars(int stars) const
{
    if (!StarParent)
        return;
    // Each mark is an empty star with the lit one on it.
    for (int mark = 0; mark < kMaxStars; ++mark)
        StarParent->Child(mark).Child(0).SetActive(mark < stars);
}

} // namespace Pelcro
