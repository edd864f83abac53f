#pragma once

#include "engine/motion/Curve.h"
#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace engine {
class TextCurve;
}

namespace Pelcro {

// Sends a wave along a label again and again, through the TextCurve on its object.
class TextCurveAnimation : public Component {
public:
    Observable<bool> m_IsOn = true;

    // Straightens the label.
    void Reset();

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    Ref<TextCurve> m_effect;
    // Seconds a step.
    float m_Speed = 0.05f;
    float m_Height = 0.3f;
    float timer = 0;
    size_t index = 0;
    std::vector<Curve> m_curves;
};

} // namespace Pelcro
