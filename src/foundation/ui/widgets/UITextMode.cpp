/*
 * Switches its object's canvas to world space on creation, and does nothing if there is no canvas.
 */
#include "foundation/ui/widgets/UITextMode.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"

namespace Pelcro {

REGISTER_COMPONENT(UITextMode);

void UITextMode::OnCreate()
{
    if (const Ref<Canvas> canvas = Get<Canvas>())
        canvas->SetSpace(CanvasSpace::World);
}

} // namespace Pelcro
