#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace engine {
class Button;
} // namespace engine

namespace Pelcro {

// A box that hides itself after a while, or when its button is tapped.
class CloseSelf : public Component {
public:
    void Describe(Fields& fields) override;

private:
    static constexpr float kHeadStart = 1;

    void OnEnable() override { timer = kHeadStart; }
    void OnStart() override;
    void OnUpdate() override;

    int CloseTime = 5;
    Ref<Button> close;
    float timer = kHeadStart;
};

} // namespace Pelcro
