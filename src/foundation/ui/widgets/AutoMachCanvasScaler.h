#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Pelcro {

// Has its canvas scale by height on a screen that is wider than the base resolution, and by width otherwise.
class AutoMachCanvasScaler : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    Vec2 BaseResolution{720, 1280};
    float MatchWidth = 0;
    float MatchHeight = 1;
};

} // namespace Pelcro
