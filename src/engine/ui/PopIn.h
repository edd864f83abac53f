#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/DrawEffect.h"

namespace engine {

// Makes its object spring up and fade in each time it appears.
class PopIn : public Component, public DrawEffect {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    float DrawnScale() const override;
    float DrawnOpacity() const override;
    bool IsAppearing() const override { return Progress() < 1; }
    float Progress() const;

    float m_StartScale = 0.8f;
    float m_Seconds = 0.25f;
    float m_Delay = 0;
    double m_ShownAt = 0;
};

} // namespace engine
