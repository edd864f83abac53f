#pragma once

#include "engine/assets/Sprite.h"
#include "engine/render/Drawable.h"

namespace engine {

// A picture in the world, with its pivot on its object and kPixelsPerUnit of its logical pixels to a unit.
class SpriteRenderer : public Drawable {
public:
    const SpritePtr& GetSprite() const { return m_Sprite; }
    void SetSprite(SpritePtr sprite) { m_Sprite = std::move(sprite); }
    Color GetColor() const { return m_Color; }
    void SetColor(Color color) { m_Color = color; }

    // Where the picture lies, in local units; empty without one.
    Rect LocalBounds() const;

    void Describe(Fields& fields) override;
    void Draw(Painter& painter) override;

private:
    SpritePtr m_Sprite;
    Color m_Color = kWhite;
    bool m_IsAdditive = false;
};

} // namespace engine
