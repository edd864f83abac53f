#pragma once

#include "engine/assets/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

struct Paint;

// How much of an image shows: all of it, or a share from the left, from the bottom, or clockwise from the top.
enum class Fill { None, Bar, Column, Ring };

// A picture stretched over its object's rectangle. A picture with borders keeps its corners.
class Image : public Graphic {
public:
    const SpritePtr& GetSprite() const { return m_Sprite; }
    void SetSprite(SpritePtr sprite) { m_Sprite = std::move(sprite); }
    // Gives the object the picture's own size.
    void SetNativeSize();

    void SetFill(Fill fill) { m_Fill = fill; }
    float FillAmount() const { return m_FillAmount; }
    // Limited to 0..1; what is not a number counts as 0.
    void SetFillAmount(float amount) { m_FillAmount = amount > 0 ? std::min(amount, 1.0f) : 0; }

    bool IsGrey() const { return m_Grey; }
    void SetGrey(bool grey) { m_Grey = grey; }

    // Treats the picture as a grid of frames and plays them in reading order, for ever.
    void PlaySheet(int rows, int columns, float framesPerSecond);

    void Draw(Painter& painter) override;
    void Describe(Fields& fields) override;

private:
    Rect PlaceFor(const Sprite& sprite) const;
    Rect SheetFrame() const;
    void DrawStraightFill(Painter& painter, const SpritePtr& sprite, const Rect& place, const Paint& paint) const;

    SpritePtr m_Sprite;
    // Shown while the object's button is not interactable; without one, the picture turns grey.
    SpritePtr m_DisabledSprite;
    Fill m_Fill = Fill::None;
    float m_FillAmount = 1;
    bool m_KeepAspect = false;
    bool m_Grey = false;
    int m_SheetRows = 1;
    int m_SheetColumns = 1;
    float m_SheetSpeed = 0;
};

} // namespace engine
