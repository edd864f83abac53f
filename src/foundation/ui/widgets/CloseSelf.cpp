/*
 * Hides its object by a running timer, or at a click on a button that may be left unset.
 */
#include "foundation/ui/widgets/CloseSelf.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"

namespace Pelcro {

REGISTER_COMPONENT(CloseSelf);

void CloseSelf::Describe(Fields& fields)
{
    BIND(fields, CloseTime);
    BIND_OPTIONAL(fields, close);
}

void CloseSelf::OnStart()
{
    if (close)
        Listen(close->Clicked, [this] { SetActive(false); });
}

void CloseSelf::OnUpdate()
{
    // The timer starts at 1, so a limit of 5 lasts about 4 seconds.
    timer += World::DeltaTime();
    if (timer >= static_cast<float>(CloseTime))
        SetActive(false);
}

} // namespace Pelcro
