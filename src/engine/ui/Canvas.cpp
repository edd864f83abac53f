/*
 * Draws the tree of objects under a canvas and fits the canvas to the screen. Draw brings the
 * layout up to date and hands the top object to a CanvasPass, which goes down the tree with each
 * object before its children, passing on transform and opacity. Overlays met on the way are set
 * aside and drawn after the rest. A canvas is known to the EventSystem while it is enabled, and
 * FromScreen and ToScreen convert points between the screen and its own space.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/scene/Fields.h"
#include "engine/ui/DrawEffect.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Layout.h"

#include <map>

namespace engine {
namespace {

// One drawing of a canvas.
class CanvasPass {
public:
    explicit CanvasPass(Painter& painter) : m_Painter(painter) {}

    void Run(SceneObject& top)
    {
        const float opacity = m_Painter.Opacity();
        Draw({&top, top.WorldTransform(), opacity});
        // Each overlay is taken out before it is drawn, because it may add others. With 1 and 5
        // waiting, 1 goes first, and if it holds one of order 3, that comes before 5. Equal orders
        // keep the order in which they were met.
        while (!m_Overlays.empty())
            Draw(m_Overlays.extract(m_Overlays.begin()).mapped());
        m_Painter.SetOpacity(opacity);
    }

private:
    struct Item {
        SceneObject* object;
        Affine transform;
        float opacity;
    };

    void Draw(Item item)
    {
        // The effects run first and change the item, so the tests see its final opacity and
        // transform. What is fully transparent and not appearing is dropped with all below it.
        if (const bool isAppearing = ApplyEffects(item); item.opacity <= 0 || item.transform.IsFlat()) {
            // Something folded flat is about to grow, as a tween of its scale starts; its pictures are decoded
            // meanwhile, so that its first frame in sight costs no more than the next.
            if (isAppearing || (item.opacity > 0 && item.transform.IsFlat()))
                Foresee(item);
            return;
        }
        DrawOwn(item);

        // A clip cuts the children and not the object's own graphics, so it is not looked up for
        // an object without any.
        const Ref<Clip> clip = item.object->ChildCount() > 0 ? item.object->Get<Clip>() : nullptr;
        const bool clipped = clip && clip->IsEnabled();
        if (clipped) {
            // Set again because the object may have had nothing to draw, which leaves the painter
            // with another object's transform.
            m_Painter.SetTransform(item.transform);
            m_Painter.PushClip(item.object->LocalRect());
        }
        DrawChildren(item);
        if (clipped)
            m_Painter.PopClip();
    }

    // True if an effect is bringing it in.
    static bool ApplyEffects(Item& item)
    {
        bool isAppearing = false;
        for (const auto& component : item.object->Components()) {
            const auto* effect = dynamic_cast<const DrawEffect*>(component.get());
            if (!effect || !component->IsEnabled())
                continue;
            isAppearing = isAppearing || effect->IsAppearing();
            item.opacity *= effect->DrawnOpacity();
            if (const float scale = effect->DrawnScale(); scale != 1) {
                // Scales about the centre: a point p goes to centre * (1 - scale) + p * scale.
                // With the centre at 50 and a scale of 0.5, 50 stays at 50 and 0 moves to 25.
                const Vec2 centre = item.object->LocalRect().Centre();
                item.transform = item.transform * Affine::From(centre * (1 - scale), 0, Vec2(scale));
            }
        }
        return isAppearing;
    }

    // Draws an object and all below it unseen, which lets the painter foresee their pictures.
    void Foresee(const Item& item)
    {
        DrawOwn({item.object, item.transform, 0});
        for (int i = 0; i < item.object->ChildCount(); ++i) {
            if (SceneObject& child = item.object->Child(i); child.IsActive())
                Foresee({&child, item.transform * child.LocalTransform(), 0});
        }
    }

    // A graphic that fails spoils nothing else on its canvas, as a failing drawable spoils nothing else in a frame.
    void DrawOwn(const Item& item)
    {
        for (const auto& component : item.object->Components()) {
            auto* drawable = dynamic_cast<Drawable*>(component.get());
            // A drawable that draws its descendants itself is passed over, but DrawChildren still
            // visits the objects below it.
            if (!drawable || !drawable->IsEnabled() || drawable->DrawsDescendants())
                continue;
            m_Painter.SetTransform(item.transform);
            m_Painter.SetOpacity(item.opacity);
            Log::Catching(item.object->Name(), [&] { drawable->Draw(m_Painter); });
        }
    }

    void DrawChildren(const Item& item)
    {
        for (int i = 0; i < item.object->ChildCount(); ++i) {
            SceneObject& child = item.object->Child(i);
            if (!child.IsActive())
                continue;
            const Item inner{&child, item.transform * child.LocalTransform(), item.opacity};
            // Drawn later, an overlay escapes the clips around it, yet keeps the transform and
            // opacity it has inherited here.
            if (const Ref<Overlay> overlay = child.Get<Overlay>(); overlay && overlay->IsEnabled())
                m_Overlays.emplace(overlay->Order(), inner);
            else
                Draw(inner);
        }
    }

    Painter& m_Painter;
    std::multimap<int, Item> m_Overlays;
};

} // namespace

REGISTER_COMPONENT(Canvas);
REGISTER_COMPONENT(Clip);
REGISTER_COMPONENT(Overlay);

static void ParseValue(std::string_view text, CanvasSpace& space)
{
    // The position of the word becomes the enum's number, so the words must stay in the order of
    // CanvasSpace.
    space = static_cast<CanvasSpace>(IndexOfWord("screen, world", text));
}

void Canvas::Describe(Fields& fields)
{
    Drawable::Describe(fields);
    fields.Bind("space", m_Space);
    fields.Bind("reference", m_Reference);
}

void Canvas::SetSpace(CanvasSpace space)
{
    m_Space = space;
    // Moves a canvas off the Screen layer in case it is now in the world; other layers are kept.
    // FitScreen puts it back if the space is Screen.
    if (Layer() == SortingLayer::Screen)
        SetLayer(SortingLayer::Sky);
    FitScreen();
}

void Canvas::SetMatch(float match)
{
    m_Match = match;
    FitScreen();
}

void Canvas::FitScreen()
{
    if (m_Space != CanvasSpace::Screen)
        return;
    const Vec2 ratio = kScreenSize / m_Reference;
    // A weighted mean of the two ratios, by powers. With ratios of 2 across and 1 down, a match of
    // 0 gives 2, a match of 1 gives 1, and 0.5 gives about 1.41.
    const float scale = std::pow(ratio.x, 1 - m_Match) * std::pow(ratio.y, m_Match);
    SetLayer(SortingLayer::Screen);
    Object().SetPivot(Vec2(0.5f));
    Object().SetScale(scale);
    // Size times scale is the screen's size, so the canvas covers it exactly whatever the match.
    // The position below relies on the pivot being in the middle.
    Object().SetSize(kScreenSize / scale);
    Object().SetWorldPosition(kScreenSize / 2.0f);
}

void Canvas::OnEnable()
{
    EventSystem::AddCanvas(*this);
}

void Canvas::OnDisable()
{
    EventSystem::RemoveCanvas(*this);
}

Vec2 Canvas::FromScreen(Vec2 screenPoint) const
{
    // A world canvas without a main camera gets the point back unchanged, as a screen canvas does.
    return m_Space == CanvasSpace::World && Camera::Main() ? Camera::Main()->ScreenToWorld(screenPoint) : screenPoint;
}

Vec2 Canvas::ToScreen(Vec2 point) const
{
    return m_Space == CanvasSpace::World && Camera::Main() ? Camera::Main()->WorldToScreen(point) : point;
}

void Canvas::Draw(Painter& painter)
{
    // Must come first, as the pass reads the rectangles and transforms that the layout sets.
    RefreshLayout(this);
    CanvasPass(painter).Run(Object());
}

void Overlay::Describe(Fields& fields)
{
    fields.Bind("order", m_Order);
}

} // namespace engine
