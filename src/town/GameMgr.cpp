/*
 * Brings the game up and directs it from scene to scene. The first scene loaded starts the
 * services, and each scene then either shows the loading panel or sets up the save and the map.
 * After that, the static methods lead to the parts of the loaded town through m_CurrentMapItem,
 * which MapMgr clears and sets. ChangeMap only writes the new index, and MapMgr's watch on it does
 * the actual move.
 */
#include "town/GameMgr.h"

#include "ads/AdWarning.h"
#include "ads/SDKManager.h"
#include "ads/services/AnalyticsServices.h"
#include "data/APPConst.h"
#include "data/StartUpFailure.h"
#include "data/save/SaveMgr.h"
#include "data/tables/JsonDataLoaderMgr.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "foundation/LanguageMgr.h"
#include "foundation/MusicMgr.h"
#include "foundation/assets/AssetMgr.h"
#include "foundation/ui/UIMgr.h"
#include "panels/rewards/Panel_Offline.h"
#include "panels/rewards/PendingRewards.h"
#include "town/CDMgr.h"
#include "town/MapItem.h"
#include "town/MapMgr.h"
#include "town/Panel_Start.h"

namespace Pelcro {

REGISTER_COMPONENT(GameMgr);

void GameMgr::Describe(Fields& fields)
{
    BIND(fields, m_Infinite);
    BIND_OPTIONAL(fields, debugObj);
    BIND_ACTION(fields, ActiveDebugObj);
}

void GameMgr::OnCreate()
{
    Listen(Scenes::Loaded(), [this](const Scene& scene) { OnSceneLoaded(scene); });
}

void GameMgr::OnSceneLoaded(const Scene& scene)
{
    // An exception thrown by a start-up step ends in StopStartUp with its message instead of
    // leaving the scene callback.
    try {
        UIMgr::ClearWaitingList();
        // The flag is set before the services start, so they are started once, and later scenes go
        // straight to StartGame.
        if (!std::exchange(m_GameInited, true))
            StartServices();
        StartGame(scene.buildIndex);
    } catch (const std::exception& error) {
        StopStartUp(error.what());
    }
}

// Each step needs those before it.
void GameMgr::StartServices()
{
    Log::SetEnabled(false);
    AssetMgr::Instance().Init(AssetLoadMode::AssetBundleMode);
    JsonDataLoaderMgr::Instance().LoadGameData();
    // Replaces the default of 80 set in the header, so it has to wait until the tables are loaded.
    m_AICountLimit = Constants().customerCountLimit;
    GoodsDataInit();
    CustomerRandomDataInit();
    LanguageMgr::InitLanguage();
    PlayerDataInit();
    MusicMgr::Instance().Init();
    CDMgr::Instance().Init();
    UIMgr::Init();
}

void GameMgr::CustomerRandomDataInit()
{
    m_CustomerRandomDictionary.Clear();
    // Rows are fetched by id from 1 up to the row count, so the table's ids must run without a
    // gap.
    for (int level = 1; level <= CustomerPower_Data::CustomerPowerDataArray.Count(); ++level)
        m_CustomerRandomDictionary.Add(level, CustomerPower_Data::GetCustomerPower_DataByID(level)->Weights());
}

void GameMgr::PlayerDataInit()
{
    PlayerDataMgr::InitPlayerData();
    // Comes after the save is set up, so that these amounts replace the player's own. The gold, 45
    // nines in a row, goes to map 0 alone.
    if (m_Infinite) {
        Player().Diamond = 50'000;
        GetMapdataById(0)->Gold = BigInt::Pow(10, 45) - 1;
    }
}

void GameMgr::StartGame(int buildIndex)
{
    if (buildIndex == APPConst::loadingScencBuildIndx) {
        // The loading scene needs no town, so it ends here once its panel is up. A panel that
        // can't be shown stops the start-up.
        if (!UIMgr::ShowPanel<Panel_Start>())
            StopStartUp("the loading screen is missing");
        return;
    }
    SaveMgr::Init();
    MapMgr::Instance().Init();
}

void GameMgr::InitSDK()
{
    SDKManager::Instance().IsAwake();
    SDKMgr::Instance().InitSDK();
}

Routine GameMgr::WaitForAnalyticsInit(Action action)
{
    // The wait has no time limit: if the service never reports ready, the action never runs. A
    // null action is allowed.
    co_await Until([] { return FirstAnalyticsMgr::IsInitialized(); });
    if (action)
        action();
}

void GameMgr::ShowAdWarning(Target trans)
{
    // The target becomes the parent of the new object and is dereferenced, so it must not be null.
    Instantiate(AssetMgr::Instance().LoadAsset<Template>("adworning", "adworning"), *trans).Get<AdWarning>()->Show();
}

Ref<DataMgr> GameMgr::GetCurrentDataMgr()
{
    // Ask again after a change of town rather than keep the result, since it belongs to the town
    // that was loaded at the time of the call.
    return m_CurrentMapItem ? m_CurrentMapItem->m_DataMgr : nullptr;
}

Ref<Canvas> GameMgr::GetCurrentWorldCanvas()
{
    return m_CurrentMapItem ? m_CurrentMapItem->m_MapCanvas : nullptr;
}

Ref<AIMgr> GameMgr::GetCurrentAIMgr()
{
    return m_CurrentMapItem ? m_CurrentMapItem->m_AiMgr : nullptr;
}

Ref<MapGuide> GameMgr::GetCurrentMapGuide()
{
    return m_CurrentMapItem ? m_CurrentMapItem->m_MapGuide : nullptr;
}

// The offer that waits is kept while the town that earned it is still the current one, whose crowds reckon its
// experience: the save names the next town as soon as the index changes.
void GameMgr::ChangeMap(int index)
{
    PendingRewards::PayAll();
    Panel_Offline::KeepForNextTown();
    // This write comes last because it wakes MapMgr's watch, which starts the change of town.
    Player().MapIndex = index;
}

void GameMgr::AddShopExp(int exp)
{
    for (auto& [id, shop] : CurrentTown().Shops)
        if (shop.m_LandState == LandState::CollectingSmiles)
            shop.m_LandUnlockSmile += exp;
}

void GameMgr::ActiveDebugObj()
{
    // The object is bound as optional, so without one the action does nothing.
    if (debugObj)
        debugObj->SetActive(!debugObj->IsActive());
}

} // namespace Pelcro
