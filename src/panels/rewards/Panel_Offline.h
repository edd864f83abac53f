#pragma once

#include "engine/core/BigInt.h"
#include "foundation/ui/UIBase.h"

#include <vector>

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace Pelcro {

class VideoOffer;

struct Panel_OfflineData {
    BigInt m_Value;    // Before the shop bonus.
    int m_Seconds = 0; // The absence that was measured: the experience is reckoned from it.
    int m_MapId = -1;  // The town that earned it; -1 for the current one.
    int m_Exp = -1;    // Reckoned from that town's crowds once it is left; -1 while it is the current one.
};

// Welcomes the player back with what the town earned meanwhile, to take once or, for a video, three times over.
class Panel_Offline : public PanelWith<Panel_OfflineData> {
public:
    // Shows the panel once the HUD is clear. Earnings of the same town that still wait to be shown are added in.
    static void Offer(const BigInt& earnings, int secondsAway);

    // What was measured is never lost. A town change empties the waiting list, so the offer that waits there is kept
    // for the next town's HUD, while one on show is paid. Leaving the game pays them all, before its save. Paid this
    // way, the gold is the plain amount and goes to the town that earned it.
    static void KeepForNextTown();
    static void OfferKept();
    static void PayUnclaimed();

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
    // The offer on show, once at most.
    void PayOffered();

    static void Queue(Panel_OfflineData offer);

    Ref<Text> Reward_Text, RewardExp_Text;
    Ref<Button> WatchVideo_Btn, Close_Btn;
    Ref<Image> WatchVideoIcon_Obj;
    Ref<VideoOffer> m_Offer;

    BigInt m_Gold = 100;
    int expNum = 0;
    bool m_Unclaimed = false;

    static inline std::vector<Panel_OfflineData> s_Kept;
};

} // namespace Pelcro
