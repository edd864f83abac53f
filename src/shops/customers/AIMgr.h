#pragma once

#include "engine/core/List.h"
#include "engine/scene/Component.h"
#include "engine/scene/ParseValue.h"
#include "foundation/Prelude.h"

#include <map>
#include <queue>

namespace engine {
class Text;
}

namespace Pelcro {

namespace Shopping {
class Shop;
struct ShopData;
} // namespace Shopping
class AI;
class AiData;
class AIFork;
class OrnamentalStall;

// What a car does at the end of the supply path: serve it backwards, or drive straight home.
enum class SupplyPathType { Yoyo, Restart };
TEMPLATE_ENUM(SupplyPathType, Yoyo, Restart);

// The town's spawner. It calls the train, lets each wave of customers out at the station, and keeps the lists of
// shops, stalls and forks that they find their way by.
class AIMgr : public Component {
public:
    // The stalls that stand after one shop, by stall index.
    using StallGroup = std::map<int, Ref<OrnamentalStall>>;

    Ref<SceneObject> m_AiRoot;
    Ref<SceneObject> m_EndPos;
    SupplyPathType m_SupplyPathType = SupplyPathType::Yoyo;
    std::vector<int> m_SupplyPath;

    // All by shop index. The targets are the shops that are open or have collected smiles; stalls enter themselves.
    std::map<int, Ref<Shopping::Shop>> m_AiTargetList;
    std::map<int, Ref<AIFork>> m_ForksDictionary;
    std::map<int, StallGroup> m_OrnamentalStallDict;

    Observable<float> m_AiSpeed{1};
    Observable<float> m_RoadSpeed{0};
    // Everyone in the town, the boss and the cars included.
    Observable<int> m_AiNumTotel{0};
    // The boss is out of sight, inside a shop.
    Observable<bool> shopVipShow{false};

    void Init();
    void Describe(Fields& fields) override;

    // Making figures (AIMgrSpawning.cpp). A customer is absent when the town is full; there is always room for a car.
    // A wave customer starts at the station if `PosRandom` is set, and otherwise somewhere along the road.
    Ref<AI> GenerateAi(bool PosRandom);
    // One of the tutorial's customers, of the given kind.
    Ref<AI> GenerateAi(int id);
    Ref<AI> GenerateSupplyAi(int id, int count, int max);
    int GetRandomAiId() const;
    Vec2 GetRandomStartPos() const;
    Vec2 GetRandomStartPosRandom(int id) const;
    // What a customer of a kind brings to spend at the player's level.
    static float PurseOf(int kind);

    // Waves: the station's gap between two, their size, and the gap between two customers. At the last level, the
    // figures of the next are -1.
    void GenerateAiGroup();
    static float WaveTimeBlank();
    static float WaveTimeBlankNextLevel();
    static int AIGroupCount();
    static int AIGroupCountNextLevel();
    static float TimeBlank();
    // The gap as poor reviews have stretched it.
    float RealWaveTimeBlank() const { return m_RealWaveTimeBlank; }

    // Walking speed.
    void UpdateSpeed();
    void RoadSpeedUp();

    // The lists.
    void ShopTargetInit();
    void OrnamentalTargetInit() { m_OrnamentalStallDict.clear(); }
    void TargetAdd(const Shopping::ShopData& data);

private:
    void ScatterFirstCrowd();
    void RunWaveLoop();
    Routine ReleaseGroup();
    void QueueOpeners(int groupSize);
    void JoinCrowd(AiData& customer, int roadPoint) const;
    Ref<AI> Spawn(Vec2 position, const AiData& data);
    void UpdatePoolLimit() const;

    Ref<SceneObject> m_StartPos_Station;
    std::vector<Ref<SceneObject>> startPosAi;
    Ref<Text> m_WaveCount;
    std::vector<Ref<AIFork>> m_Forks;

    bool m_AICreating = false;
    // The kinds that come before any that are drawn.
    std::queue<int> m_defaultCustomerQueue;
    float m_RealWaveTimeBlank = 0;
    // The shop that was collecting smiles when the town loaded.
    int curShopLocked = 0;
    int m_CarCount = 0;
};

} // namespace Pelcro
