/*
 * Lists the current town's open shops with whoever manages them. Rows are kept between showings,
 * so OnShow hides them all, then fills and shows those it needs, making a row the first time a
 * shop turns up.
 */
#include "staff/managers/Panel_ShopNpcShow.h"

#include "data/Player.h"
#include "engine/core/Format.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "foundation/MusicMgr.h"
#include "foundation/Sounds.h"
#include "foundation/assets/SpriteMgr.h"
#include "staff/cards/ShopNpcShow.h"

namespace Pelcro {

REGISTER_COMPONENT(Panel_ShopNpcShow);

void Panel_ShopNpcShow::Describe(Fields& fields)
{
    UIBase::Describe(fields);
    BIND(fields, Close_Btn, LowerGrld_Obj, Npc_Obj);
}

void Panel_ShopNpcShow::OnInit()
{
    Listen(Close_Btn->Clicked, [this] {
        SpriteMgr::ManagerMaxIconUnloadAsset();
        SpriteMgr::ManagerIconUnloadAsset();
        Close();
        PlaySound(Sounds::kClick);
    });
}

void Panel_ShopNpcShow::OnShow()
{
    for (const auto& [key, row] : idleingNPCobj)
        row->SetActive(false);
    for (const auto& [shopId, shop] : CurrentTown().Shops) {
        if (!shop.IsOpen())
            continue;
        // The map id keeps shops with the same number in different towns apart: shop 5 on map 2
        // becomes 2_5.
        const std::string key = Format("{0}_{1}", GetCurrentMapId(), shopId);
        Ref<ShopNpcShow>& row = idleingNPCobj.GetOrAdd(key);
        if (!row) {
            row = Duplicate(Npc_Obj, LowerGrld_Obj);
            row->Object().SetName(key);
        }
        row->shaopId = shopId;
        // A shop with no manager gets a row too, as only closed shops are skipped.
        row->SettingAtt(shop.m_CurrentManager);
        row->SetActive(true);
        row->Object().MoveToFront();
    }
}

} // namespace Pelcro
