#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"
#include "foundation/Prelude.h"

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace Pelcro {

// Extras for a button: it shrinks while pressed, repeats an action while held, and greys its parts when unusable.
class ButtonExtension : public Component, public PointerHandler {
public:
    Action l_Action;
    // True for the normal look.
    Observable<bool> grayBo{true};

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override { Release(); }
    void OnPointerExit(const PointerEvent&) override { Release(); }
    void Release();
    void ShowUsable(bool usable);

    float delay = 0.2f;
    bool isDown = false;
    double lastIsDownTime = 0;
    Vec2 thisScale{1, 1};
    Ref<Button> grayButtonIocn;
    std::vector<Ref<Text>> graysTxt;
    Color normalColor = Color::Bytes(75, 101, 105);
    std::vector<Color> txtColor;
    Ref<Image> GrayImage;
    bool isRegain = true;
};

} // namespace Pelcro
