/*
 * Finds what a screen point lands on by walking a canvas's tree in drawing order, each later hit
 * replacing the one before. HitTest settles the layout and moves the point into canvas space, then
 * Visit descends with the transform built up so far. Overlays are set aside during the walk, and
 * Run visits them after the main tree, so their hits win.
 */
#include "engine/ui/HitTest.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Pointer.h"

#include <map>

namespace engine {
namespace {

template <class T>
T* FindEnabled(const SceneObject& object)
{
    for (const auto& component : object.Components())
        if (T* found = dynamic_cast<T*>(component.get()); found && component->IsEnabled())
            return found;
    return nullptr;
}

// A button that is switched off still hides what is under its picture.
bool IsSolid(const SceneObject& object)
{
    if (FindEnabled<PointerHandler>(object) || FindEnabled<DragHandler>(object))
        return true;
    const Graphic* graphic = FindEnabled<Graphic>(object);
    return graphic && (graphic->Blocks() || std::ranges::any_of(object.Components(), [](const auto& component) {
                           return dynamic_cast<PointerHandler*>(component.get()) != nullptr;
                       }));
}

// Visits the objects in the order they are drawn, so the last one hit is the frontmost.
class HitPass {
public:
    explicit HitPass(Vec2 point) : m_Point(point) {}

    UiHit Run(SceneObject& top)
    {
        Visit({&top, top.WorldTransform()}, false);
        // An overlay met inside another joins the queue while it is being emptied. Equal orders
        // keep the order in which they were met.
        while (!m_Overlays.empty())
            Visit(m_Overlays.extract(m_Overlays.begin()).mapped(), false);
        return m_Hit;
    }

private:
    struct Item {
        SceneObject* object;
        Affine transform;
    };

    void Visit(const Item& item, bool clippedAway)
    {
        SceneObject& object = *item.object;
        const CanvasGroup* group = FindEnabled<CanvasGroup>(object);
        // A flat transform has no inverse, so the point cannot be tested against it.
        if (item.transform.IsFlat() || (group && !group->TakesTouches()))
            return;

        const bool inside = !clippedAway && object.LocalRect().Contains(item.transform.Inverse() * m_Point);
        // A refusing filter drops its whole subtree, but a hit found beneath it stays and is
        // marked as reached through the hole.
        if (HitFilter* filter = FindEnabled<HitFilter>(object); filter && !filter->TakesHit(m_Point)) {
            m_Hit.throughHole |= inside;
            return;
        }
        // Clears throughHole too, as this object lies over any hole met before it.
        if (inside && IsSolid(object))
            m_Hit = {object, {}, false};

        clippedAway |= !inside && FindEnabled<Clip>(object);
        for (int i = 0; i < object.ChildCount(); ++i) {
            SceneObject& child = object.Child(i);
            if (!child.IsActive())
                continue;
            const Item inner{&child, item.transform * child.LocalTransform()};
            if (const Overlay* overlay = FindEnabled<Overlay>(child))
                m_Overlays.emplace(overlay->Order(), inner);
            else
                Visit(inner, clippedAway);
        }
    }

    Vec2 m_Point;
    UiHit m_Hit;
    std::multimap<int, Item> m_Overlays;
};

} // namespace

UiHit HitTest(Canvas& canvas, Vec2 screenPoint)
{
    RefreshLayout(canvas);
    UiHit hit = HitPass(canvas.FromScreen(screenPoint)).Run(canvas.Object());
    hit.canvas = canvas;
    return hit;
}

} // namespace engine
