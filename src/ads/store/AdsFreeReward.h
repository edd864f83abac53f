#pragma once

#include "engine/core/BigInt.h"
#include "foundation/ui/UIBase.h"

namespace engine {
class Text;
} // namespace engine

namespace Pelcro {

struct AdsFreeRewardData {
    BigInt m_GoldReward;
    int m_DiamondReward = 0;
};

// Shows what came with the ad-free pack.
class AdsFreeReward : public PanelWith<AdsFreeRewardData> {
public:
    void Describe(Fields& fields) override;

private:
    void OnShow() override;
    void OnHide() override;

    Ref<SceneObject> Effect_Obj;
    Ref<Text> DiamondReward_Text, GoldReward_Text;
};

} // namespace Pelcro
