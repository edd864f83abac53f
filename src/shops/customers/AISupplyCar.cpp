/*
 * Drives the supply car's round: home to the factory, loading in turn, then unloading into shops
 * until load or room runs out. PlanTransfer sets up the clock that loading and unloading share,
 * and m_StartShopping tells their first update from later ones. AdvanceTransfer then paces the
 * batches, and SetLoad records what a batch changed. The factory's queue lets one car load at a
 * time.
 */
#include "data/tables/FactoryTables.h"
#include "engine/core/Numbers.h"
#include "engine/navigation/PathFollower.h"
#include "engine/navigation/Seeker.h"
#include "engine/scene/World.h"
#include "shops/Shop.h"
#include "shops/customers/AI.h"
#include "shops/customers/AIHitpoint.h"
#include "town/DataMgr.h"
#include "town/world/Factory.h"

// A car's purse is its load. It moves goods in one batch a second, while its overlay's ring shows the planned time.
namespace Pelcro {
namespace {

constexpr float kCarSpeed = 1.2f;
constexpr float kParkingRadius = 0.5f;
constexpr float kBatchSeconds = 1;

int SecondsFor(int units, int rate)
{
    // Part of a batch still takes a whole second: 7 units at 3 a second need 3. The rate must be
    // above zero.
    return CeilToInt(static_cast<double>(units) / rate);
}

} // namespace

void AI::InitCar()
{
    m_Seeker->SetGraph("Point");
    m_AiPath->SetMaxSpeed(kCarSpeed);
    m_CurrentTargetType = NavigationTargetType::Factory;
    m_SupplyCarFoward = true;
    Watch(CurrentTown().plant.carCapLv, [this](int level) {
        m_AiData.MoneyTotal = PlantCarCapacity_Data::GetPlantCarCapacity_DataByID(level)->carCapacity;
    }).AddTo(disposables);
    if (m_HitPoint)
        m_HitPoint->m_StorageNumber = Load();
}

Vec2 AI::ParkingPos(bool standby) const
{
    return Hub().m_Factory->GetParkingPos(m_AiData.Id, standby);
}

// Keeps the purse, the overlay and the saved car in step, so a load should not be changed by
// writing Money alone. A car with no saved record is simply not stored.
void AI::SetLoad(int units)
{
    m_AiData.Money = units;
    m_HitPoint->m_StorageNumber = units;
    if (SupplyCar* saved = CurrentTown().plant.carDictionary.Find(m_AiData.Id))
        saved->m_Storage = units;
}

void AI::PlanTransfer(int units, int rate)
{
    SupplyCount = units;
    m_SupplyTime = SecondsFor(units, rate);
    m_ShoppingTime = static_cast<float>(m_SupplyTime);
    m_HitPoint->m_SupplyValue = 0;
    m_Timer = 0;
    m_StartShopping = true;
}

// Lets a frame of the transfer pass, and says whether a batch is due.
bool AI::AdvanceTransfer()
{
    m_Timer += World::DeltaTime();
    m_ShoppingTime -= World::DeltaTime();
    // Nothing to move means a planned time of 0, which must not be divided by.
    if (m_SupplyTime != 0)
        m_HitPoint->m_SupplyValue = 1 - m_ShoppingTime / m_SupplyTime;
    if (m_Timer < kBatchSeconds)
        return false;
    m_Timer = 0;
    return true;
}

// The way home.

void AI::OnRestartEventTranslate()
{
    // The next search on a restarting path begins again at its first place.
    m_AiData.SupplyIndex = -1;
    m_CurrentTargetType = NavigationTargetType::Factory;
    Navigate(ParkingPos(true));
}

void AI::UpdateRestart()
{
    if (!m_Navigating)
        return;
    if (Distance(Object().WorldPosition(), ParkingPos(true)) > kParkingRadius)
        MoveTo(ParkingPos(true));
    else
        m_Fsm.Fire(EVENT_SUPPLY);
}

// Loading.

void AI::OnSupplyEventTranslate()
{
    m_Navigating = false;
    m_AiData.SupplyIndex = -1;
    MoveTo(ParkingPos(false));
}

void AI::UpdateSupply()
{
    if (!m_StartShopping)
        return BeginLoading();
    if (const auto& queue = Hub().m_Factory->m_SupplyQueue; !queue.empty() && queue.front() != m_AiData.Id)
        return;
    m_HitPoint->OnSupply = true;
    FollowCapacityChange();

    const int room = m_TempCarStorage - Load();
    if (room <= 0)
        return EndLoading();
    Observable<int>& store = CurrentTown().plant.storeTotel;
    // An empty store is tested first, so the clock and the ring stand still until goods arrive.
    if (store < 1 || !AdvanceTransfer())
        return;
    // With 4 in the store, room for 9 and a rate of 6, 4 are loaded.
    const int batch = std::min({store.Get(), room, Hub().m_SupplyInEfficiency});
    SetLoad(Load() + batch);
    store -= batch;
}

void AI::BeginLoading()
{
    m_TempCarStorage = m_AiData.MoneyTotal.ToInt();
    PlanTransfer(m_TempCarStorage - Load(), Hub().m_SupplyInEfficiency);
    Hub().m_Factory->JoinQueue(m_AiData.Id);
    m_AiData.Direction = AIDirection::左上;
}

// A car that is enlarged while it loads takes longer over it.
void AI::FollowCapacityChange()
{
    const int capacity = m_AiData.MoneyTotal.ToInt();
    if (capacity == m_TempCarStorage)
        return;
    // Going from 20 to 30 adds 10 to the plan. At a rate of 5, a plan of 20 grows from 4 seconds
    // to 6, and the time left by 2.
    SupplyCount += capacity - std::exchange(m_TempCarStorage, capacity);
    const int seconds = SecondsFor(SupplyCount, Hub().m_SupplyInEfficiency);
    m_ShoppingTime += static_cast<float>(seconds - m_SupplyTime);
    m_SupplyTime = seconds;
}

void AI::EndLoading()
{
    SetLoad(Load());
    m_HitPoint->m_SupplyValue = 1;
    m_HitPoint->OnSupply = false;
    m_SupplyCarFoward = true;
    m_AiData.NavigationIndex = -1;
    // Leaving the queue lets the next car start.
    Hub().m_Factory->m_SupplyQueue.Remove(m_AiData.Id);
    m_Fsm.Fire(EVENT_IDLE);
}

// Unloading.

void AI::UpdateUnloading()
{
    Shop& shop = *m_CurrentShop;
    Observable<int>& stock = shop.GetShopData().m_Inventory;
    // Room is worked out afresh each frame, so goods sold meanwhile make space for more. What does
    // not fit stays aboard.
    const int load = Load(), room = shop.m_StorageData->m_Storage - stock;
    if (!m_StartShopping) {
        shop.SetSupplyCarInside(true);
        return PlanTransfer(std::min(load, room), Hub().m_SupplyOutEfficiency);
    }
    if (load <= 0 || room <= 0)
        return EndUnloading();

    m_HitPoint->OnSupply = true;
    shop.GoodsIncreaseEffect(true);
    if (!AdvanceTransfer())
        return;
    // A load that fits with room to spare is tipped out all at once.
    const int batch = load < room ? load : std::min(room, Hub().m_SupplyOutEfficiency);
    SetLoad(load - batch);
    stock += batch;
}

void AI::EndUnloading()
{
    m_CurrentShop->GoodsIncreaseEffect(false);
    m_CurrentShop->SetSupplyCarInside(false);
    m_HitPoint->m_SupplyValue = 1;
    m_HitPoint->OnSupply = false;
    m_Fsm.Fire(EVENT_IDLE);
}

} // namespace Pelcro
