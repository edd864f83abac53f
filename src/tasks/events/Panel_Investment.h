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

// An investor's offer of some minutes' takings for a video. Taking it or turning it down ends the event.
class Panel_Investment : public UIBase {
public:
    void Describe(Fields& fields) override;

private:
    void OnInit() override;
    void OnShow() override;
    void OnHide() override;
    void GetReward();

    Ref<Text> DetailValue_Text, Confirm_Text, Progress_Text;
    Ref<Image> AdsIcon_Img, Progress_Img;
    Ref<Button> Confirm_Btn, Close_Btn;
    Ref<VideoOffer> m_Offer;

    BigInt m_GoldGet;
    Subscriptions disposables;
};

} // namespace Pelcro
