/*
 * Applies a drawing order once, at start, so later changes to the fields do nothing here.
 */
#include "foundation/ui/widgets/UIDepth.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace Pelcro {

REGISTER_COMPONENT(UIDepth);

void UIDepth::Describe(Fields& fields)
{
    BIND(fields, order, isUI);
}

void UIDepth::OnStart()
{
    if (!isUI) {
        for (const Ref<Drawable>& drawable : Object().GetAllInChildren<Drawable>())
            drawable->SetOrder(order);
    } else if (const Ref<Graphic> graphic = Object().GetInChildren<Graphic>()) {
        // The order goes on an overlay of the graphic's own object, which is added if absent.
        graphic->Object().GetOrAdd<Overlay>().SetOrder(order);
    }
}

} // namespace Pelcro
