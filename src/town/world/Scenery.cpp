/*
 * Holds three independent components that move or sort scenery. CloudMove wanders around its
 * starting point, CloudAnimation swings between two points by tween alone, and LayerOrderUpdate
 * derives the drawing order from the height on each update.
 */
#include "town/world/Scenery.h"

#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "engine/motion/Tween.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"

namespace Pelcro {
namespace {

constexpr float kWhimSeconds = 4;
constexpr float kOrdersPerUnit = 1000;

} // namespace

REGISTER_COMPONENT(CloudMove);
REGISTER_COMPONENT(CloudAnimation);
REGISTER_COMPONENT(LayerOrderUpdate);

void CloudMove::Describe(Fields& fields)
{
    BIND(fields, speed, leftMax, rightMax, timer, isDirection);
}

void CloudMove::OnUpdate()
{
    timer += World::DeltaTime();
    // The timer starts at 3 by default, so the first choice comes after about a second. It may
    // pick the same direction again.
    if (timer >= kWhimSeconds) {
        timer = 0;
        isDirection = Random::Range(0, 2) == 1;
    }

    const float left = curPos_x - leftMax;
    const float right = curPos_x + rightMax;
    Vec2 position = Object().LocalPosition();
    // A cloud that starts at 5 with both limits at 2 stays between 3 and 7.
    position.x = std::clamp(position.x + (isDirection ? speed : -speed) * World::DeltaTime(), left, right);
    // Exact comparison works here, because clamp returns the bound itself once it is reached.
    if (position.x == left || position.x == right)
        isDirection = !isDirection;
    Object().SetLocalPosition(position);
}

void CloudAnimation::Describe(Fields& fields)
{
    BIND(fields, m_Time, m_EndPos);
}

void CloudAnimation::OnStart()
{
    TweenLocalMove(this, m_EndPos, m_Time).Ease(Ease::Linear).Loops(Tween::kForever, LoopType::Yoyo);
}

void LayerOrderUpdate::Describe(Fields& fields)
{
    BIND(fields, m_Actived, m_offset);
}

void LayerOrderUpdate::OnCreate()
{
    m_SpriteRenderer = Get<SpriteRenderer>();
}

void LayerOrderUpdate::OnUpdate()
{
    // With no offset, a y of 1.25 gives order -1250 and a y of 1.2 gives -1200, which is drawn in
    // front.
    if (m_Actived)
        m_SpriteRenderer->SetOrder(RoundToInt((m_offset - Object().LocalPosition().y) * kOrdersPerUnit));
}

} // namespace Pelcro
