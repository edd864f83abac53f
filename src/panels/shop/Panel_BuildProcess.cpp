/*
 * Shows a plot's preview and follows its smile count with a text and a bar. The watch lasts from
 * OnShow to OnHide, and Unlock writes to the very value that is watched.
 */
#include "panels/shop/Panel_BuildProcess.h"

#include "engine/core/Format.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "panels/shop/PlotPreview.h"
#include "shops/Shop.h"
#include "town/DataMgr.h"

namespace Pelcro {

REGISTER_COMPONENT(Panel_BuildProcess);

void Panel_BuildProcess::Describe(Fields& fields)
{
    UIBase::Describe(fields);
    BIND(fields, m_Preview, Process_Text, Process_Img);
}

void Panel_BuildProcess::OnShow()
{
    disposables.Clear();
    m_Preview->Show(mPanelData.m_ShopId);
    // The bar is emptied first, so it doesn't start from the share of the plot shown before.
    Process_Img->SetFillAmount(0);

    const Shop& shop = *Hub().GetShopById(mPanelData.m_ShopId);
    Watch(shop.GetShopData().m_LandUnlockSmile, [this, goal = shop.m_UnlockSmile](int smiles) {
        Process_Text->SetText(Format("{0}/{1}", smiles, goal));
        // With 30 of 120 smiles the bar moves to 0.25. A goal of 0 can't be divided by, so then
        // only the text changes.
        if (goal != 0)
            TweenFill(Process_Img, static_cast<float>(smiles) / static_cast<float>(goal), 0.2f);
    }).AddTo(disposables);
}

void Panel_BuildProcess::OnHide()
{
    disposables.Clear();
    m_Preview->Release();
}

void Panel_BuildProcess::Unlock()
{
    // Looks the shop up by the panel's data, which must therefore be set before this is called.
    const Shop& shop = *Hub().GetShopById(mPanelData.m_ShopId);
    shop.GetShopData().m_LandUnlockSmile = shop.m_UnlockSmile;
}

} // namespace Pelcro
