/*
 * Runs the optional ConfirmAction and then closes when Confirm_Btn is clicked, while Close_Btn
 * only closes. If the goods step of the tutorial is running, showing the panel ends an open
 * Panel_Guide and points m_Guide at Confirm_Btn until OnHide clears it.
 */
#include "panels/shop/goods/Panel_GoodsConfirm.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "foundation/MusicMgr.h"
#include "tutorial/guides/Panel_Guide.h"

namespace Pelcro {

REGISTER_COMPONENT(Panel_GoodsConfirm);

void Panel_GoodsConfirm::Describe(Fields& fields)
{
    UIBase::Describe(fields);
    BIND(fields, Close_Btn, Confirm_Btn);
}

void Panel_GoodsConfirm::OnInit()
{
    CloseOnTap(Close_Btn);
    Listen(Confirm_Btn->Clicked, [this] {
        PlaySound(Sounds::kClick);
        if (const Action action = ConfirmAction)
            action();
        Close();
    });
}

void Panel_GoodsConfirm::OnShow()
{
    if (!TutorialMgr::IsRunning(TutorialSteps::kGoods))
        return;
    Panel_Guide::EndIfOpen();
    m_Guide.Point({Confirm_Btn});
}

} // namespace Pelcro
