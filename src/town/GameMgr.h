#pragma once

#include "data/Player.h"
#include "foundation/Singleton.h"

namespace engine {
class Canvas;
struct Scene;
} // namespace engine

namespace Pelcro {

class AIMgr;
class DataMgr;
class MapGuide;
class MapItem;

// The start-up object. It brings up the services, starts each scene, and leads to the town that is loaded.
// Questions that need only the save and the tables are in data/Player.h.
class GameMgr : public Singleton<GameMgr> {
public:
    static inline bool m_ExpPause = false; // Experience is ignored, while the level-up popup shows.
    static inline bool m_OnMapGuide = false;
    static inline Ref<MapItem> m_CurrentMapItem;

    bool m_Infinite = false; // For debugging: everything is free.
    bool m_CameraLocked = false;
    int m_AICountLimit = 80;
    Observable<bool> m_ShowAiHP{true};
    Observable<bool> LevelUpMode{false};

    // The parts of the loaded town. Each is absent between two towns.
    static Ref<DataMgr> GetCurrentDataMgr();
    static Ref<Canvas> GetCurrentWorldCanvas();
    static Ref<AIMgr> GetCurrentAIMgr();
    static Ref<MapGuide> GetCurrentMapGuide();
    static MapData& GetCurrentMapdata() { return CurrentTown(); }

    // Goes to the town at that place in the play order.
    static void ChangeMap(int index);

    // The draw weights of the customer kinds at a player level, or null.
    const List<float>* GetCustomerRandomDataList(int index) const { return m_CustomerRandomDictionary.Find(index); }

    // Gives smiles to every plot of the current town that is collecting them.
    static void AddShopExp(int exp);

    // Shows the toast that says no video is ready.
    static void ShowAdWarning(Target trans);
    static Routine WaitForAnalyticsInit(Action action);

    void ActiveDebugObj();
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnStart() override { InitSDK(); }

    void OnSceneLoaded(const Scene& scene);
    void StartServices();
    void CustomerRandomDataInit();
    void PlayerDataInit();
    static void StartGame(int buildIndex);
    static void InitSDK();

    Ref<SceneObject> debugObj;
    OrderedMap<int, List<float>> m_CustomerRandomDictionary;
    bool m_GameInited = false;
};

} // namespace Pelcro
