/*
 * Shows a shop's preview and price, keeps the build button in step with the town's gold, and
 * unlocks the shop on a tap. InfoConfirm supplies the id that the button's handler reads, and
 * OnHide ends the price check, the pointer and the preview.
 */
#include "panels/shop/Panel_BuildConfirm_l.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "panels/shop/PlotPreview.h"
#include "shops/Shop.h"
#include "shops/ShopTexts.h"
#include "town/DataMgr.h"

namespace Pelcro {

REGISTER_COMPONENT(Panel_BuildConfirm_l);

void Panel_BuildConfirm_l::Describe(Fields& fields)
{
    UIBase::Describe(fields);
    BIND(fields, m_Preview, PriceValue_Text, Build_Btn, Close_Btn);
}

void Panel_BuildConfirm_l::OnInit()
{
    Listen(Build_Btn->Clicked, [this] {
        Hub().GetShopById(m_ShopId)->UnlockShop();
        Close();
    });
    CloseOnTap(Close_Btn);
}

void Panel_BuildConfirm_l::OnShow()
{
    if (TutorialMgr::IsRunning(TutorialSteps::kBuildShop))
        m_Guide.Point({Build_Btn});
}

void Panel_BuildConfirm_l::InfoConfirm(int shopId)
{
    m_ShopId = shopId;
    m_Preview->Show(shopId);
    const BigInt& price = ShopLevelUp_Data::GetShopLevelUp_DataByID(shopId)->price;
    PriceValue_Text->SetText(ShopTexts::Price(price));

    // The price is captured by value because the check outlives this call. Gold equal to the price
    // is enough.
    const auto checkPurse = [this, price] {
        const bool enough = CurrentTown().Gold >= price;
        Build_Btn->SetInteractable(enough);
        PriceValue_Text->SetColor(enough ? kWhite : ShopTexts::kShortRed);
    };
    checkPurse();
    // Drops the check of an earlier call, so that two prices never compete for the same button.
    disposables.Clear();
    EveryFrame(checkPurse).AddTo(disposables);
}

void Panel_BuildConfirm_l::OnHide()
{
    disposables.Clear();
    m_Guide.Clear();
    // Runs however the panel is left, whether or not the shop was built.
    if (TutorialMgr& tutorial = TutorialMgr::Instance(); tutorial.m_QuestType == static_cast<int>(TaskType::建造店铺))
        tutorial.EndQuest();
    m_Preview->Release();
}

} // namespace Pelcro
