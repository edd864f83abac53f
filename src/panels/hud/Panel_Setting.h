#pragma once

#include "foundation/ui/UIBase.h"

namespace engine {
class Button;
class Slider;
class Toggle;
} // namespace engine

namespace Pelcro {

// Switches for the music and the sounds. They take effect when they are confirmed.
class Panel_Setting : public UIBase {
public:
    void Describe(Fields& fields) override;

private:
    void OnInit() override;
    void OnShow() override { ShowSaved(); }

    void BindSwitch(Toggle& toggle, Ref<Slider> knob);
    void ShowSaved();

    Ref<Toggle> Music_Toggle, Sound_Toggle;
    Ref<Slider> Music_Slider, Sound_Slider;
    Ref<Button> Confirm_Btn, Close_Btn;
};

} // namespace Pelcro
