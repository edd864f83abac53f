/*
 * Makes the town's figures and decides what each one starts with. The ways in choose a kind, a
 * purse and a starting point, and all of them end in Spawn, which takes an agent from the pool and
 * initialises it. Wave customers use up the queued kinds first and are drawn by weight after that.
 * When the town loads, ScatterFirstCrowd spreads some along the road, and JoinCrowd makes them
 * look as if they had been under way for a while.
 */
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "foundation/assets/SpriteMgr.h"
#include "shops/Shop.h"
#include "shops/customers/AI.h"
#include "shops/customers/AIMgr.h"
#include "shops/customers/MapPool.h"
#include "town/DataMgr.h"
#include "town/world/Factory.h"

#include <numeric>

namespace Pelcro {
namespace {

// The first crowd stands at these points. The first few lie before the shops of the same index.
constexpr int kRoadPoints = 13;
constexpr int kLastShopPoint = 7;
constexpr int kCrowdWaves = 2;
constexpr float kCrowdInterval = 0.1f;
// One in so many of those who have passed a shop has already spent everything.
constexpr int kSpentOdds = 3;

constexpr Vec2 kStationSpread{0.35f, 0.25f};
constexpr Vec2 kRoadSpread{0.55f, 0.45f};

Vec2 Around(const SceneObject& point, Vec2 spread)
{
    // Drawn in two statements to fix the order, which C++ leaves open for the arguments of one
    // call.
    const float x = Random::Range(-spread.x, spread.x);
    const float y = Random::Range(-spread.y, spread.y);
    return point.WorldPosition() + Vec2(x, y);
}

} // namespace

// A town with an open shop is already busy when the player looks in.
void AIMgr::ScatterFirstCrowd()
{
    for (const auto& [id, shop] : CurrentTown().Shops) {
        if (shop.m_LandState == LandState::CollectingSmiles) {
            curShopLocked = shop.m_ShopId;
            break;
        }
    }
    if (std::ranges::none_of(Hub().m_ShopList, [](const Ref<Shop>& shop) { return shop->IsOpen(); }))
        return;
    // A group of 5 makes ten customers, the last of them 0.9 seconds after the first.
    for (int i = 0; i < kCrowdWaves * AIGroupCount(); ++i)
        After(i * kCrowdInterval, [this] { GenerateAi(false); });
}

Ref<AI> AIMgr::GenerateAi(bool PosRandom)
{
    int kind = 0;
    if (m_defaultCustomerQueue.empty()) {
        kind = GetRandomAiId();
    } else {
        kind = m_defaultCustomerQueue.front();
        m_defaultCustomerQueue.pop();
    }
    // The kind is capped at the last one that has sprites, but the purse goes by the kind before
    // capping. With 8 sprite kinds, kind 9 becomes 7 and keeps the purse of 9.
    const AiData data(std::min(kind, SpriteMgr::CustomerKindCount() - 1), Decimal(PurseOf(kind)), AiType::WaveCustomer);

    const int roadPoint = Random::Range(0, kRoadPoints);
    const Ref<AI> customer = Spawn(PosRandom ? GetRandomStartPos() : GetRandomStartPosRandom(roadPoint), data);
    // The customer is absent when the pool is full. Points past the last shop point have no shop
    // of their own index to start from.
    if (customer && !PosRandom && roadPoint <= kLastShopPoint)
        JoinCrowd(customer->m_AiData, roadPoint);
    return customer;
}

void AIMgr::JoinCrowd(AiData& customer, int roadPoint) const
{
    // Spawn has already run Init, so these values go straight into the agent's own data and are
    // not overwritten by it.
    customer.NavigationIndex = roadPoint;
    customer.StallIndex = 0;
    Log::Info(Format("{0}获取装饰物摊点1{1}", roadPoint, customer.StallIndex));
    // Nobody at point 0 has passed a shop yet. With curShopLocked at 3, only those at points 1 to
    // 3 can have an empty purse.
    if (Random::Range(0, kSpentOdds) == 0 && roadPoint != 0 && roadPoint <= curShopLocked) {
        customer.Money = 0;
        customer.HP = 0;
    }
}

Ref<AI> AIMgr::GenerateAi(int id)
{
    return Spawn(GetRandomStartPos(), AiData(id, Decimal(PurseOf(id)), AiType::TutorialCustomer));
}

Ref<AI> AIMgr::GenerateSupplyAi(int id, int count, int max)
{
    Log::Info("供货车");
    // The count and the limit rise before the spawn, or a full town would have no place for the
    // car.
    ++m_CarCount;
    UpdatePoolLimit();
    return Spawn(Hub().m_Factory->GetParkingPos(id, false), AiData(id, count, max, AiType::SupplyCar));
}

// Cars never leave, so each has a place of its own on top of the customers' limit.
void AIMgr::UpdatePoolLimit() const
{
    MapPool::Get()->GetPrefabPool(MapPool::kAgent)->limitAmount = GameMgr::Instance().m_AICountLimit + m_CarCount;
}

Ref<AI> AIMgr::Spawn(Vec2 position, const AiData& data)
{
    const Ref<SceneObject> instance = MapPool::Get()->Spawn(MapPool::kAgent, position, m_AiRoot);
    if (!instance)
        return {};
    const Ref<AI> agent = instance->Get<AI>();
    agent->Init(data);
    return agent;
}

float AIMgr::PurseOf(int kind)
{
    const int64_t base = Level_Data::GetLevel_DataByID(CheckLevelByMap())->personBlood;
    // A coefficient of 1.5 on a base of 200 gives a purse of 300.
    return CustomerRank_Data::GetCustomerRank_DataByIndex(kind)->coefficient * static_cast<float>(base);
}

int AIMgr::GetRandomAiId() const
{
    const List<float>* weights = GameMgr::Instance().GetCustomerRandomDataList(CheckLevelByMap());
    if (!weights)
        throw std::out_of_range("no customer mix for the player's level");
    const float draw = Random::Range(0.0f, std::accumulate(weights->begin(), weights->end(), 0.0f));
    float total = 0;
    // Walks the running total up to the draw, so a kind's chance is its share of the sum. With
    // weights 1, 2, 1 and a draw of 2.5, the totals 1 and 3 pick kind 1.
    for (int kind = 0; kind < weights->Count(); ++kind)
        if (total += (*weights)[kind]; total >= draw)
            return kind;
    // An empty list of weights ends here, with the first kind.
    return 0;
}

Vec2 AIMgr::GetRandomStartPos() const
{
    return Around(*m_StartPos_Station, kStationSpread);
}

Vec2 AIMgr::GetRandomStartPosRandom(int id) const
{
    return Around(*At(startPosAi, id), kRoadSpread);
}

} // namespace Pelcro
