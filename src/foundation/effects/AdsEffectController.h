#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace engine {
class Drawable;
class TrailRenderer;
enum class SortingLayer;
} // namespace engine

namespace Pelcro {

// The glow around a shop while a boost lasts.
class AdsEffectController : public Component {
public:
    // Puts it among the shop's own pictures, and hides it until it is needed.
    void Init(SortingLayer layer, int order);

    void Describe(Fields& fields) override;

private:
    std::vector<Ref<Drawable>> m_Particles;
    std::vector<Ref<TrailRenderer>> m_Trails;
};

} // namespace Pelcro
