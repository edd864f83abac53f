#pragma once

#include "foundation/ui/UIBase.h"

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace Pelcro {

class VideoOffer;

enum class EfficientType { None = -1, Service, Production };

// The offer of quicker service in every shop. Its time stands still while the panel shows.
class Panel_EfficientService : public UIBase {
public:
    // Right after it is shown. Only the service kind has a reward.
    void Init(EfficientType type);

    void Describe(Fields& fields) override;

private:
    void OnInit() override;
    void OnHide() override;
    void OnRewardVideoClick();
    void Reward();
    void Cancel() const;
    bool IsService() const { return m_EfficientType == EfficientType::Service; }

    Ref<Text> DetailTitle_Text, TimeLast_Text, WatchVideo_Text;
    Ref<Image> Service_Img, Product_Img, AdsIcon_Img;
    Ref<Button> WatchVideo_Btn, Close_Btn;
    Ref<VideoOffer> m_Offer;

    EfficientType m_EfficientType = EfficientType::None;
};

} // namespace Pelcro
