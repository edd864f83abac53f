/*
 * Lets the player change two switches without touching the saved settings until the confirm button
 * is pressed. The toggles hold the pending choice, and each one moves its slider through a
 * watcher. Showing the panel and closing it both load the saved values again, which drops a change
 * that was not confirmed.
 */
#include "panels/hud/Panel_Setting.h"

#include "data/Player.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "foundation/MusicMgr.h"

namespace Pelcro {

REGISTER_COMPONENT(Panel_Setting);

void Panel_Setting::Describe(Fields& fields)
{
    UIBase::Describe(fields);
    BIND(fields, Music_Toggle, Sound_Toggle, Music_Slider, Sound_Slider, Confirm_Btn, Close_Btn);
}

void Panel_Setting::OnInit()
{
    // Runs before the switches are bound, so loading the saved values makes no click.
    ShowSaved();
    BindSwitch(*Music_Toggle, Music_Slider);
    BindSwitch(*Sound_Toggle, Sound_Slider);
    Listen(Close_Btn->Clicked, [this] {
        PlaySound(Sounds::kClick);
        ShowSaved();
        Close();
    });
    Listen(Confirm_Btn->Clicked, [this] {
        PlaySound(Sounds::kClick);
        Player().Setting.Music = Music_Toggle->IsOn.Get();
        Player().Setting.Sound = Sound_Toggle->IsOn.Get();
        Close();
    });
}

void Panel_Setting::BindSwitch(Toggle& toggle, Ref<Slider> knob)
{
    // The slider only pictures the switch, with 0 for on and 1 for off.
    Watch(toggle.IsOn, [knob](bool isOn) { knob->Value = isOn ? 0.0f : 1.0f; });
    Listen(toggle.IsOn.Changed(), [] { PlaySound(Sounds::kClick); });
}

void Panel_Setting::ShowSaved()
{
    Music_Toggle->IsOn = Player().Setting.Music.Get();
    Sound_Toggle->IsOn = Player().Setting.Sound.Get();
}

} // namespace Pelcro
