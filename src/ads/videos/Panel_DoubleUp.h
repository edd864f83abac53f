#pragma once

#include "foundation/ui/UIBase.h"

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace Pelcro {

class VideoOffer;

// The offer of double income for a while. Its time stands still while the panel shows.
class Panel_DoubleUp : public UIBase {
public:
    void Describe(Fields& fields) override;

private:
    void OnInit() override;
    void OnShow() override;
    void OnHide() override;
    void OnRewardVideoClick();
    void Reward();
    static void Cancel();

    Ref<Text> TimeLast_Text, WatchVideo_Text;
    Ref<Image> AdsIcon_Img;
    Ref<Button> WatchVideo_Btn, Close_Btn;
    Ref<VideoOffer> m_Offer;
};

} // namespace Pelcro
