#pragma once

#include "tutorial/guides/PanelGuide.h"

namespace engine {
class Button;
} // namespace engine

namespace Pelcro {

// Asks before new goods go on sale.
class Panel_GoodsConfirm : public UIBase {
public:
    Action ConfirmAction;

    void Describe(Fields& fields) override;

private:
    void OnInit() override;
    void OnShow() override;
    void OnHide() override { m_Guide.Clear(); }

    Ref<Button> Close_Btn, Confirm_Btn;
    PanelGuide m_Guide{*this};
};

} // namespace Pelcro
