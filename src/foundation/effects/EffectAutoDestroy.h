#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Pelcro {

// The spawn pool of the town's customers, cars and effects.
inline constexpr std::string_view kMapPool = "MapPool";

// Removes an effect once it has had its time.
class EffectAutoDestroy : public Component {
public:
    // Shows the effect and starts its time.
    void Init();

    void Describe(Fields& fields) override;

private:
    void Remove();

    // Whether it goes back to the map pool instead of being destroyed.
    bool m_Pool = false;
    float m_Delay = 5;
    Subscription m_Removal;
};

} // namespace Pelcro
