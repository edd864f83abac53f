/*
 * Shows the manager for an id, or hides itself when there is none.
 */
#include "ads/store/GiftManagerView.h"

#include "data/Player.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "foundation/LanguageMgr.h"
#include "staff/managers/SkillText.h"
#include "town/rules/ManagerRules.h"

namespace Pelcro {

REGISTER_COMPONENT(GiftManagerView);

void GiftManagerView::Describe(Fields& fields)
{
    BIND(fields, m_Figure, ManagerName_Text, ManagerSkill_Text);
}

void GiftManagerView::Show(int managerId)
{
    SetActive(managerId >= 0);
    // The return must come before the lookup, whose result is dereferenced at once; an id of 0 or
    // more therefore needs manager data.
    if (managerId < 0)
        return;
    ManagerData& manager = *GetManagerData(managerId);
    APPStaticFunction::SetSpNpc(m_Figure, managerId);
    ManagerName_Text->SetText(LanguageMgr::GetTranstion(manager.Row().directName));
    const SkillText skill = DescribeSkill(manager, true);
    // The tags give only the value size 36 and an orange colour.
    ManagerSkill_Text->SetText(Format("{0} <size=36><color=#FF7815>{1}</color></size>", skill.label, skill.value));
}

} // namespace Pelcro
