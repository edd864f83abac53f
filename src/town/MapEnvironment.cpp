#include "town/MapEnvironment.h"

#include "data/Player.h"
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
    m_RecentRank = Player().Prosperity;
    Watch(Player().Prosperity, [this](int prosperity) {
        ChangeEnvironment(std::min(prosperity, Prosperity_Property::kLastStage));
        if (!Itme) {
            const std::string name = SceneryName(m_RecentRank);
            Itme = Instantiate(AssetMgr::Instance().LoadAsset<Template>(name, name), Object());
        }
    });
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
    m_RoadImg->SetSprite(SpriteMgr::GetRoadSpriteById(town, GroundRank(town, index)));
    m_RecentRank = index;
}

} // namespace Pelcro
