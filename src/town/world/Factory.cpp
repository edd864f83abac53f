/*
 * Runs the town's factory: its supply cars, its loading rates and the signs that float above it.
 * Once the tutorial lock lifts, it waits for the first shop's plot to open, then starts the
 * production timer and a routine for each unlocked car. A higher car level passes through
 * m_CarNumber to UnlockCars, which starts routines for the new ones. Those routines put each car
 * into service once and place it in the loading queue. Stock changes and a per-frame update drive
 * the tip for an empty store, which takes precedence over the upgrade notice.
 */
#include "town/world/Factory.h"

#include "data/tables/FactoryTables.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "foundation/MusicMgr.h"
#include "foundation/assets/SpriteMgr.h"
#include "foundation/ui/UIMgr.h"
#include "panels/town/Panel_Plant.h"
#include "shops/customers/AIMgr.h"
#include "town/CDMgr.h"
#include "town/DataMgr.h"
#include "town/rules/ManagerRules.h"
#include "town/rules/NumberRules.h"
#include "town/rules/PlantLine.h"
#include "town/rules/ShopRules.h"

namespace Pelcro {
namespace {

constexpr float kCarStartDelay = 0.5f;
constexpr float kNoticePeriod = 3;
// However many bonuses add up, loading takes at least this share of its usual time.
constexpr float kLeastSupplyTime = 0.1f;

const PlantShopNum_Property& ProductionRow()
{
    return *PlantShopNum_Data::GetPlantShopNum_DataByID(CurrentTown().plant.shopNumLv);
}

const PlantCarCapacity_Property& CapacityRow()
{
    return *PlantCarCapacity_Data::GetPlantCarCapacity_DataByID(CurrentTown().plant.carCapLv);
}

bool IsAnUpgradeInReach()
{
    const auto isAffordable = [](PlantLine line) { return Hub().UseGold(line.Price(), false); };
    return !std::ranges::all_of(kPlantLines, &PlantLine::IsAtTop) && std::ranges::any_of(kPlantLines, isAffordable);
}

} // namespace

REGISTER_COMPONENT(FactoryParkingPos);
REGISTER_COMPONENT(Factory);

void FactoryParkingPos::Describe(Fields& fields)
{
    BIND(fields, m_StandbyPos, m_EnterPos);
}

void Factory::Describe(Fields& fields)
{
    GrowingBuilding::Describe(fields);
    BIND(fields, Sprite_Factory, m_GuidePos, m_Locks, m_Parking);
    BIND(fields, Store_Text, maxImage_Obj, m_Notice, aiNumTips);
}

void Factory::Init()
{
    // The view is passed as a function because PlayEffect calls it again later to see whether the
    // look has changed. It comes from the production row, so car upgrades do not alter the
    // building.
    InitLooks({Sprite_Factory, [] { return ProductionRow().view; }, SpriteMgr::GetFactorySpriteById,
               SpriteMgr::UnloadFactorySpriteById});

    Watch(m_Tutorial, [this](bool locked) {
        SetActive(!locked);
        if (!locked)
            Open();
    });
    // The rates are stored in the hub rather than worked out on demand, so a change in either
    // level or in the research must recompute them.
    Watch(CurrentTown().plant.shopNumLv, UpdateSupplyInEfficiency);
    Watch(CurrentTown().plant.carCapLv, UpdateSupplyInEfficiency);
    Watch(GetScienceTotalById(ResearchKind::SupplyRates), UpdateSupplyInEfficiency);
    Watch(m_CarNumber, [this](int count) { UnlockCars(count); });
}

void Factory::OnStart()
{
    aiNumTips->SetActive(false);
    m_Notice->SetActive(false);
    Watch(CurrentTown().plant.storeTotel, [this](int stock) { ShowStock(stock); });
    Repeat(kNoticePeriod, kNoticePeriod, [this] { NoticeObjShow(); });
}

void Factory::OnDestroy()
{
    Log::Info("停止");
    StopRoutines();
}

void Factory::OnPick()
{
    if (m_Tutorial)
        return;
    PlaySound(Sounds::kTapStation);
    UIMgr::ShowPanel<Panel_Plant>();
}

// The cars.

void Factory::Open()
{
    // This watch and the next are independent, so cars can be unlocked while the first plot is
    // still closed.
    Watch(Hub().GetShopDataByIndex(0)->m_LandState, [this](LandState firstPlot) {
        if (firstPlot == LandState::Open)
            StartSupplying();
    });
    Watch(CurrentTown().plant.carNumLv, [this](int level) { m_CarNumber = kCarNumberLine.ValueAt(level); });
}

void Factory::StartSupplying()
{
    CDMgr::AddTimesCD(TimerName::kFactory, ToInt(Constants().plantShopCD), false);
    for (const auto& [id, car] : CurrentTown().plant.carDictionary)
        if (car.m_Unlocked)
            Start(CreatSupplyCar(&car));
}

void Factory::UnlockCars(int count)
{
    for (auto& [id, car] : CurrentTown().plant.carDictionary) {
        // Ids start at 0, so a count of 3 unlocks 0, 1 and 2. The flag is set before the routine
        // starts, so a repeated count does not start it again, and a lower count locks nothing.
        if (car.m_Id < count && !car.m_Unlocked) {
            car.m_Unlocked = true;
            Start(CreatSupplyCar(&car));
        }
    }
}

Routine Factory::CreatSupplyCar(const SupplyCar* supplyCar)
{
    if (!supplyCar)
        co_return;
    // The pointer is used only before the first wait. After it the car is looked up again by this
    // id, so the routine does not depend on the record staying in place.
    const int id = supplyCar->m_Id;
    co_await Seconds(kCarStartDelay);

    // A car that was bought before the first shop opened is asked for twice.
    if (!m_CarsInService.insert(id).second)
        co_return;
    // The car returns with the load saved for it, not empty.
    const int onBoard = CurrentTown().plant.carDictionary.At(id).m_Storage;
    GameMgr::GetCurrentAIMgr()->GenerateSupplyAi(id, onBoard, CapacityRow().carCapacity);
    m_Locks[id]->SetActive(false);
    JoinQueue(id);
}

void Factory::JoinQueue(int carId)
{
    // A car holds at most one place, however often it asks to join.
    if (!m_SupplyQueue.Contains(carId))
        m_SupplyQueue.Add(carId);
}

Vec2 Factory::GetParkingPos(int index, bool standby) const
{
    // A bad index is logged and gives the world's origin, so callers get a usable position but not
    // a real bay.
    if (index < 0 || index >= m_Parking.Count()) {
        Log::Error("无效停车场位置");
        return {0, 0};
    }
    const FactoryParkingPos& bay = *m_Parking[index];
    return (standby ? bay.m_StandbyPos : bay.m_EnterPos)->WorldPosition();
}

// The bonuses cut the time that loading takes, so the rates are divided by what is left of it.
void Factory::UpdateSupplyInEfficiency()
{
    const float percentSaved = GetScienceAttId(ResearchKind::SupplyRates) + APPStaticFunction::NpcCarCD();
    // With 25 percent saved, time is 0.75 and a base rate of 30 becomes about 40. With 95 percent
    // saved, 0.05 is raised to 0.1, so a rate grows at most tenfold. The floor also prevents
    // division by zero.
    const float time = std::max(1 - percentSaved * 0.01f, kLeastSupplyTime);
    // The lower bound of 1 keeps a small base from rounding down to no loading at all.
    const auto rate = [time](int base) { return std::max(ToInt(static_cast<float>(base) / time), 1); };

    Hub().m_SupplyInEfficiency = rate(ProductionRow().supplyIn + CapacityRow().supplyIn);
    Hub().m_SupplyOutEfficiency = rate(ProductionRow().supplyOut + CapacityRow().supplyOut);
}

// What floats above it.

void Factory::ShowStock(int stock)
{
    const bool full = stock >= Constants().plantShopMaxNum;
    maxImage_Obj->SetActive(full);
    Store_Text->SetText(APPStaticFunction::SetColorStr(full ? "FF0000" : "FFFFFF", ToText(stock)));
    // Only an idle tip can start. Stock that runs out while the tip rests does not bring it back,
    // and neither does the end of the rest: it takes another call of this method with an empty
    // store.
    if (stock <= 0 && TipType == TipPhase::Idle)
        TipType = TipPhase::Showing;
}

void Factory::NoticeObjShow()
{
    // The notice needs an upgrade in reach, no tip on show, and some shop without stock.
    if (!m_Tutorial)
        m_Notice->SetActive(IsAnUpgradeInReach() && !aiNumTips->IsActive() && APPStaticFunction::IsGoodsShopNum());
}

// The tip of an empty store shows for a while, and then rests before it may come again.
void Factory::OnUpdate()
{
    if (TipType == TipPhase::Idle)
        return;
    const bool showing = TipType == TipPhase::Showing;
    // One timer serves both phases, so it must go back to 0 at each change. With 5 and 20 as the
    // two constants, the tip shows for about 5 seconds and rests for about 20.
    if (timer >= static_cast<float>(showing ? Constants().aiNumPopCtnTime : Constants().aiNumPopCdTime)) {
        timer = 0;
        TipType = showing ? TipPhase::Resting : TipPhase::Idle;
    } else {
        timer += World::DeltaTime();
    }

    aiNumTips->SetActive(TipType == TipPhase::Showing);
    // NoticeObjShow runs only every few seconds, so the notice is hidden here at once to keep the
    // two from overlapping.
    if (aiNumTips->IsActive())
        m_Notice->SetActive(false);
}

} // namespace Pelcro
