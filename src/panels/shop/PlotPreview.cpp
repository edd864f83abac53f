/*
 * Fills the preview of an unbuilt shop with its name and two pictures, and later unloads those
 * same pictures.
 */
#include "panels/shop/PlotPreview.h"

#include "data/Player.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/assets/SpriteMgr.h"
#include "shops/ShopTexts.h"

namespace Pelcro {

REGISTER_COMPONENT(PlotPreview);

void PlotPreview::Describe(Fields& fields)
{
    BIND(fields, ShopName_Text, LandImage_Img, ShopImage_img);
}

void PlotPreview::Show(int shopId)
{
    // Both ids are kept so that Release unloads what was loaded here, even if the current map has
    // changed by then.
    m_ShopId = shopId;
    m_MapId = GetCurrentMapId();
    ShopName_Text->SetText(ShopTexts::Name(shopId));
    LandImage_Img->SetSprite(SpriteMgr::GetShopPanelLandSpriteByMap(m_MapId));
    ShopImage_img->SetSprite(SpriteMgr::GetShopPanelShopSpriteById(shopId, 0));
}

void PlotPreview::Release() const
{
    SpriteMgr::UnloadShopPanelShopSpriteById(m_ShopId, 0);
    SpriteMgr::UnloadShopPanelLandSpriteByMap(m_MapId);
}

} // namespace Pelcro
