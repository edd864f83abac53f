#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace engine {
class Image;
}

namespace Pelcro {

class AI;

// The pooled bar over a stall. It empties as a customer's visit runs out, and then returns to the pool.
class ShopCustomerInfo : public Component {
public:
    void Init(AI& ai);
    void Remove();

    void Describe(Fields& fields) override;

private:
    void OnDisable() override { disposable.Clear(); }

    Ref<Image> m_HpImage;
    float m_Max = 0;
    Subscriptions disposable;
};

} // namespace Pelcro
