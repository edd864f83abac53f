/*
 * Rolls a column of items upwards by m_Speed each frame, and moves the highest below the lowest
 * once it has passed the top. StartMove sets full speed; StopMove starts a routine that brakes to
 * nothing and then slides the whole reel until the item nearest the middle is centred. OnUpdate
 * keeps running through all of this, with a speed of zero while the reel settles.
 */
#include "tasks/events/SlotMachineRoot.h"

#include "engine/core/Log.h"
#include "engine/scene/Fields.h"

#include <algorithm>
#include <cmath>

namespace Pelcro {
namespace {

constexpr float kSpacing = 180;
constexpr float kBrake = 0.5f;
constexpr float kBrakeSeconds = 0.1f;
constexpr int kSettlingMoves = 100;
constexpr float kCloseEnough = 0.5f;

float OffCentre(const Ref<SceneObject>& item)
{
    return std::abs(item->LocalPosition().y);
}

} // namespace

REGISTER_COMPONENT(SlotMachineRoot);
REGISTER_COMPONENT(SlotMachineItem);

void SlotMachineRoot::Describe(Fields& fields)
{
    BIND(fields, m_MaxSpeed);
    BIND_ACTION(fields, StartMove);
    BIND_ACTION(fields, StopMove);
}

void SlotMachineRoot::OnCreate()
{
    // The children must be listed from top to bottom, since index 0 is taken as the highest and
    // the last one as the lowest.
    m_Items = Object().Children();
    if (!m_Items.empty())
        m_LastItem = m_Items.back();
}

void SlotMachineRoot::OnUpdate()
{
    if (m_Items.empty())
        return;
    MoveItems(m_Speed);
    const Ref<SceneObject> highest = m_Items[m_ResetIndex];
    if (highest->LocalPosition().y <= kSpacing)
        return;
    // Placed by the lowest item and not at a fixed height, so an overshoot does not alter the
    // gaps: with the lowest at -350, it goes to -530.
    highest->SetLocalPosition(m_LastItem->LocalPosition() - Vec2{0, kSpacing});
    m_LastItem = highest;
    m_ResetIndex = (m_ResetIndex + 1) % m_Items.size();
}

void SlotMachineRoot::StartMove()
{
    if (m_Speed > 0)
        return;
    // Settling would never catch an item that is on the move again.
    StopRoutines();
    m_Speed = m_MaxSpeed;
}

void SlotMachineRoot::StopMove()
{
    // An empty reel must not get past here, as Settle dereferences the nearest item.
    if (m_Speed >= m_MaxSpeed && !m_Items.empty())
        Start(SlowDown());
}

void SlotMachineRoot::MoveItems(float up) const
{
    for (const Ref<SceneObject>& item : m_Items)
        item->SetLocalPosition(item->LocalPosition() + Vec2{0, up});
}

Routine SlotMachineRoot::SlowDown()
{
    while (m_Speed > 0) {
        co_await Seconds(kBrakeSeconds);
        // From a speed of 10 this takes 20 steps of 0.1 seconds, about two seconds in all.
        m_Speed = std::max(0.0f, m_Speed - kBrake);
    }
    co_await Settle();
}

Routine SlotMachineRoot::Settle()
{
    const Ref<SceneObject> nearest = *std::ranges::min_element(m_Items, {}, OffCentre);
    // The step keeps the offset's sign: an item at 80 brings the reel down by 0.8 a frame, and one
    // at -80 brings it up.
    const float step = nearest->LocalPosition().y / kSettlingMoves;
    while (OffCentre(nearest) > kCloseEnough) {
        co_await NextFrame();
        MoveItems(-step);
    }
    Log::Info(nearest->Name());
}

} // namespace Pelcro
