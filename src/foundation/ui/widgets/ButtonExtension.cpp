/*
 * Adds greying, a press scale and a repeating hold action to a button. OnUpdate copies the
 * button's interactable state into grayBo, whose watcher recolours the texts and images, and it
 * also times the hold. OnPointerDown starts a press and Release ends it.
 */
#include "foundation/ui/widgets/ButtonExtension.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Pelcro {
namespace {

constexpr float kPressedScale = 0.9f;

} // namespace

REGISTER_COMPONENT(ButtonExtension);

void ButtonExtension::Describe(Fields& fields)
{
    BIND(fields, delay, normalColor);
    BIND_OPTIONAL(fields, grayButtonIocn, graysTxt, GrayImage);
}

void ButtonExtension::OnCreate()
{
    thisScale = Object().Scale();
}

void ButtonExtension::OnStart()
{
    // The colours are saved before the watcher is set up, because ShowUsable reads txtColor by the
    // same index as graysTxt.
    for (const Ref<Text>& text : graysTxt)
        txtColor.push_back(text->GetColor());
    Watch(grayBo, [this](bool usable) { ShowUsable(usable); });
}

void ButtonExtension::ShowUsable(bool usable)
{
    for (size_t i = 0; i < graysTxt.size(); ++i)
        graysTxt[i]->SetColor(usable ? txtColor[i] : normalColor);
    if (grayButtonIocn)
        grayButtonIocn->SetInteractable(usable);
    if (GrayImage)
        GrayImage->SetGrey(!usable);
}

void ButtonExtension::OnUpdate()
{
    if (const Ref<Button> button = Get<Button>())
        grayBo = button->IsInteractable();
    if (!isDown) {
        Object().SetScale(thisScale);
    } else if (World::Time() - lastIsDownTime > delay) {
        // Restarting the clock makes the action repeat: with a delay of 0.5, a hold of 1.2 seconds
        // runs it twice.
        lastIsDownTime = World::Time();
        // Copied because the action may disable this object, and OnDisable clears l_Action.
        if (const Action action = l_Action)
            action();
    }
}

void ButtonExtension::OnPointerDown(const PointerEvent&)
{
    isDown = true;
    lastIsDownTime = World::Time();
    const Ref<Button> button = Get<Button>();
    // The exchange comes last, so a press on an unusable button does not use up isRegain, which
    // Release sets again.
    const bool shrinks = button && button->IsUsable() && std::exchange(isRegain, false);
    Object().SetScale(shrinks ? thisScale * kPressedScale : thisScale);
}

void ButtonExtension::Release()
{
    isDown = false;
    lastIsDownTime = 0;
    isRegain = true;
    Object().SetScale(thisScale);
}

void ButtonExtension::OnDisable()
{
    Release();
    // The hold action does not survive disabling and has to be assigned again afterwards.
    l_Action = nullptr;
}

} // namespace Pelcro
