/*
 * Gives clips one way to read and write tint, alpha, fill and picture, whether a sprite renderer
 * or a UI graphic draws the object. The components are looked up once, at construction, and a
 * sprite renderer takes precedence where both could answer.
 */
#include "engine/motion/Look.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace engine {

Look::Look(const SceneObject& object)
    : m_Group(object.Get<CanvasGroup>()), m_Graphic(object.Get<Graphic>()), m_Image(m_Graphic.As<Image>()),
      m_Renderer(object.Get<SpriteRenderer>())
{
}

float Look::Alpha() const
{
    // Without a group, alpha is the tint's own alpha channel, so SetAlpha and SetTint then write
    // the same colour.
    return m_Group ? m_Group->Alpha() : Tint().a;
}

void Look::SetAlpha(float alpha) const
{
    if (m_Group)
        m_Group->SetAlpha(Clamp01(alpha));
    else
        SetTint(Tint().WithAlpha(Clamp01(alpha)));
}

Color Look::Tint() const
{
    return m_Renderer ? m_Renderer->GetColor() : m_Graphic->GetColor();
}

void Look::SetTint(Color tint) const
{
    if (m_Renderer)
        m_Renderer->SetColor(tint);
    else
        m_Graphic->SetColor(tint);
}

float Look::Fill() const
{
    return m_Image->FillAmount();
}

void Look::SetFill(float fill) const
{
    m_Image->SetFillAmount(fill);
}

SpritePtr Look::Picture() const
{
    return m_Renderer ? m_Renderer->GetSprite() : m_Image->GetSprite();
}

void Look::SetPicture(SpritePtr sprite) const
{
    if (m_Renderer)
        m_Renderer->SetSprite(std::move(sprite));
    else
        m_Image->SetSprite(std::move(sprite));
}

float PixelLength(const SceneObject& object)
{
    // A canvas among the parents means that positions are already in pixels; elsewhere a pixel is
    // converted to world units.
    return object.GetInParent<Canvas>() ? 1 : 1 / kPixelsPerUnit;
}

} // namespace engine
