#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Pelcro {

// Hides its object CD seconds after it appears (never, for 0), and also when an ancestor is hidden.
class ObjButohide : public Component {
public:
    float CD = 0;

    void Describe(Fields& fields) override;

private:
    void OnEnable() override { timer = 0; }
    void OnUpdate() override;
    void OnDisable() override { SetActive(false); }

    float timer = 0;
};

} // namespace Pelcro
