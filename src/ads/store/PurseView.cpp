/*
 * Keeps two texts in step with the player's diamonds and the town's gold. Diamonds arrive through
 * a watch, while gold is compared on each frame and its text rebuilt only when the amount differs.
 */
#include "ads/store/PurseView.h"

#include "data/Player.h"
#include "engine/core/Format.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "foundation/ActionExtension.h"

namespace Pelcro {

REGISTER_COMPONENT(PurseView);

void PurseView::Describe(Fields& fields)
{
    BIND(fields, Diamond_Text, Gold_Text);
}

void PurseView::OnCreate()
{
    Watch(Player().Diamond, [this](int64_t diamonds) { Diamond_Text->SetText(ToText(diamonds)); });
}

void PurseView::OnUpdate()
{
    if (CurrentTown().Gold != m_ShownGold)
        ShowGold();
}

void PurseView::ShowGold()
{
    // Remembered as well as shown, since OnUpdate compares against it.
    m_ShownGold = CurrentTown().Gold;
    Gold_Text->SetText(GetLongString(m_ShownGold));
}

} // namespace Pelcro
