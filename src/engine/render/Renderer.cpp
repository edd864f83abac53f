#include "engine/render/Renderer.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/Painter.h"

namespace engine {

void Renderer::DrawFrame()
{
    Draw();
    m_Backend.Present();
}

void Renderer::DrawFrame(const std::function<void(Painter&)>& paint)
{
    ++m_Frame;
    m_Textures.BeginFrame();
    m_Glyphs.Trim();
    const auto draw = [&] {
        Painter painter = BeginPainting(kBlack);
        painter.SetView({});
        painter.SetTransform({});
        paint(painter);
    };
    draw();
    // As for the scene: what the first drawing lacked is made, and it is drawn again before it is shown.
    const bool madePictures = m_Textures.MakeWaiting();
    if (m_Glyphs.RasterizeWaiting() || madePictures)
        draw();
    m_Backend.Present();
}

Bitmap Renderer::Capture()
{
    // Text and shrunken pictures take their sharpest form in their second frame at one size.
    DrawFrame();
    Draw();
    return m_Backend.ReadScreen();
}

void Renderer::Draw()
{
    ++m_Frame;
    m_Textures.BeginFrame();
    m_Glyphs.Trim();

    m_Items.clear();
    Collect(World::Root(), {});
    std::ranges::stable_sort(
        m_Items, {}, [](const Item& item) { return std::pair(item.drawable->Layer(), item.drawable->Order()); });

    DrawItems();
    // Nothing has reached the screen yet, so a frame that found pictures or glyphs to make starts again once they are.
    const bool madePictures = m_Textures.MakeWaiting();
    if (m_Glyphs.RasterizeWaiting() || madePictures)
        DrawItems();
}

void Renderer::DrawItems()
{
    const Ref<Camera> camera = Camera::Main();
    const Affine worldView = camera ? camera->View() : Affine::From(kScreenSize / 2.0f, 0, Vec2(kPixelsPerUnit));
    Painter painter = BeginPainting(camera ? camera->Background() : kBlack);
    for (const Item& item : m_Items) {
        painter.SetView(item.drawable->Layer() == SortingLayer::Screen ? Affine{} : worldView);
        painter.SetTransform(item.transform);
        Log::Catching(item.drawable->Object().Name(), [&] { item.drawable->Draw(painter); });
    }
}

Painter Renderer::BeginPainting(const Color& background)
{
    const PixelRect screen = m_Backend.BeginFrame(Pixel::From(background));
    const Vec2 corner(screen.x, screen.y);
    return {m_Backend, m_Textures, m_Glyphs, {corner, corner + Vec2(screen.width, screen.height)}, m_Frame};
}

void Renderer::Collect(const SceneObject& object, const Affine& parentTransform)
{
    const Affine transform = parentTransform * object.LocalTransform();
    const std::size_t first = m_Items.size();
    for (const auto& component : object.Components()) {
        auto* drawable = dynamic_cast<Drawable*>(component.get());
        if (!drawable)
            continue;
        const bool isCanvas = drawable->DrawsDescendants();
        if (isCanvas)
            m_Items.resize(first);
        if (drawable->IsEnabled())
            m_Items.push_back({drawable, transform});
        if (isCanvas)
            return;
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (const SceneObject& child = object.Child(i); child.IsActive())
            Collect(child, transform);
    }
}

} // namespace engine
