#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Pelcro {

class Panel_Shop;
class UIAnimation;

// A part of the shop panel that is bound to one of the shop's models for as long as the panel shows that shop.
class ShopSection : public Component {
public:
    virtual void ClearData() { disposables.Clear(); }

protected:
    Panel_Shop& Panel() const;

    Subscriptions disposables;
};

} // namespace Pelcro
