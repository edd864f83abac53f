#include "town/MapEnvironment.h"

#include "data/Player.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "foundation/assets/AssetMgr.h"
#include "foundation/assets/SpriteMgr.h"
#include "town/rules/LevelRules.h"

namespace Pelcro {
namespace {

// The snow keeps the harbour's ground the same at every rank.
constexpr int kTownWithOneGround = 3;
// Long enough for the level-up's panel to have popped up before the ground changes behind it.
constexpr float kSecondsBeforeNewGround = 1;

int GroundRank(int town, int prosperity)
{
    return town == kTownWithOneGround ? 0 : prosperity;
}

std::string SceneryName(int rank)
{
    return Format("rank_{0}_{1}", GetCurrentMapId(), rank);
}

} // namespace

REGISTER_COMPONENT(MapEnvironment);

SpritePtr MapEnvironment::Ground()
{
    const int town = GetCurrentMapId();
    return SpriteMgr::GetRoadSpriteById(
        town, GroundRank(town, std::min(ProsperityAt(Player().Level), Prosperity_Property::kLastStage)));
}

void MapEnvironment::Describe(Fields& fields)
{
    BIND(fields, m_RoadImg);
}

void MapEnvironment::Init()
{
    if (!CurrentMapRow().IsAvailable())
        return;
    m_Town = GetCurrentMapId();
    m_RecentRank = Player().Prosperity;
    // The town's first ground is the one decoded ahead while it loaded, that of the level, which a saved prosperity
    // that lags the level is about to follow. It is shown at once.
    ChangeEnvironment(std::min(ProsperityAt(Player().Level), Prosperity_Property::kLastStage));
    Watch(Player().Prosperity, [this](int prosperity) { OnProsperity(prosperity); });
    Watch(Player().Level, [this](int level) { DecodeNextGround(level); });
}

void MapEnvironment::OnDestroy()
{
    if (m_Town == kTownWithOneGround)
        return;
    SpriteMgr::UnloadRoadSpriteById(m_Town, m_RecentRank);
    if (std::exchange(m_NextGround, nullptr))
        SpriteMgr::UnloadRoadSpriteById(m_Town, m_NextRank);
}

void MapEnvironment::OnProsperity(int prosperity)
{
    const int index = std::min(prosperity, Prosperity_Property::kLastStage);
    if (index == m_RecentRank)
        return;
    HoldAhead(GroundRank(GetCurrentMapId(), index));
    if (!std::exchange(m_GroundComing, true))
        Start(ChangeEnvironmentLater());
}

Routine MapEnvironment::ChangeEnvironmentLater()
{
    co_await Seconds(kSecondsBeforeNewGround);
    // A jump of several levels meanwhile goes straight to the latest stage.
    m_GroundComing = false;
    if (m_NextGround)
        m_NextGround->FinishDecoding();
    ChangeEnvironment(std::min(Player().Prosperity.Get(), Prosperity_Property::kLastStage));
    DecodeNextGround(Player().Level);
}

void MapEnvironment::DecodeNextGround(int level)
{
    const int next = ProsperityAt(level + 1);
    if (GetCurrentMapId() == kTownWithOneGround || m_GroundComing || next == ProsperityAt(level) ||
        next > Prosperity_Property::kLastStage)
        return;
    HoldAhead(next);
}

void MapEnvironment::HoldAhead(int rank)
{
    if (m_NextGround && m_NextRank == rank)
        return;
    m_NextGround = SpriteMgr::GetRoadSpriteById(GetCurrentMapId(), rank);
    m_NextRank = rank;
    if (m_NextGround)
        m_NextGround->DecodeAhead();
}

void MapEnvironment::ChangeEnvironment(int index)
{
    const int town = GetCurrentMapId();
    if (index != m_RecentRank) {
        if (Itme)
            std::exchange(Itme, nullptr)->Destroy();
        Log::Info(Format("===GameMgr.Instance.GetCurrentMapId()====={0}", town));
        if (town != kTownWithOneGround)
            SpriteMgr::UnloadRoadSpriteById(town, m_RecentRank);
        AssetMgr::Instance().UnloadAsset(SceneryName(m_RecentRank));
    }
    const int rank = GroundRank(town, index);
    m_RoadImg->SetSprite(m_NextGround && m_NextRank == rank ? m_NextGround : SpriteMgr::GetRoadSpriteById(town, rank));
    m_RecentRank = index;
    if (!Itme) {
        const std::string name = SceneryName(m_RecentRank);
        Itme = Instantiate(AssetMgr::Instance().LoadAsset<Template>(name, name), Object());
    }
    // Once its stage has come, or been passed by a jump of several levels, the next ground is the renderer's to hold.
    if (m_NextRank <= index)
        m_NextGround = nullptr;
}

} // namespace Pelcro
