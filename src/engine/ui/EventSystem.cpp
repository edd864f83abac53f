#include "engine/ui/EventSystem.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Pointer.h"

#include <optional>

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
    std::vector<Ref<Canvas>>& canvases = Canvases();
    std::ranges::stable_sort(canvases, {}, [](const Ref<Canvas>& c) { return std::pair(c->Layer(), c->Order()); });

    bool throughHole = false;
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        // A canvas inside another is just one of its objects.
        if (const Ref<SceneObject> parent = (*canvas)->Object().Parent(); parent && parent->GetInParent<Canvas>())
            continue;
        UiHit hit = HitTest(**canvas, screenPoint);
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
