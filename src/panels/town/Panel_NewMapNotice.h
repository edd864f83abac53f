#pragma once

#include "foundation/ui/UIBase.h"

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace Pelcro {

struct Panel_NewMapNoticeData {
    int newMapId = 0;
};

// Announces that the player has the level for the next town, and sells it on the spot.
class Panel_NewMapNotice : public PanelWith<Panel_NewMapNoticeData> {
public:
    void Describe(Fields& fields) override;

private:
    void OnInit() override;
    void OnShow() override;
    void OnHide() override;
    void Confirm();

    Ref<Image> Banner_Img;
    Ref<Text> Title_Text, isGold_Text, Confirm_Text;
    Ref<Button> Confirm_Btn, Close_Btn;
    int m_MapId = 0;
    // True when the town is no longer locked, whatever the name says.
    bool isMapLocked = false;
};

} // namespace Pelcro
