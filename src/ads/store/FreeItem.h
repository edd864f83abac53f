#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace engine {
class Button;
class Text;
} // namespace engine

namespace Pelcro {

// The store's tile of diamonds that can be claimed every few hours.
class FreeItem : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void ShowWait(float seconds);
    void Claim();

    Ref<Text> ValueText, BuyPrice_Text;
    Ref<Button> Buy_Btn;
};

} // namespace Pelcro
