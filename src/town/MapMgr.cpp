#include "town/MapMgr.h"

#include "ads/AnalyticsMgr.h"
#include "data/StartUpFailure.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/core/Log.h"
#include "engine/input/TouchCamera.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenHold.h"
#include "engine/scene/SpawnPool.h"
#include "foundation/assets/AssetMgr.h"
#include "foundation/assets/SpriteMgr.h"
#include "foundation/effects/EffectAutoDestroy.h"
#include "foundation/effects/EffectMgr.h"
#include "foundation/ui/UIMgr.h"
#include "panels/hud/Panel_Menu.h"
#include "panels/hud/Panel_Status.h"
#include "panels/rewards/Panel_GameTips_l.h"
#include "panels/rewards/Panel_Offline.h"
#include "shops/Shop.h"
#include "town/DataMgr.h"
#include "town/MapEnvironment.h"
#include "town/MapItem.h"
#include "town/camera/CameraMgr.h"

namespace Pelcro {
namespace {

void ReleasePictures(int mapId)
{
    SpriteMgr::UnloadMapSpriteById(mapId);
    SpriteMgr::UnloadCustomerSprite(mapId);
    SpriteMgr::UnloadRoadSpriteById(mapId, Player().Prosperity);
    SpriteMgr::UnloadMiracleSpriteById(mapId, GetMapdataById(mapId)->timeDiamond <= 0 ? 1 : 0);
}

} // namespace

void MapMgr::Init()
{
    m_RecentMapId = GetCurrentMapId();
    Watch(Player().MapIndex, [this](int index) {
        m_Change.End();
        m_Change = Start(ChangeMap(index));
    });
}

Routine MapMgr::ChangeMap(int index)
{
    // The screen shows what it showed until the new town's first screen is whole, and no frame of bare background or
    // of a town half made comes between.
    const ScreenHold hold;
    Panel_Offline::KeepForNextTown();
    Panel_GameTips_l::KeepForNextTown();
    UIMgr::ClearWaitingList();
    UIMgr::HideAll(true);
    const int mapId = GetMapIdByIndex(index);
    MapData& town = *GetMapdataById(mapId);
    if (town.Status == TownStatus::Locked)
        town.Status = TownStatus::Unlocked;
    // Research points travel with the player. They must be there before anything saves or adds to them.
    town.ResearchPoints = GetMapdataById(m_RecentMapId)->ResearchPoints;
    UnloadTown();
    // Held until the town has it, since the old town's pictures are gone.
    const std::shared_ptr<Sprite> ground = MapEnvironment::Ground();
    Start(DecodeGround(ground));

    co_await Until([this] { return Object().ChildCount() == 0; });
    try {
        LoadTown(mapId);
    } catch (const std::exception& error) {
        if (!m_HasLoadedTown)
            StopStartUp(error.what());
        throw;
    }
    // A tutorial step that the town resumes, such as the opening story, begins a frame after it.
    co_await NextFrame();
}

// The ground is by far the largest picture of a town. It is decoded while the old town goes, so that the first frame of
// the new one, in which its panels open, does not wait for it.
Routine MapMgr::DecodeGround(std::shared_ptr<Sprite> ground)
{
    if (!ground)
        co_return;
    ground->DecodeAhead();
    co_await EndOfFrame();
    ground->FinishDecoding();
}

void MapMgr::UnloadTown()
{
    ReleasePictures(m_RecentMapId);
    UIPanelManager::Instance().GetPanelParen(UILevel::Effect)->DestroyChildren();
    if (GameMgr::m_CurrentMapItem) {
        SpawnPool::Find(kMapPool)->DespawnAll();
        GameMgr::m_CurrentMapItem = nullptr;
    }
    // The save already names the next town, so the old one must not run the rest of its last frame.
    for (const Ref<SceneObject>& town : Object().Children())
        town->Retire();
}

void MapMgr::LoadTown(int mapId)
{
    const std::string name = "mapitem_" + std::to_string(mapId);
    const TemplatePtr source = AssetMgr::Instance().LoadAsset<Template>(name, name);
    if (!source)
        throw std::runtime_error("the town " + name + " is missing");
    SceneObject& town = Instantiate(source, Object(), Activation::Held);
    GameMgr::m_CurrentMapItem = town.Get<MapItem>();
    EffectMgr::SetTown(town);
    town.SetActive(true);

    SpriteMgr::CustomerSpritesInit(mapId);
    const Ref<TouchCamera> camera = CameraMgr::Instance().MainCamera->Get<TouchCamera>();
    camera->SetBoundary(GameMgr::m_CurrentMapItem->m_Boundary);
    if (!GameMgr::GetCurrentDataMgr())
        throw std::runtime_error("无法获取DataMgr!");
    // The player left the last town by its far end, where a new one has nothing to see yet.
    if (m_HasLoadedTown)
        camera->LookAt(Hub().m_ShopList.front()->Object().WorldPosition());

    m_RecentMapId = mapId;

    Hub().AdsInit();
    Hub().Init();
    m_HasLoadedTown = true;
    if (Player().GameStart) {
        UIMgr::ShowPanel<Panel_Menu>();
        UIMgr::ShowPanel<Panel_Status>();
    }

    // Moving on is worth the level that the last town could not give.
    if (const int limit = CurrentMapRow().levelLimit; limit != 0 && Player().Level == limit)
        ++Player().Level;
    ReportLater(AnalyticsMgr::OnPlayerlevelAnalytics);
    ReportLater(AnalyticsMgr::OnMapPlayerAnalytics, Player().MapIndex);
}

} // namespace Pelcro
