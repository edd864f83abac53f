#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/DrawEffect.h"

namespace engine {

// Fades its object and all below it as one, and can let touches pass through them.
class CanvasGroup : public Component, public DrawEffect {
public:
    float Alpha() const { return m_Alpha; }
    void SetAlpha(float alpha) { m_Alpha = Clamp01(alpha); }

    bool TakesTouches() const { return m_TakesTouches; }
    void SetTakesTouches(bool takes) { m_TakesTouches = takes; }

    void Describe(Fields& fields) override;

private:
    float DrawnOpacity() const override { return m_Alpha; }

    float m_Alpha = 1;
    bool m_TakesTouches = true;
};

} // namespace engine
