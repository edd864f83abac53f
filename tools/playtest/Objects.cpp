/*
 * Finds scene objects by path and works out where a finger must land to reach them. FindObject
 * narrows a set of candidates one path step at a time. The tap functions take an object's bounds
 * on the screen, cut them to what is visible, and ask ObjectAt what a touch there would hit. Town
 * objects are measured in world space and go through the main camera, while UI rectangles are used
 * as they are. Only visible points count, so a town object may need PanTo first.
 */
#include "playtest/Objects.h"

#include "engine/core/Strings.h"
#include "engine/input/Collider.h"
#include "engine/input/TouchCamera.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Selectable.h"

#include <fmt/format.h>

#include <charconv>
#include <deque>

namespace playtest {
namespace {

constexpr Rect kScreen{{0, 0}, kScreenSize};
// Where a finger is tried, as shares of an object's width and of its height.
constexpr float kTries[] = {0.5f, 0.35f, 0.65f, 0.2f, 0.8f, 0.08f, 0.92f};

// Nearest first.
void CollectNamed(const SceneObject& ancestor, std::string_view name, std::vector<SceneObject*>& found)
{
    // A queue makes the walk breadth first. Children of a match are walked too, so a match nested
    // in another is also found.
    for (std::deque<const SceneObject*> open{&ancestor}; !open.empty(); open.pop_front()) {
        for (int i = 0; i < open.front()->ChildCount(); ++i) {
            SceneObject& child = open.front()->Child(i);
            // Two ancestors can lie one inside the other and lead to the same child, which must be
            // counted once.
            if (child.Name() == name && !child.IsDoomed() && std::ranges::find(found, &child) == found.end())
                found.push_back(&child);
            open.push_back(&child);
        }
    }
}

std::vector<SceneObject*> Follow(const std::vector<SceneObject*>& ancestors, std::string_view step)
{
    const std::size_t bracket = step.ends_with(']') ? step.rfind('[') : std::string_view::npos;
    std::vector<SceneObject*> found;
    for (const SceneObject* ancestor : ancestors)
        CollectNamed(*ancestor, step.substr(0, bracket), found);
    // Shown objects move ahead of hidden ones, and each group keeps its order.
    const auto hidden =
        std::stable_partition(found.begin(), found.end(), std::mem_fn(&SceneObject::IsActiveInHierarchy));
    if (bracket == std::string_view::npos)
        return found;

    // If no number can be read, the index stays at the size of the list, which is out of range and
    // finds nothing.
    std::size_t index = found.size();
    std::from_chars(step.data() + bracket + 1, step.data() + step.size(), index);
    // The index counts shown objects only: with five found and two of them shown, [1] gives the
    // second and [2] gives nothing.
    return index < std::size_t(hidden - found.begin()) ? std::vector{found[index]} : std::vector<SceneObject*>{};
}

bool IsInTown(const SceneObject& object)
{
    // An object under no canvas at all counts as part of the town.
    const Ref<Canvas> canvas = object.GetInParent<Canvas>();
    return !canvas || canvas->Space() == CanvasSpace::World;
}

// The collider by which a building is tapped; none for a part of the UI.
Ref<Collider> ColliderOf(const SceneObject& object)
{
    if (object.GetInParent<Canvas>())
        return {};
    const auto colliders = object.GetAllInChildren<Collider>();
    const auto running = std::ranges::find_if(colliders, [](const Ref<Collider>& each) { return each->IsRunning(); });
    return running != colliders.end() ? *running : nullptr;
}

Rect WorldBounds(const SceneObject& object)
{
    const Ref<Collider> collider = ColliderOf(object);
    // Without a running collider the object's own rectangle has to do.
    return collider ? collider->Bounds() : object.WorldRect();
}

Rect ScreenBounds(const SceneObject& object)
{
    const Rect bounds = WorldBounds(object);
    return IsInTown(object) && Camera::Main() ? Camera::Main()->View().Bounds(bounds) : bounds;
}

void LayOut(const SceneObject& object)
{
    if (const Ref<Canvas> canvas = object.GetInParent<Canvas>())
        RefreshLayout(canvas);
}

// What a tap at a point of the screen lands on.
Ref<SceneObject> ObjectAt(Vec2 point)
{
    // The UI is asked first, so a control hides whatever part of the town lies behind it.
    if (const Ref<SceneObject> hit = EventSystem::HitAt(point).object)
        return hit;
    const Ref<Collider> collider = Camera::Main() ? Collider::At(Camera::Main()->ScreenToWorld(point)) : nullptr;
    return collider ? &collider->Object() : nullptr;
}

// A label or an icon is reached through the button that it lies on.
bool Reaches(Vec2 point, const SceneObject& object)
{
    const Ref<SceneObject> hit = ObjectAt(point);
    // A hit counts on the object itself or on anything inside it. A hit on something around it
    // counts only if that is selectable and the object is not, so an inner button is not reached
    // through an outer one.
    return hit &&
           (hit->IsWithin(object) || (object.IsWithin(*hit) && hit->Get<Selectable>() && !object.Get<Selectable>()));
}

} // namespace

SceneObject& FindObject(std::string_view path)
{
    std::vector<SceneObject*> found{&World::Root()};
    for (const std::string& step : Split(path, '/'))
        found = Follow(found, step);
    if (path.empty() || found.empty())
        throw Failure(fmt::format("there is no object {}", path));
    // Shown objects stand first, so a hidden one is returned only if the last step matched nothing
    // on show.
    return *found.front();
}

Rect ScreenRect(const SceneObject& object)
{
    LayOut(object);
    return ScreenBounds(object);
}

bool PanTo(const SceneObject& object)
{
    const Ref<TouchCamera> camera = Camera::Main() ? Camera::Main()->Get<TouchCamera>() : nullptr;
    // False tells the caller that the camera was not moved, so there is no frame to wait for.
    if (!camera || camera->IsLocked() || !IsInTown(object))
        return false;
    LayOut(object);
    camera->LookAt(WorldBounds(object).Centre());
    return true;
}

std::optional<Vec2> FindTapPoint(const SceneObject& object)
{
    // Cut to the screen first, so that the shares apply to the visible part: on a screen 720 wide,
    // an object from 600 to 840 is tried first at 660.
    const Rect area = ScreenRect(object).Intersection(kScreen);
    if (area.IsEmpty())
        return std::nullopt;
    // Up to 49 points, with the centre first, so that an object covered in the middle can still be
    // tapped near an edge.
    for (const float y : kTries) {
        for (const float x : kTries) {
            if (Reaches(area.At({x, y}), object))
                return area.At({x, y});
        }
    }
    return std::nullopt;
}

std::optional<Vec2> OpenMiddle(const SceneObject& object)
{
    // Tries the centre alone and does not refresh the layout, so it goes by the layout as it
    // stands.
    const Rect area = ScreenBounds(object).Intersection(kScreen);
    return !area.IsEmpty() && Reaches(area.Centre(), object) ? std::optional(area.Centre()) : std::nullopt;
}

std::string DescribeObstacle(const SceneObject& object)
{
    const Rect area = ScreenRect(object).Intersection(kScreen);
    if (area.IsEmpty())
        return "off the screen, or has no size";
    const Ref<SceneObject> hit = ObjectAt(area.Centre());
    // Looks at the centre only, which FindTapPoint has tried as well. If the object lies within
    // what was hit, it is not covered: the tap just goes to something around it.
    return hit && !object.IsWithin(*hit) ? "covered by " + hit->Path() : "out of view, or takes no taps";
}

} // namespace playtest
