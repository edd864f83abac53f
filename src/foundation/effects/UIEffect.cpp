/*
 * Runs a countdown that swaps sprites on the object's image or, if it has none, on its sprite
 * renderer. SpriteChange repeats, SpriteChangeOnce stops after one run, and Null does not advance.
 */
#include "foundation/effects/UIEffect.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"

namespace Pelcro {

REGISTER_COMPONENT(UIEffect);

void UIEffect::Describe(Fields& fields)
{
    BIND(fields, type, sprite, timeSpace, enableReset, resetNull, startChange);
}

void UIEffect::OnCreate()
{
    timeSpaceNow = timeSpace;
    ima = Get<Image>();
    spriteRender = Get<SpriteRenderer>();
}

void UIEffect::OnEnable()
{
    if (!enableReset)
        return;
    // An earlier single run may have switched drawing off.
    if (resetNull)
        SetDrawn(true);
    count = 0;
    Show(count);
    StartChange();
}

void UIEffect::StopChange()
{
    startChange = false;
    // A sprite renderer keeps its present picture.
    if (ima)
        Show(0);
}

void UIEffect::OnUpdate()
{
    if (!startChange || type == SimpleType::Null)
        return;
    timeSpaceNow -= World::DeltaTime();
    if (timeSpaceNow >= 0)
        return;
    timeSpaceNow = timeSpace;
    if (++count >= sprite.size()) {
        count = 0;
        // A single run stops here and goes back to the first picture, hidden if resetNull is set.
        startChange = type == SimpleType::SpriteChange;
        if (!startChange && resetNull)
            SetDrawn(false);
    }
    Show(count);
}

void UIEffect::Show(size_t picture)
{
    if (ima) {
        // The lookup throws when the list is empty. The image is resized to fit each sprite.
        ima->SetSprite(sprite.at(picture));
        ima->SetNativeSize();
    } else {
        spriteRender->SetSprite(sprite.at(picture));
    }
}

void UIEffect::SetDrawn(bool drawn)
{
    if (ima)
        ima->SetEnabled(drawn);
    else
        spriteRender->SetEnabled(drawn);
}

} // namespace Pelcro
