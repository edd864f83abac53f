#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Template.h"

// A screen of markup, and a finger to try it with. Points are measured as in a template: from the top left, y down.
namespace engine::touches {

inline SceneObject& Screen(const std::string& markup)
{
    return Instantiate(Template("<Canvas>" + markup + "</Canvas>", "screen"));
}

inline Vec2 Flipped(Vec2 point)
{
    return {point.x, kScreenSize.y - point.y};
}

inline void Press(Vec2 point)
{
    Input::Press(Flipped(point));
    World::Step();
}

inline void Move(Vec2 point)
{
    Input::Move(Flipped(point));
    World::Step();
}

inline void Release(Vec2 point)
{
    Input::Release(Flipped(point));
    World::Step();
}

inline void Tap(Vec2 point)
{
    Press(point);
    Release(point);
}

inline Vec2 TopLeft(Target object)
{
    const Rect place = object->WorldRect();
    return Flipped({place.min.x, place.max.y});
}

} // namespace engine::touches
