#pragma once

#include "engine/core/BigInt.h"
#include "foundation/ui/UIBase.h"

#include <deque>

namespace engine {
class ClipPlayer;
class Button;
class Image;
class Text;
} // namespace engine

namespace Pelcro {

class VideoOffer;

// Celebrates a new level, shows what it brings, and hands over its gold: once or, for a video, twice.
// Experience is held off while it shows. Each level reached has a popup of its own, in turn.
class Panel_GameTips_l : public UIBase {
public:
    // The levels reached that have not yet been shown, oldest first. The hub notes each new level, and asks for the
    // popup while one is owed. A popup put away by a town change stays owed for the next town; leaving the game pays
    // the gold of every one owed, plainly and before its save, and those are then shown without a reward to take.
    static void Owe(int level);
    static bool IsOwed() { return !s_Owed.empty(); }
    static void KeepForNextTown();
    static void PayUnclaimed();

    Ref<Button> GetCloseBtn() const { return Close_Btn; }

    void Celebrate();
    void SetSpNpc(int customerKind);
    // Takes the gold so many times.
    void ClosePanel(int n);
    // Announces the next town, if the level has brought it within reach.
    static void LoadMap(int level);

    // The events of the clip, in their order.
    void Plus_Show();
    void ImgAnima();
    void Confirm_Btn();

    void Describe(Fields& fields) override;

private:
    // The one thing, beside the gold, that a level is shown to bring.
    enum class Extra { None, Customer, Town, View };
    static constexpr int kNoView = -1;

    struct OwedLevel {
        int level = 0;
        bool paid = false; // Paid plainly when the game was left.
        BigInt gold;       // What was paid.
    };

    void OnInit() override;
    void OnShow() override;
    void OnHide() override;

    void ShowDetails(int level);
    Extra PrepareExtra(int level);
    void OnRewardVideoClick();
    void GetReward();
    // Closes the popup and leaves its level owed.
    void PutAway();

    Ref<ClipPlayer> m_Animator;
    Ref<SceneObject> m_Burst, m_Ribbon, m_CustomerFigure;
    Ref<Text> LevelNow_Text, SpendingPowerPre_Text, SpendingPowerNow_Text, PointGet_Text, GoldGet_Text;
    Ref<Text> RewardPlusTitle_Text, Gold_Text, VideoBtn_Text, ConfirmClose_Text;
    Ref<SceneObject> m_ExtraRoom, RewardPlusBg_Obj, Customer_Obj, View_Obj, Map_Obj;
    Ref<Image> Customer_Img, MapView_Img, NewCity_Img, AdsIcon_Img;
    Ref<Button> Video_Btn, Skip_Btn, Close_Btn, ConfirmClose_Btn;
    Ref<VideoOffer> m_Offer;

    Subscriptions disposable;
    BigInt m_GoldGet;
    Extra m_Extra = Extra::None;
    int m_RecentView = kNoView; // The stage whose picture is loaded.
    int m_Level = 0;
    bool m_VideoOn = false;
    bool m_ShowsOwed = false; // It shows the first level owed, which goes once it is taken, or hidden for good.
    bool m_Unclaimed = false; // Its gold has not been taken.
    bool m_PuttingAway = false;

    static inline std::deque<OwedLevel> s_Owed;
};

} // namespace Pelcro
