#pragma once

#include "foundation/ui/UIBase.h"

namespace engine {
class Button;
class ClipPlayer;
class Image;
class Text;
} // namespace engine

namespace Pelcro {

struct ImageNoticeData {
    int ShopId = 0;
    int GoodsId = 0;
    Action ClickAction = {};
};

// Unveils the goods that crown a slot: a card shakes, spins, and turns out to hold them.
class ImageNotice : public PanelWith<ImageNoticeData> {
public:
    void Describe(Fields& fields) override;

private:
    void OnInit() override;
    void OnShow() override { PlayAnimation(); }
    void OnConfirm();

    void PlayAnimation();
    void ShowGoods();
    void Veil();
    void Reveal();
    void SlideIn(Ref<Text> line, Action atTurn);

    Ref<ClipPlayer> Gx_Anim;
    Ref<SceneObject> Board_Img, Title_Text, Detail_Text;
    Ref<Image> IconUnlocked_Img, IconLocked_Img;
    Ref<Text> Name_Text, DetailAtc_Text, DetailAtc2_Text;
    Ref<Button> ConfirmClose_Btn;

    // Where the title and the two lines wait, off the screen, and where the card rests.
    Vec2 OriginPos{0, 0}, OriginPosAtc{0, 0}, OriginPosAtc2{0, 0}, m_BoardPos{0, 0};
};

} // namespace Pelcro
