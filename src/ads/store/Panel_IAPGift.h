#pragma once

#include "data/Kinds.h"
#include "engine/core/BigInt.h"
#include "foundation/ui/UIBase.h"

namespace engine {
class Button;
class Text;
} // namespace engine

namespace Pelcro {

class GiftManagerView;

// The gift pack on offer, with its time left. The HUD starts each offer; a claim here ends it.
class Panel_IAPGift : public UIBase {
public:
    // Whether a gift is left to offer. After the last there is none, and the panel does not open.
    static bool IsGiftLeft();

    void Describe(Fields& fields) override;

private:
    void OnInit() override;
    void OnShow() override;
    void OnHide() override;
    void FillIn();
    void OnCompleted();
    static void EndOffer();

    Ref<GiftManagerView> m_Manager;
    Ref<SceneObject> RewardDiamond_Obj, RewardTech_Obj, RewardGold_Obj;
    Ref<Text> RewardDiamond_Text, RewardTech_Text, RewardGold_Text, Time_Text;
    Ref<Button> Buy_Btn, Close_Btn;

    int m_ManagerId = kNoId;
    int m_DiamondReward = 0;
    int m_TechReward = 0;
    BigInt m_GoldReward;
    std::string m_IAPProductId;
    bool m_Buy = false; // Claimed during this show.
    Subscriptions disposable;
};

} // namespace Pelcro
