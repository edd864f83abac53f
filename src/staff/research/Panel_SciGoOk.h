#pragma once

#include "foundation/ui/UIBase.h"

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace Pelcro {

class VideoOffer;

// Offers to finish a running research at once, for diamonds or for a video.
class Panel_SciGoOk : public UIBase {
public:
    // Right after showing the panel. The price is fixed from the time that is left now.
    void Init(int SciId);
    void Confirm();
    void OnRewardVideoClick();

    void Describe(Fields& fields) override;

private:
    void OnInit() override;
    void OnShow() override;
    void OnHide() override;
    void ShowPrice() const;
    // The research may have ended by itself while the player made up their mind.
    bool CloseIfEnded();

    std::string m_Timer;
    Action ConfirmAction;
    int diamondNum = 0;
    Color m_DefaultColor;

    Ref<VideoOffer> m_Offer;
    Ref<Image> NewGoodsIcon_Img, AdIcon_Obj;
    Ref<Text> m_Name, Value_Text, Cost_Text, Costvd_Text, diamond_Text;
    Ref<Button> Confirm_Btn, VD_Btn, AdsFreeWatchVideo_Btn, Close_Btn;
    Ref<SceneObject> BtnRoot_Obj;
};

} // namespace Pelcro
