#pragma once

#include "foundation/ui/UIBase.h"

namespace engine {
class Button;
class SkeletonGraphic;
class Text;
} // namespace engine

namespace Pelcro {

class TextTyper;

// The short celebration after every shop has been restocked. It closes by itself.
class Panel_AdSupplySucceed : public UIBase {
public:
    void Describe(Fields& fields) override;

private:
    void OnInit() override;
    void OnShow() override;
    Routine WaitForTyperFinished();

    Ref<TextTyper> m_Typer;
    Ref<Text> Title_Text;
    Ref<SkeletonGraphic> m_Goods;
    Ref<Button> Close_Btn;

    bool m_CanClose = false;
};

} // namespace Pelcro
