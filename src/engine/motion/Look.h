#pragma once

#include "engine/assets/Sprite.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class SpriteRenderer;

// How an object looks, whichever of the world's or the UI's components draws it. Asking for what it lacks throws.
class Look {
public:
    explicit Look(const SceneObject& object);

    // Of the canvas group if there is one.
    float Alpha() const;
    void SetAlpha(float alpha) const;
    Color Tint() const;
    void SetTint(Color tint) const;
    float Fill() const;
    void SetFill(float fill) const;
    SpritePtr Picture() const;
    void SetPicture(SpritePtr sprite) const;

private:
    Ref<CanvasGroup> m_Group;
    Ref<Graphic> m_Graphic;
    Ref<Image> m_Image;
    Ref<SpriteRenderer> m_Renderer;
};

// The length of a logical pixel where the object stands: 1 on a canvas, a hundredth of a unit in the town.
float PixelLength(const SceneObject& object);

// The unit vector so many degrees anticlockwise from the right.
inline Vec2 UnitVector(float degrees)
{
    return {std::cos(Radians(degrees)), std::sin(Radians(degrees))};
}

} // namespace engine
