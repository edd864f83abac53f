#pragma once

#include "foundation/ui/UIBase.h"

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace Pelcro {

class VideoOffer;

// The timed income boost: each video adds time to it, up to a limit.
class Panel_AdvVideoTips : public UIBase {
public:
    void Describe(Fields& fields) override;

private:
    void OnInit() override;
    void ShowTimeLeft(float seconds);
    void OnRewardVideoClick();
    void OnRewardVideoAddTime();

    Ref<Text> progressbarA, progressbar_Text, Itme_Text, gold_Text;
    Ref<Image> progressbar_Img, AdsIcon_Img;
    Ref<Button> Adv_Btn, Close_Btn;
    Ref<VideoOffer> m_Offer;

    int maxTime = 0;
    int addTime = 0;
};

} // namespace Pelcro
