/*
 * Draws one tinted sprite about its object's origin; without a sprite the bounds are empty and the
 * painter skips it.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/Painter.h"
#include "engine/scene/Fields.h"

namespace engine {

REGISTER_COMPONENT(SpriteRenderer);

Rect SpriteRenderer::LocalBounds() const
{
    if (!m_Sprite)
        return {};
    const Vec2 size = m_Sprite->Size() / kPixelsPerUnit;
    // A picture of 2 by 4 units with its pivot at (0.5, 0) spans (-1, 0) to (1, 4).
    return {-size * m_Sprite->Pivot(), size * (1.0f - m_Sprite->Pivot())};
}

void SpriteRenderer::Describe(Fields& fields)
{
    Drawable::Describe(fields);
    fields.Bind("sprite", m_Sprite);
    fields.Bind("color", m_Color);
    fields.Bind("additive", m_IsAdditive);
}

void SpriteRenderer::Draw(Painter& painter)
{
    painter.DrawSprite(m_Sprite, LocalBounds(),
                       {.tint = m_Color, .blend = m_IsAdditive ? Blend::Additive : Blend::Normal});
}

} // namespace engine
