/*
 * Binds a group's opacity and touch switch to named fields, and registers the component.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/Fields.h"

namespace engine {

REGISTER_COMPONENT(CanvasGroup);

void CanvasGroup::Describe(Fields& fields)
{
    fields.Bind("alpha", m_Alpha);
    fields.Bind("takesTouches", m_TakesTouches);
}

} // namespace engine
