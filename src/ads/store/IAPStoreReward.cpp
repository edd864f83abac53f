/*
 * Shows the pack just taken, with its icon and amount, and runs a sparkle for as long as the panel
 * is up. The pack's type picks which of the two currency icons is visible.
 */
#include "ads/store/IAPStoreReward.h"

#include "engine/motion/SkeletonGraphic.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/ActionExtension.h"
#include "foundation/assets/SpriteMgr.h"

namespace Pelcro {

REGISTER_COMPONENT(IAPStoreReward);

void IAPStoreReward::Describe(Fields& fields)
{
    UIBase::Describe(fields);
    BIND(fields, m_Sparkle, RewardIcon_Img, DiamondIcon_Img, GoldIcon_Img, Num_Text);
}

void IAPStoreReward::OnShow()
{
    // The names bind by position, so they must follow the field order of IAPStoreRewardData.
    const auto& [type, index, amount] = mPanelData;
    DiamondIcon_Img->SetActive(type == IAPRewardType::Diamond);
    GoldIcon_Img->SetActive(type == IAPRewardType::Gold);
    Num_Text->SetText(GetLongString(amount));
    RewardIcon_Img->SetSprite(SpriteMgr::GetIAPStoreRewardSprite(static_cast<int>(type), index));
    m_Sparkle->SetActive(true);
    m_Sparkle->SetAnimation(0, "animation", false);
    // This is queued behind the opening animation, which plays once, and then loops.
    m_Sparkle->AddAnimation(0, "again", true);
}

void IAPStoreReward::OnHide()
{
    // Emptying the track keeps the loop from carrying over into the next showing.
    m_Sparkle->SetEmptyAnimation(0);
    m_Sparkle->SetActive(false);
}

} // namespace Pelcro
