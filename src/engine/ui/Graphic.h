#pragma once

#include "engine/render/Drawable.h"

namespace engine {

// Something that a canvas draws, in a colour, within its object's rectangle.
class Graphic : public Drawable {
public:
    Color GetColor() const { return m_Color; }
    void SetColor(Color color) { m_Color = color; }
    float Alpha() const { return m_Color.a; }
    void SetAlpha(float alpha) { m_Color.a = alpha; }

    // Touches pass through a graphic unless it blocks them or its object handles them.
    bool Blocks() const { return m_Blocks; }
    void SetBlocks(bool blocks) { m_Blocks = blocks; }

    void Describe(Fields& fields) override;

private:
    Color m_Color = kWhite;
    bool m_Blocks = false;
};

} // namespace engine
