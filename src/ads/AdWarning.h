#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"
#include "foundation/Prelude.h"

namespace engine {
class Button;
class Text;
} // namespace engine

namespace Pelcro {

// The toast that says no video is ready. It goes by itself, or on a tap. GameMgr::ShowAdWarning makes one.
class AdWarning : public Component, public PointerHandler {
public:
    void Show();

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnDisable() override { Object().Destroy(); }
    void OnPointerClick(const PointerEvent&) override;
    Routine GrowThenHide();

    Ref<Text> m_Text;
    Ref<Button> bg;
    bool m_Max = false; // It has reached its full size.
};

} // namespace Pelcro
