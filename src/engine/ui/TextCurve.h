#pragma once

#include "engine/motion/Curve.h"
#include "engine/scene/Component.h"

namespace engine {

// Bends the label on its object while it is enabled. The curve runs from 0 to 1 across the words, and a value of 1
// lifts a character by the font size times the strength.
class TextCurve : public Component {
public:
    void SetCurve(Curve curve) { m_Curve = std::move(curve); }
    float Rise(float across) const { return m_Curve.Evaluate(across) * m_Strength; }

    void Describe(Fields& fields) override;

private:
    Curve m_Curve;
    float m_Strength = 1;
};

} // namespace engine
