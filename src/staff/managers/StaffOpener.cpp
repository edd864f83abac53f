#include "staff/managers/StaffOpener.h"

#include "foundation/ui/UIMgr.h"
#include "panels/shop/Panel_Shop.h"
#include "staff/managers/Panel_ShopNpcShow.h"
#include "town/DataMgr.h"

namespace Pelcro {

void ReturnToOpener(UIBase& panel, StaffOpener opener, int shopId, bool greetManager)
{
    // The opener is up before the panel goes, so that no waiting popup slips in between.
    const bool toShop = opener == StaffOpener::ShopPanel && DataMgr::GetShopDataById(shopId);
    const Ref<Panel_Shop> shopPanel = toShop ? UIMgr::ShowPanel<Panel_Shop>() : nullptr;
    if (opener == StaffOpener::ShopList && shopId != kNoId)
        UIMgr::ShowPanel<Panel_ShopNpcShow>();
    panel.Close();

    if (!shopPanel) {
        Hub().ShopPanelShowing = false;
        return;
    }
    shopPanel->LoadShopData(Hub().GetShopById(shopId));
    if (greetManager)
        shopPanel->IsNPCEffect();
}

} // namespace Pelcro
