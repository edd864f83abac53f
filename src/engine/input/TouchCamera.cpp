/*
 * Turns touches and the wheel into moves and zooms of the camera on the same object. Each frame
 * OnUpdate chooses Glide, Pan or Pinch by the number of touches that began off the UI, then eases
 * in the wheel. Pan leaves a velocity behind, which Glide spends; all of them move the object
 * through MoveByPixels, which clamps it to the boundary.
 */
#include "engine/input/TouchCamera.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"

namespace engine {
namespace {

// A tap that trembles by fewer pixels leaves the town still.
constexpr float kPanThreshold = 8;
// Each of these is a rate a second at which something dies away.
constexpr float kVelocityForgetting = 20;
constexpr float kGlideFriction = 4.5f;
constexpr float kWheelEasing = 14;
constexpr float kFastestGlide = 4000;
constexpr float kSlowestGlide = 12;
constexpr float kZoomPerNotch = 1.12f;
constexpr float kSmallestZoomStep = 0.005f;

// What is left after this frame of something that dies away at a rate.
float Remaining(float rate)
{
    // Being exponential, two frames of 10 ms leave as much as one of 20.
    return std::exp(-rate * World::DeltaTime());
}

} // namespace

REGISTER_COMPONENT(TouchCamera);

void TouchCamera::SetBoundary(const Rect& boundary)
{
    m_Boundary = boundary;
    Stop();
    // Asks for the present zoom again, which caps it to the new boundary and clamps the position.
    ZoomAround(kScreenSize / 2.0f, View().HalfHeight());
}

Vec2 TouchCamera::Clamp(Vec2 position) const
{
    if (m_Boundary.IsEmpty())
        return position;
    // How far the camera may stray from the middle: a view 20 wide in a boundary 30 wide has 5 to
    // each side. A view larger than the boundary stays centred.
    const Vec2 room = glm::max(m_Boundary.Size() / 2.0f - View().HalfSize(), Vec2(0));
    return glm::clamp(position, m_Boundary.Centre() - room, m_Boundary.Centre() + room);
}

void TouchCamera::LookAt(Vec2 point)
{
    Stop();
    Object().SetWorldPosition(Clamp(point));
}

void TouchCamera::Describe(Fields& fields)
{
    fields.Bind("boundary", m_Boundary);
    fields.Bind("minHalfHeight", m_MinHalfHeight);
    fields.Bind("maxHalfHeight", m_MaxHalfHeight);
}

void TouchCamera::OnUpdate()
{
    if (IsLocked()) {
        Stop();
        return;
    }
    std::vector<Touch> touches;
    std::ranges::copy_if(Input::Touches(), std::back_inserter(touches),
                         [](const Touch& touch) { return !touch.startedOverUi; });
    if (touches.empty())
        Glide();
    else if (touches.size() == 1)
        Pan(touches[0]);
    else
        Pinch(touches[0], touches[1]);
    ZoomByWheel();
}

void TouchCamera::Pan(const Touch& touch)
{
    if (touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Canceled) {
        Stop();
        return;
    }
    if (!m_IsPanning && Distance(touch.position, touch.startPosition) < kPanThreshold)
        return;
    // The first step catches up, so that the spot that was grabbed stays under the finger.
    MoveByPixels(std::exchange(m_IsPanning, true) ? touch.delta : touch.position - touch.startPosition);
    // Blends in the newest speed, so a finger that rests before it lifts leaves little glide. A
    // frame of no length has no speed.
    if (World::DeltaTime() > 0)
        m_Velocity = Mix(touch.delta / World::DeltaTime(), m_Velocity, Remaining(kVelocityForgetting));
}

void TouchCamera::Pinch(const Touch& first, const Touch& second)
{
    // A finger left over from the pinch then pans on by its delta, instead of jumping by its whole
    // way since it began.
    m_IsPanning = true;
    m_Velocity = {0, 0};
    MoveByPixels((first.delta + second.delta) / 2.0f);
    const float before = Distance(first.position - first.delta, second.position - second.delta);
    const float now = Distance(first.position, second.position);
    if (before > 0 && now > 0)
        ZoomAround((first.position + second.position) / 2.0f, View().HalfHeight() * before / now);
}

void TouchCamera::Glide()
{
    const float speed = glm::length(m_Velocity);
    // A speed of 0 takes the first branch and is never divided by. A speed of 8000 is halved to
    // the limit before friction.
    m_Velocity *= speed < kSlowestGlide ? 0 : Remaining(kGlideFriction) * std::min(1.0f, kFastestGlide / speed);
    MoveByPixels(m_Velocity * World::DeltaTime());
}

void TouchCamera::ZoomByWheel()
{
    if (!Input::IsWheelOverUi())
        m_PendingZoom += Input::Wheel();
    if (m_PendingZoom == 0)
        return;
    // A share of the rest would never reach zero, so the last sliver is taken whole.
    const float step = m_PendingZoom * (std::abs(m_PendingZoom) < kSmallestZoomStep ? 1 : 1 - Remaining(kWheelEasing));
    m_PendingZoom -= step;
    ZoomAround(Input::PointerPosition(), View().HalfHeight() / std::pow(kZoomPerNotch, step));
}

void TouchCamera::Stop()
{
    m_IsPanning = false;
    m_Velocity = {0, 0};
    m_PendingZoom = 0;
}

void TouchCamera::ZoomAround(Vec2 screenPoint, float halfHeight)
{
    float widest = m_MaxHalfHeight;
    if (!m_Boundary.IsEmpty()) {
        // The tallest view that fits both ways: on a screen of 1000 by 500, a boundary of 40 by 30
        // gives 0.04 units a pixel and a half height of 10.
        const Vec2 screens = m_Boundary.Size() / kScreenSize;
        widest = std::min(widest, std::min(screens.x, screens.y) * kScreenSize.y / 2);
    }
    Camera& camera = View();
    const Vec2 anchor = camera.ScreenToWorld(screenPoint);
    // The upper limit is applied last, so a small boundary overrules the minimum.
    camera.SetHalfHeight(std::min(std::max(halfHeight, m_MinHalfHeight), widest));
    MoveByPixels(screenPoint - camera.WorldToScreen(anchor));
}

void TouchCamera::MoveByPixels(Vec2 pixels)
{
    const float unitsPerPixel = 2 * View().HalfHeight() / kScreenSize.y;
    // Subtracts, because the world follows the finger and the camera goes the other way.
    Object().SetWorldPosition(Clamp(Object().WorldPosition() - pixels * unitsPerPixel));
}

Camera& TouchCamera::View() const
{
    return *Get<Camera>();
}

} // namespace engine
