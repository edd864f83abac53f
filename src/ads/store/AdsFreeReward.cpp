/*
 * Writes the diamonds and gold from mPanelData into the panel at each showing, and keeps the
 * effect object active only while the panel is shown.
 */
#include "ads/store/AdsFreeReward.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "foundation/ActionExtension.h"

namespace Pelcro {

REGISTER_COMPONENT(AdsFreeReward);

void AdsFreeReward::Describe(Fields& fields)
{
    // This override replaces the base's Describe, so that must be called here.
    UIBase::Describe(fields);
    BIND(fields, Effect_Obj, DiamondReward_Text, GoldReward_Text);
}

void AdsFreeReward::OnShow()
{
    DiamondReward_Text->SetText(GetLongString(mPanelData.m_DiamondReward));
    GoldReward_Text->SetText(GetLongString(mPanelData.m_GoldReward));
    Effect_Obj->SetActive(true);
}

void AdsFreeReward::OnHide()
{
    Effect_Obj->SetActive(false);
}

} // namespace Pelcro
