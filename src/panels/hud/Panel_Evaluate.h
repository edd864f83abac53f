#pragma once

#include "foundation/ui/UIBase.h"

namespace engine {
class Button;
class Text;
} // namespace engine

namespace Pelcro {

// Asks the player to rate the game, and opens its store page if there is one.
class Panel_Evaluate : public UIBase {
public:
    void Describe(Fields& fields) override;

private:
    void OnInit() override;

    Ref<Text> Detail_Text;
    Ref<Button> Confirm_Btn, Close_Btn;
};

} // namespace Pelcro
