/*
 * Draws a sprite in its object's rectangle, as one frame of a sheet, a ring sweep or a straight
 * fill. Draw first picks sprite and greyness from the Selectable beside it, then asks PlaceFor for
 * the rectangle. A sheet with more than one cell takes precedence over the fill mode.
 */
#include "engine/ui/Image.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Shapes.h"

namespace engine {

REGISTER_COMPONENT(Image);

static void ParseValue(std::string_view text, Fill& fill)
{
    fill = static_cast<Fill>(IndexOfWord("none, bar, column, ring", text));
}

void Image::Describe(Fields& fields)
{
    Graphic::Describe(fields);
    fields.Bind("sprite", m_Sprite);
    fields.Bind("disabledSprite", m_DisabledSprite);
    fields.Bind("fill", m_Fill);
    fields.Bind("amount", m_FillAmount);
    fields.Bind("keepAspect", m_KeepAspect);
    fields.Bind("grey", m_Grey);
    // Comes after the sprite is bound, whose size it takes when the loaded object has no extent of
    // its own.
    if (fields.IsLoading() && Object().Size() == Vec2(0) && Object().Anchors().Size() == Vec2(0))
        SetNativeSize();
}

void Image::SetNativeSize()
{
    if (m_Sprite)
        Object().SetSize(m_Sprite->Size());
}

void Image::PlaySheet(int rows, int columns, float framesPerSecond)
{
    // At least one each, since SheetFrame divides by them.
    m_SheetRows = std::max(rows, 1);
    m_SheetColumns = std::max(columns, 1);
    m_SheetSpeed = std::max(framesPerSecond, 0.0f);
}

void Image::Draw(Painter& painter)
{
    const Ref<Selectable> control = Get<Selectable>();
    const bool disabled = control && !control->IsInteractable();
    const SpritePtr& sprite = disabled && m_DisabledSprite ? m_DisabledSprite : m_Sprite;
    if (!sprite || Alpha() <= 0)
        return;

    const Paint paint{.tint = GetColor(), .grey = m_Grey || (disabled && !m_DisabledSprite)};
    const Rect place = PlaceFor(*sprite);
    if (m_SheetRows * m_SheetColumns > 1)
        painter.DrawSpritePart(sprite, SheetFrame(), place, paint);
    else if (m_Fill == Fill::Ring)
        Shapes::DrawSweep(painter, sprite, place, m_FillAmount, paint);
    else
        DrawStraightFill(painter, sprite, place, paint);
}

void Image::DrawStraightFill(Painter& painter, const SpritePtr& sprite, const Rect& place, const Paint& paint) const
{
    const Vec2 share{m_Fill == Fill::Bar ? m_FillAmount : 1, m_Fill == Fill::Column ? m_FillAmount : 1};
    const Rect filled{place.min, place.At(share)};
    if (filled.IsEmpty())
        return;
    // Without borders, the same share is cut from picture and rectangle, so a partial bar is not
    // squeezed.
    if (!sprite->HasBorder())
        return painter.DrawSpritePart(sprite, {Vec2(0), share}, filled, paint);
    // A rounded bar starts as a bead: anything thinner would poke out of its track's round end.
    const Vec2 bead(std::min(place.Size().x, place.Size().y));
    // At amount 0.05 a bar of 200 by 20 would be 10 wide; it is drawn 20 wide.
    Shapes::DrawSliced(painter, sprite, {place.min, glm::max(filled.max, place.min + bead)}, paint);
}

// A picture that keeps its shape is as large as fits, and leans towards the object's pivot.
Rect Image::PlaceFor(const Sprite& sprite) const
{
    const Rect room = Object().LocalRect();
    if (!m_KeepAspect)
        return room;
    // A 50 by 50 sprite in a 200 by 100 room scales by 2, and a pivot of 0.5 leaves 50 free on
    // each side.
    const Vec2 scales = room.Size() / sprite.Size();
    const Vec2 size = sprite.Size() * std::min(scales.x, scales.y);
    const Vec2 corner = room.min + (room.Size() - size) * Object().Pivot();
    return {corner, corner + size};
}

Rect Image::SheetFrame() const
{
    const int64_t frame = static_cast<int64_t>(World::Time() * m_SheetSpeed) % (m_SheetRows * m_SheetColumns);
    // Rows are flipped because y grows upwards: in 2 rows of 4, frame 5 is column 1 of the bottom
    // row.
    const Vec2 cell(frame % m_SheetColumns, m_SheetRows - 1 - frame / m_SheetColumns);
    const Vec2 grid(m_SheetColumns, m_SheetRows);
    return {cell / grid, (cell + 1.0f) / grid};
}

} // namespace engine
