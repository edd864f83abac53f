#pragma once

#include "foundation/ui/UIBase.h"

namespace engine {
class Button;
class Text;
} // namespace engine

namespace Pelcro {

struct Panel_DiamondConfirmData {
    int m_DiamondReqired = 0;
};

// Says how many diamonds the player is short of, and leads to the store.
class Panel_DiamondConfirm : public PanelWith<Panel_DiamondConfirmData> {
public:
    void Describe(Fields& fields) override;

private:
    void OnInit() override;
    void OnShow() override;

    Ref<Text> DiffValue_Text;
    Ref<Button> Comfirm_Btn, Close_Btn;

    Subscriptions disposable;
};

} // namespace Pelcro
