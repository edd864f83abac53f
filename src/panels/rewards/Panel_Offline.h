#pragma once

#include "engine/core/BigInt.h"
#include "foundation/ui/UIBase.h"

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace Pelcro {

class VideoOffer;

struct Panel_OfflineData {
    BigInt m_Value; // Before the shop bonus.
};

// Welcomes the player back with what the town earned meanwhile, to take once or, for a video, three times over.
class Panel_Offline : public PanelWith<Panel_OfflineData> {
public:
    // Shows the panel once the HUD is clear. Earnings that still wait to be shown are added in.
    static void Offer(const BigInt& earnings);

    // Pays the gold through the reward popup instead.
    void GetOfflineReward();

    void Describe(Fields& fields) override;

private:
    void OnInit() override;
    void OnShow() override;
    void OnHide() override;

    void OnRewardVideoClick();
    void Reward();
    void GetOfflineReward(const BigInt& amount);

    Ref<Text> Reward_Text, RewardExp_Text;
    Ref<Button> WatchVideo_Btn, Close_Btn;
    Ref<Image> WatchVideoIcon_Obj;
    Ref<VideoOffer> m_Offer;

    BigInt m_Gold = 100;
    int expNum = 0;
};

} // namespace Pelcro
