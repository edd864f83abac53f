#pragma once

#include "engine/render/SpriteTextures.h"
#include "engine/render/text/GlyphAtlas.h"

#include <functional>
#include <vector>

namespace engine {

class Drawable;
class Painter;
class SceneObject;

// Draws the scene: the world through the main camera, then the screen's own layer. The game runs the same without one.
class Renderer {
public:
    explicit Renderer(RenderBackend& backend) : m_Backend(backend), m_Textures(backend), m_Glyphs(backend) {}

    // Draws the scene as it stands and shows it.
    void DrawFrame();
    // Shows, in place of the scene, what `paint` lays on the screen's own layer.
    void DrawFrame(const std::function<void(Painter&)>& paint);
    // The picture that a player would see if the scene stood still.
    Bitmap Capture();

private:
    struct Item {
        Drawable* drawable;
        Affine transform;
    };

    void Draw();
    void DrawItems();
    Painter BeginPainting(const Color& background);
    void Collect(const SceneObject& object, const Affine& parentTransform);

    RenderBackend& m_Backend;
    SpriteTextures m_Textures;
    GlyphAtlas m_Glyphs;
    std::vector<Item> m_Items;
    std::int64_t m_Frame = 0;
};

} // namespace engine
