/*
 * Adds the manager's shop and the wording of the action button to the manager card, and passes
 * taps on to the replacement panel.
 */
#include "staff/cards/ReplaceNpc.h"

#include "data/Player.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/LanguageMgr.h"
#include "foundation/assets/SpriteMgr.h"
#include "shops/ShopTexts.h"
#include "staff/managers/Panel_ReplaceNpc_l.h"

namespace Pelcro {
namespace {

constexpr TextKey kSwap{5, 102};
constexpr TextKey kAppoint{5, 108};

} // namespace

REGISTER_COMPONENT(ReplaceNpc);

void ReplaceNpc::Describe(Fields& fields)
{
    NpcMangerUIData::Describe(fields);
    BIND_OPTIONAL(fields, shopName, Replace, shopsIcon, vacancy_Obj, Npc_Obj);
    BIND_ACTION(fields, OnReplaceNpcObjBtn);
    BIND_ACTION(fields, OnStudyObjBtn);
}

void ReplaceNpc::SettingAtt(int i)
{
    NpcMangerUIData::SettingAtt(i);
    // These two parts come as a pair: only the first is tested, so a template that has it must
    // have Npc_Obj too.
    if (vacancy_Obj) {
        vacancy_Obj->SetActive(id == kNoId);
        Npc_Obj->SetActive(id != kNoId);
    }

    // NpcData is tested first, so nobody counts as not working. Nobody gets an empty action text,
    // a manager with a shop gets kSwap, and an idle one gets kAppoint without shop name or icon.
    const bool works = NpcData && NpcData->RunsShop();
    OnTextIsNull(Replace, NpcData ? LanguageMgr::GetTranstion(works ? kSwap : kAppoint) : "");
    OnTextIsNull(shopName, works ? ShopTexts::Name(NpcData->m_CurrentShop) : "");
    if (shopsIcon)
        shopsIcon->SetSprite(works ? SpriteMgr::GetNpcSpriteShopId(NpcData->m_CurrentShop) : nullptr);
}

void ReplaceNpc::OnReplaceNpcObjBtn()
{
    Object().GetInParent<Panel_ReplaceNpc_l>()->OnReplaceNpcObjBtn(*this);
}

void ReplaceNpc::OnStudyObjBtn()
{
    Panel_ReplaceNpc_l::OnStudyObjBtn(*this);
}

} // namespace Pelcro
