#pragma once

#include "ads/VideoController.h"
#include "data/tables/OfferTables.h"
#include "foundation/LanguageMgr.h"

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace Pelcro {

// Plays a video for a reward. When none is ready it shows the toast over the panel instead, and says false.
// The reward comes seconds later, so one that captures something short-lived must be Guarded.
bool PlayVideoOrWarn(Target panel, RewardSceneID scene, Action reward);

// The ad-free perk of one offer. It is Off for a player without the pack, and when its table row is disabled.
enum class PerkState { Off, Ready, CoolingDown };

// A panel's reward for a video, or for the ad-free perk in its place. It sits on the kit part <AdFreeStrip>, which it
// drives along with the panel's video button:
//
//     m_Offer->Init({.scene = RewardSceneID::全场补货, .perk = Perk::kRestockAll, .button = WatchVideo_Btn,
//                    .label = WatchVideo_Text, .icon = AdsIcon_Img});
//     Listen(WatchVideo_Btn->Clicked, [this] { m_Offer->Request([this] { Reward(); }); });
class VideoOffer : public Component {
public:
    static constexpr TextKey kClaimCaption{29, 13};

    // The widgets are optional.
    struct Terms {
        RewardSceneID scene{};
        int perk = 0;                         // See Perk.
        Ref<Button> button;                   // Unusable while the perk cools down.
        Ref<Text> label;                      // Counts the cooldown down.
        Ref<Image> icon;                      // The video mark, which an owner of the perk does not see.
        TextKey readyCaption = kClaimCaption; // The label while the perk is ready.
    };

    // Once, from the panel's OnInit.
    void Init(const Terms& terms);

    // Runs the reward now if the perk is ready, and starts its cooldown; otherwise PlayVideoOrWarn.
    void Request(Action reward) { Request(std::move(reward), m_Terms.scene); }
    void Request(Action reward, RewardSceneID scene);

    // To watch, for a panel that shows other buttons to an owner of the perk.
    const Observable<PerkState>& State() const { return m_State; }

    // Keeps the player from opening the ad-free offer for a while.
    void SetStripLocked(bool locked);

    void Describe(Fields& fields) override;

private:
    void Refresh();
    PerkState CurrentState() const;

    Ref<Button> AdsFree_Btn;
    Ref<SceneObject> AdsFree_Obj;

    Terms m_Terms;
    Observable<PerkState> m_State{PerkState::Off};
    bool m_StripLocked = false;
};

} // namespace Pelcro
