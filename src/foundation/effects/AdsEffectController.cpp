/*
 * Puts the bound particles and trails on one sorting layer and order, then switches the object
 * off, so whoever wants the glow must activate it afterwards. One generic lambda serves both
 * lists, whose element types differ.
 */
#include "foundation/effects/AdsEffectController.h"

#include "engine/motion/TrailRenderer.h"
#include "engine/scene/Fields.h"

namespace Pelcro {

REGISTER_COMPONENT(AdsEffectController);

void AdsEffectController::Describe(Fields& fields)
{
    BIND_OPTIONAL(fields, m_Particles, m_Trails);
}

void AdsEffectController::Init(SortingLayer layer, int order)
{
    const auto sort = [&](const auto& drawables) {
        for (const auto& drawable : drawables) {
            drawable->SetLayer(layer);
            drawable->SetOrder(order);
        }
    };
    sort(m_Particles);
    sort(m_Trails);
    SetActive(false);
}

} // namespace Pelcro
