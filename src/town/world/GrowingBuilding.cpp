#include "town/world/GrowingBuilding.h"

#include "data/Player.h"
#include "engine/motion/Animator.h"
#include "engine/motion/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "foundation/MusicMgr.h"
#include "town/camera/CameraMgr.h"

namespace Pelcro {
namespace {

constexpr float kCameraSeconds = 0.3f;
// These follow the Upgrade clip: the old look's squash, and the two pauses after the change.
constexpr float kSquashSeconds = 0.18f;
constexpr float kOldLookSeconds = 1.2f;
constexpr float kReleaseSeconds = 0.8f;

} // namespace

void GrowingBuilding::Describe(Fields& fields)
{
    BIND(fields, Sprite_Next, m_effectUpLv);
}

void GrowingBuilding::InitLooks(const Looks& looks)
{
    m_Looks = looks;
    m_Animator = Get<Animator>();
    m_RecentView = looks.earned();
    looks.picture->SetSprite(LookOf(m_RecentView));
    Sprite_Next->SetSprite(LookOf(m_RecentView));
}

// The new look counts from now, so that a panel closed twice in a row does not rebuild twice.
void GrowingBuilding::PlayEffect()
{
    if (const int oldView = std::exchange(m_RecentView, m_Looks.earned()); oldView != m_RecentView)
        Start(Rebuild(oldView));
}

Routine GrowingBuilding::Rebuild(int oldView)
{
    CameraEffect();
    co_await Seconds(kCameraSeconds);
    Sprite_Next->SetSprite(LookOf(oldView));
    PlaySound(Sounds::kStationRebuilt);
    m_Animator->SetTrigger("Upgrade");
    m_effectUpLv->Play();
    co_await SetBuildingSprite(kSquashSeconds, oldView);
}

void GrowingBuilding::CameraEffect() const
{
    CameraMgr::Instance().GlideTo(m_Looks.picture->Object().WorldPosition(), kCameraSeconds).OwnedBy(this);
}

Routine GrowingBuilding::SetBuildingSprite(float delay, int oldView)
{
    co_await Seconds(delay);
    m_Looks.picture->SetSprite(LookOf(m_RecentView));
    co_await Seconds(kOldLookSeconds);
    Sprite_Next->SetSprite(LookOf(m_RecentView));
    co_await Seconds(kReleaseSeconds);
    m_Looks.release(GetCurrentMapId(), oldView);
}

SpritePtr GrowingBuilding::LookOf(int view) const
{
    return m_Looks.load(GetCurrentMapId(), view);
}

} // namespace Pelcro
