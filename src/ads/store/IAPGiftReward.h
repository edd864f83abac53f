/*
 * Declares the panel for a gift pack's contents together with the data it is opened with, which
 * the panel reads both on showing and on hiding.
 */
#pragma once

#include "data/Kinds.h"
#include "engine/core/BigInt.h"
#include "foundation/ui/UIBase.h"

namespace engine {
class Text;
} // namespace engine

namespace Pelcro {

class GiftManagerView;

struct IAPGiftRewardData {
    // This default stands for a pack without a manager.
    int m_ManagerId = kNoId;
    int m_Diamond = 0;
    int m_Tech = 0;
    BigInt m_Gold;
};

// Shows what came in a gift pack.
class IAPGiftReward : public PanelWith<IAPGiftRewardData> {
public:
    void Describe(Fields& fields) override;

private:
    void OnShow() override;
    void OnHide() override;

    Ref<SceneObject> Effect_Obj;
    Ref<GiftManagerView> m_Manager;
    Ref<Text> DiamondReward_Text, TechReward_Text, GoldReward_Text;
};

} // namespace Pelcro
