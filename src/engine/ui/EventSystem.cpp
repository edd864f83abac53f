#include "engine/ui/EventSystem.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Pointer.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <tuple>
#include <vector>

namespace engine {
namespace {

// A finger that has moved this far is dragging, if there is anything to drag.
constexpr float kDragDistance = 14;

template <class Handler>
Ref<SceneObject> NearestWith(Ref<SceneObject> object)
{
    for (; object; object = object->Parent())
        for (const auto& component : object->Components())
            if (component->IsRunning() && dynamic_cast<Handler*>(component.get()))
                return object;
    return {};
}

template <class Handler, class Parameter, class Argument>
void Tell(const Ref<SceneObject>& object, void (Handler::*call)(Parameter), const Argument& argument)
{
    if (!object)
        return;
    // Chosen first: a handler may hide the object or add components to it.
    std::vector<Handler*> handlers;
    for (const auto& component : object->Components())
        if (auto* handler = dynamic_cast<Handler*>(component.get()); handler && component->IsRunning())
            handlers.push_back(handler);
    for (Handler* handler : handlers)
        Log::Catching(object->Name(), [&] { (handler->*call)(argument); });
}

// One finger, from its press on the UI to its release.
class Press {
public:
    Press(const Touch& touch, const UiHit& hit)
        : m_Finger(touch.finger), m_Canvas(hit.canvas), m_Pressed(NearestWith<PointerHandler>(hit.object)),
          m_Draggable(hit.throughHole ? nullptr : NearestWith<DragHandler>(hit.object))
    {
        Tell(m_Pressed, &PointerHandler::OnPointerDown, EventOf(touch));
    }

    int Finger() const { return m_Finger; }

    void Follow(const Touch& touch)
    {
        const PointerEvent event = EventOf(touch);
        if (!m_Dragging && m_Draggable && Distance(touch.position, touch.startPosition) > kDragDistance) {
            m_Dragging = true;
            Tell(std::exchange(m_Pressed, {}), &PointerHandler::OnPointerUp, event);
            Tell(m_Draggable, &DragHandler::OnDragBegin, event);
        }
        // A release without movement would only slow the glide.
        if (m_Dragging && (touch.IsDown() || touch.delta != Vec2(0)))
            Tell(m_Draggable, &DragHandler::OnDrag, event);
        if (touch.phase == TouchPhase::Moved && m_Pressed && !m_Left && !IsOverPressed(touch)) {
            m_Left = true;
            Tell(m_Pressed, &PointerHandler::OnPointerExit, event);
        }
    }

    void End(const Touch& touch)
    {
        const PointerEvent event = EventOf(touch);
        const bool clicked = touch.phase == TouchPhase::Ended && m_Pressed && IsOverPressed(touch);
        if (m_Dragging)
            Tell(m_Draggable, &DragHandler::OnDragEnd, event);
        Tell(m_Pressed, &PointerHandler::OnPointerUp, event);
        if (clicked)
            Tell(m_Pressed, &PointerHandler::OnPointerClick, event);
    }

private:
    bool IsOverPressed(const Touch& touch) const { return EventSystem::HandlerAt(touch.position) == m_Pressed; }

    PointerEvent EventOf(const Touch& touch) const
    {
        if (!m_Canvas)
            return {touch.position, touch.delta};
        const Vec2 position = m_Canvas->FromScreen(touch.position);
        return {position, position - m_Canvas->FromScreen(touch.position - touch.delta)};
    }

    int m_Finger;
    Ref<Canvas> m_Canvas;
    Ref<SceneObject> m_Pressed;
    Ref<SceneObject> m_Draggable;
    bool m_Dragging = false;
    bool m_Left = false;
};

class Dispatcher final : public UiInput {
public:
    bool Covers(Vec2 screenPoint) override { return static_cast<bool>(EventSystem::HitAt(screenPoint).object); }

    void HandleInput() override
    {
        for (const Touch& touch : Input::Touches())
            Handle(touch);
        if (Input::IsWheelOverUi())
            if (const UiHit hit = EventSystem::HitAt(Input::PointerPosition()); !hit.throughHole)
                Tell(NearestWith<DragHandler>(hit.object), &DragHandler::OnWheel, Input::Wheel());
    }

private:
    void Handle(const Touch& touch)
    {
        if (touch.phase == TouchPhase::Began) {
            if (!m_Press && touch.overUi)
                m_Press.emplace(touch, EventSystem::HitAt(touch.position));
        } else if (m_Press && m_Press->Finger() == touch.finger) {
            m_Press->Follow(touch);
            if (!touch.IsDown())
                std::exchange(m_Press, std::nullopt)->End(touch);
        }
    }

    std::optional<Press> m_Press;
};

Dispatcher dispatcher;

// Never destroyed: canvases may outlive this file's statics at exit.
std::vector<Ref<Canvas>>& Canvases()
{
    static auto& canvases = *new std::vector<Ref<Canvas>>;
    return canvases;
}

// The sibling numbers from the root down, which order objects as a walk of the tree meets them.
std::vector<int> PlaceInTree(const SceneObject& object)
{
    std::vector<int> place;
    for (const SceneObject* at = &object; at; at = at->Parent().Get())
        place.push_back(at->SiblingIndex());
    std::ranges::reverse(place);
    return place;
}

// The canvases that take touches, in the order that the frame draws them, reversed: by layer, by order, and the later
// in the tree over the earlier, however often each has been hidden and shown.
std::vector<Ref<Canvas>> FrontToBack()
{
    struct Standing {
        std::tuple<SortingLayer, int, std::vector<int>> place;
        Ref<Canvas> canvas;
    };
    std::vector<Standing> standings;
    for (const Ref<Canvas>& canvas : Canvases()) {
        // A canvas inside another is just one of its objects.
        if (const Ref<SceneObject> parent = canvas->Object().Parent(); parent && parent->GetInParent<Canvas>())
            continue;
        standings.push_back({{canvas->Layer(), canvas->Order(), PlaceInTree(canvas->Object())}, canvas});
    }
    std::ranges::stable_sort(standings, std::greater{}, &Standing::place);

    std::vector<Ref<Canvas>> canvases;
    for (const Standing& standing : standings)
        canvases.push_back(standing.canvas);
    return canvases;
}

} // namespace

void EventSystem::AddCanvas(Canvas& canvas)
{
    Canvases().emplace_back(canvas);
    Input::SetUi(&dispatcher);
}

void EventSystem::RemoveCanvas(Canvas& canvas)
{
    std::erase(Canvases(), Ref(canvas));
}

UiHit EventSystem::HitAt(Vec2 screenPoint)
{
    bool throughHole = false;
    for (const Ref<Canvas>& canvas : FrontToBack()) {
        UiHit hit = HitTest(*canvas, screenPoint);
        hit.throughHole = throughHole |= hit.throughHole;
        if (hit.object)
            return hit;
    }
    return {};
}

Ref<SceneObject> EventSystem::HandlerAt(Vec2 screenPoint)
{
    return NearestWith<PointerHandler>(HitAt(screenPoint).object);
}

} // namespace engine
