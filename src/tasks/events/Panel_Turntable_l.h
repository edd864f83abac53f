#pragma once

#include "engine/assets/Sprite.h"
#include "engine/core/BigInt.h"
#include "engine/core/OrderedMap.h"
#include "foundation/ui/UIBase.h"

namespace engine {
class Animator;
class Button;
class Image;
class Text;
} // namespace engine

namespace Pelcro {

class VideoOffer;

// The lucky wheel: one spin for a video, and one of four prizes. Spinning or closing it ends the event.
class Panel_Turntable_l : public UIBase {
public:
    void Describe(Fields& fields) override;

private:
    void OnInit() override;
    void OnShow() override;
    void OnHide() override;

    // The prizes, by their ids.
    void ShowPrize(SceneObject& display);
    void AwardNum(int id, const BigInt& amount) { m_Amounts.Set(id, amount); }
    int DrawPrize() const;

    // A spin, from the tap to the prize.
    void OnRewardVideoClick();
    void Reward();
    void OneRotate(Target image, int z);
    void OnEffects(int id);

    std::vector<Ref<SceneObject>> award; // Each is named by its prize's id, and holds an icon and a label.
    Ref<SceneObject> ImageRotate;
    Ref<Animator> m_Whirl;
    Ref<Button> Colse_Btn, ButtonStart_Btn;
    Ref<Text> needDiamonds_Text, txtTime_Text;
    Ref<Image> progressbar_Img, AdsIcon_Img;
    Ref<VideoOffer> m_Offer;
    SpritePtr m_ImageGold, m_ImageDime, m_ImageKjd;

    float rateMax = 0;
    OrderedMap<int, float> ItmeRate; // The weights so far, in the table's order.
    OrderedMap<int, BigInt> m_Amounts;
    int kid = 0; // The prize drawn last.
    bool m_Spinning = false;
};

} // namespace Pelcro
