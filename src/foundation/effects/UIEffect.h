#pragma once

#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/ParseValue.h"
#include "foundation/Prelude.h"

namespace engine {
class Image;
class SpriteRenderer;
} // namespace engine

namespace Pelcro {

enum class SimpleType { SpriteChange, SpriteChangeOnce, Null };
TEMPLATE_ENUM(SimpleType, SpriteChange, SpriteChangeOnce, Null);

// Swaps the picture of its object's image or sprite renderer on a timer.
class UIEffect : public Component {
public:
    void StartChange() { startChange = true; }
    void StopChange();

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void Show(size_t picture);
    void SetDrawn(bool drawn);

    SimpleType type = SimpleType::SpriteChange;
    Ref<Image> ima;
    Ref<SpriteRenderer> spriteRender;
    // Written UIEffect.sprite in a template, since the image has a sprite too.
    std::vector<SpritePtr> sprite;
    float timeSpace = 0.2f;
    float timeSpaceNow = 0;
    size_t count = 0;
    // Starts over whenever it is enabled.
    bool enableReset = false;
    // Draws nothing after a single run.
    bool resetNull = false;
    bool startChange = false;
};

} // namespace Pelcro
