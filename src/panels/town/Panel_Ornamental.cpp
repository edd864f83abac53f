/*
 * Fills the four ornament rows at each show with their kind and the current town's count, and
 * leaves prices and purchases to the rows.
 */
#include "panels/town/Panel_Ornamental.h"

#include "data/Player.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "panels/town/OrnamentalItem.h"

namespace Pelcro {

REGISTER_COMPONENT(Panel_Ornamental);

void Panel_Ornamental::Describe(Fields& fields)
{
    UIBase::Describe(fields);
    BIND(fields, Balloon, Icecream, Hotdog, Airship, Close_Btn);
}

void Panel_Ornamental::OnInit()
{
    CloseOnTap(Close_Btn);
}

void Panel_Ornamental::OnShow()
{
    // Fetched anew at each show, since the town being played may have changed.
    const OrnamentalData& owned = CurrentTown().Ornamental;
    Balloon->Init(OrnamentalType::Balloon, owned.m_Balloon);
    Icecream->Init(OrnamentalType::Icecream, owned.m_Icecream);
    Hotdog->Init(OrnamentalType::Hotdog, owned.m_Hotdog);
    Airship->Init(OrnamentalType::Airship, owned.m_Airship);
}

} // namespace Pelcro
