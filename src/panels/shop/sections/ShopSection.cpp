/*
 * Looks up the enclosing Panel_Shop, which a section must sit under.
 */
#include "panels/shop/sections/ShopSection.h"

#include "panels/shop/Panel_Shop.h"

namespace Pelcro {

Panel_Shop& ShopSection::Panel() const
{
    return *Object().GetInParent<Panel_Shop>();
}

} // namespace Pelcro
