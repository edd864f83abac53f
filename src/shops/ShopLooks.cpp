/*
 * Chooses the picture of a shop's building and stages the change to a new one. ChooseLook derives
 * the look from the capacity level, PlayBuildEffect glides the camera and starts Rebuild, and the
 * animation clip puts the picture up through SetShopSprite. m_CurrentViewId is the look that is
 * wanted, while m_RecentViewId remembers the one before it until SetBuildingSprite has let the
 * scene settle and unloads its sprite.
 */
#include "engine/motion/Animator.h"
#include "engine/motion/ParticleSystem.h"
#include "engine/motion/Tween.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/MusicMgr.h"
#include "foundation/assets/SpriteMgr.h"
#include "foundation/effects/EffectMgr.h"
#include "shops/Shop.h"
#include "town/camera/CameraMgr.h"

namespace Pelcro::Shopping {
namespace {

constexpr float kGlideSeconds = 0.3f;
constexpr float kSparkleDelay = 0.3f;
// The building has finished growing by then.
constexpr float kSettleSeconds = 2;
constexpr std::string_view kUpgradeTrigger = "Upgrade";

} // namespace

void Shop::ChooseLook(int capacityLevel)
{
    // Each entry is the capacity level at which that look starts, and a negative one marks a look
    // that does not exist. With {1, 10, 25, -1}, level 12 gives look 1, and level 25 gives look 2,
    // which is also the last and so sets m_ViewMax.
    const List<int>& startLevels = m_ShopProperty->image;
    const int next = m_CurrentViewId + 1;
    if (next >= startLevels.Count() || startLevels[next] < 0)
        return;

    int last = 0;
    for (int look = 0; look < startLevels.Count(); ++look) {
        if (startLevels[look] < 0)
            continue;
        last = look;
        if (capacityLevel >= startLevels[look])
            m_CurrentViewId = look;
    }
    m_ViewMax = m_CurrentViewId >= last;
    After(kSettleSeconds, [this] { ShowMaxEffect(); });
}

// The building shows the look of its capacity level, but the count goes on from the saved look. So the first level
// that is bought after a town load is celebrated with the build effect.
void Shop::RestoreLook()
{
    Sprite_Building->SetSprite(IsOpen() ? SpriteMgr::GetBuildingLevelSpriteById(m_ShopId, m_CurrentViewId) : nullptr);
    // A saved look beyond the table is held to its last entry: with 4 entries, a saved 6 becomes
    // 3.
    Watch(m_ShopData->m_ViewLevel,
          [this](int look) { m_CurrentViewId = std::min(look, m_ShopProperty->image.Count() - 1); });
    m_RecentViewId = AfterEffectViewRank = m_CurrentViewId;
    ShowMaxEffect();
}

void Shop::ShowMaxEffect()
{
    // For a shop that is not open the flag itself is cleared, not just the effect hidden.
    m_ViewMax = m_ViewMax && IsOpen();
    ShopMaxEffect->SetActive(m_ViewMax);
}

bool Shop::HasNewView() const
{
    const List<int>& startLevels = m_ShopProperty->image;
    const int look = m_ShopData->m_ViewLevel;
    // A next look that starts at the same level as the saved one does not count as new, and the
    // last entry has no next.
    return look + 1 < startLevels.Count() && startLevels[look + 1] != startLevels[look];
}

void Shop::PlayBuildEffect(bool newShop)
{
    if (!newShop && !CanShowBuildEffect())
        return;
    CameraEffect();
    Start(Rebuild(newShop));
}

void Shop::CameraEffect(Action callback)
{
    const Vec2 middle = Sprite_Land->Object().WorldPosition();
    CameraMgr::Instance().GlideTo(middle, kGlideSeconds).Then(std::move(callback)).OwnedBy(this);
}

Routine Shop::Rebuild(bool newShop)
{
    // Waits as long as the camera glides, so that the effect begins when the plot is in view.
    co_await Seconds(kGlideSeconds);
    // A new shop leaves the plot bare until the clip brings its first picture.
    if (newShop)
        Sprite_Building->SetSprite(nullptr);
    EffectMgr::Instance().BuildingLevelUp(Sprite_Land, m_NormalLayer, m_NormalOrder);
    // The clip calls SetShopSprite.
    m_Animator->SetTrigger(kUpgradeTrigger);
    After(kSparkleDelay, [this] { m_effectUpLv->Play(); });
    co_await SetBuildingSprite();
}

Routine Shop::SetBuildingSprite()
{
    if (!IsOpen()) {
        Sprite_Building->SetSprite(nullptr);
        co_return;
    }
    // The old sprite may stay on display until the clip replaces it, so it is unloaded only after
    // this wait. If the look has not changed, unloading would take away the sprite in use.
    co_await Seconds(kSettleSeconds);
    if (m_CurrentViewId != m_RecentViewId)
        SpriteMgr::UnloadBuildingLevelSpriteById(m_ShopId, m_RecentViewId);
    m_RecentViewId = AfterEffectViewRank = m_CurrentViewId;
}

void Shop::SetShopSprite()
{
    Sprite_Building->SetSprite(SpriteMgr::GetBuildingLevelSpriteById(m_ShopId, m_CurrentViewId));
    PlaySound(Sounds::kShopRebuilt);
}

} // namespace Pelcro::Shopping
