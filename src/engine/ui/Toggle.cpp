/*
 * Switches a value on a tap and shows the matching child object. Everything visible follows from
 * watching the value, so setting it in code works like a tap. Within a group, the toggle that
 * turns on turns the others off.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/Fields.h"

namespace engine {
namespace {

constexpr Color kOffOutline = Color::Hex(0x9a7550);

} // namespace

REGISTER_COMPONENT(Toggle);
REGISTER_COMPONENT(ToggleGroup);

void Toggle::Describe(Fields& fields)
{
    Selectable::Describe(fields);
    fields.Bind("isOn", IsOn);
    BIND_OPTIONAL(fields, On, Off);
}

void Toggle::OnCreate()
{
    Watch(IsOn, [this](bool on) { Show(on); });
}

void Toggle::OnPointerClick(const PointerEvent&)
{
    if (IsUsable())
        IsOn = !IsOn || Object().GetInParent<ToggleGroup>();
}

void Toggle::Show(bool on)
{
    if (On)
        On->SetActive(on);
    if (Off)
        Off->SetActive(!on);

    const Ref<ToggleGroup> group = Object().GetInParent<ToggleGroup>();
    // Turning the others off runs their own Show with false, which returns here. That ends the
    // chain.
    if (!on || !group)
        return;
    for (const Ref<Toggle>& other : group->Object().GetAllInChildren<Toggle>())
        if (other.Get() != this)
            other->IsOn = false;
}

Color Toggle::LabelOutline(Color own) const
{
    // The off colour goes in as the control's own, so the grey of a control that is not
    // interactable still wins.
    return Selectable::LabelOutline(IsOn ? own : kOffOutline);
}

} // namespace engine
