#pragma once

#include "engine/core/BigInt.h"
#include "foundation/ui/UIBase.h"

namespace engine {
class ClipPlayer;
class Button;
class Image;
class Text;
} // namespace engine

namespace Pelcro {

class VideoOffer;

// Celebrates a new level, shows what it brings, and hands over its gold: once or, for a video, twice.
// Experience is held off while it shows.
class Panel_GameTips_l : public UIBase {
public:
    Ref<Button> GetCloseBtn() const { return Close_Btn; }

    void Celebrate();
    void SetSpNpc(int customerKind);
    // Takes the gold so many times.
    void ClosePanel(int n);
    // Announces the next town, if the level has brought it within reach.
    static void LoadMap();

    // The events of the clip, in their order.
    void Plus_Show();
    void ImgAnima();
    void Confirm_Btn();

    void Describe(Fields& fields) override;

private:
    // The one thing, beside the gold, that a level is shown to bring.
    enum class Extra { None, Customer, Town, View };
    static constexpr int kNoView = -1;

    void OnInit() override;
    void OnShow() override;
    void OnHide() override;

    void ShowDetails(int level);
    Extra PrepareExtra(int level);
    void OnRewardVideoClick();
    void GetReward();

    Ref<ClipPlayer> m_Animator;
    Ref<SceneObject> m_Burst, m_Ribbon, m_CustomerFigure;
    Ref<Text> LevelNow_Text, SpendingPowerPre_Text, SpendingPowerNow_Text, PointGet_Text, GoldGet_Text;
    Ref<Text> RewardPlusTitle_Text, Gold_Text, VideoBtn_Text;
    Ref<SceneObject> m_ExtraRoom, RewardPlusBg_Obj, Customer_Obj, View_Obj, Map_Obj;
    Ref<Image> Customer_Img, MapView_Img, NewCity_Img, AdsIcon_Img;
    Ref<Button> Video_Btn, Skip_Btn, Close_Btn, ConfirmClose_Btn;
    Ref<VideoOffer> m_Offer;

    Subscriptions disposable;
    BigInt m_GoldGet;
    Extra m_Extra = Extra::None;
    int m_RecentView = kNoView; // The stage whose picture is loaded.
    bool m_VideoOn = false;
};

} // namespace Pelcro
