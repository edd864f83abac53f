/*
 * Fills the gift panel from mPanelData when it is shown and leaves the manager's part to
 * GiftManagerView, which hides itself for a negative id.
 */
#include "ads/store/IAPGiftReward.h"

#include "ads/store/GiftManagerView.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "foundation/ActionExtension.h"
#include "foundation/assets/SpriteMgr.h"

namespace Pelcro {

REGISTER_COMPONENT(IAPGiftReward);

void IAPGiftReward::Describe(Fields& fields)
{
    UIBase::Describe(fields);
    BIND(fields, Effect_Obj, m_Manager, DiamondReward_Text, TechReward_Text, GoldReward_Text);
}

void IAPGiftReward::OnShow()
{
    Effect_Obj->SetActive(true);
    m_Manager->Show(mPanelData.m_ManagerId);
    DiamondReward_Text->SetText(GetLongString(mPanelData.m_Diamond));
    TechReward_Text->SetText(GetLongString(mPanelData.m_Tech));
    GoldReward_Text->SetText(GetLongString(mPanelData.m_Gold));
}

void IAPGiftReward::OnHide()
{
    Effect_Obj->SetActive(false);
    // The panel data must still hold the id that was shown, since it names the sprite to unload.
    SpriteMgr::NPCSpUnloadAsset(mPanelData.m_ManagerId);
}

} // namespace Pelcro
