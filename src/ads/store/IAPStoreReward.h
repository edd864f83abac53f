#pragma once

#include "ads/store/IAPItemData.h"
#include "foundation/ui/UIBase.h"

namespace engine {
class Image;
class SkeletonGraphic;
class Text;
} // namespace engine

namespace Pelcro {

struct IAPStoreRewardData {
    IAPRewardType m_RewardType{};
    int m_Index = 0;
    BigInt m_RewardValue;
};

// Shows a pack that was taken in the store.
class IAPStoreReward : public PanelWith<IAPStoreRewardData> {
public:
    void Describe(Fields& fields) override;

private:
    void OnShow() override;
    void OnHide() override;

    Ref<SkeletonGraphic> m_Sparkle;
    Ref<Image> RewardIcon_Img, DiamondIcon_Img, GoldIcon_Img;
    Ref<Text> Num_Text;
};

} // namespace Pelcro
