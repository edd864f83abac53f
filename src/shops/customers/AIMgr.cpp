/*
 * Runs the town's waves of customers and keeps the lists they find their way by. Every frame
 * RunWaveLoop checks whether a new wave may start; if so, the train is called, and ReleaseGroup
 * lets the customers out one by one. m_AICreating stays set from the call until the last of them
 * is out, which keeps waves from overlapping. Init fills the shop list before the first crowd and
 * the loop make use of it, and its watches work out the walking speed anew when a boost changes.
 */
#include "shops/customers/AIMgr.h"

#include "engine/core/Format.h"
#include "engine/core/Numbers.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "shops/Shop.h"
#include "shops/customers/AI.h"
#include "shops/customers/AIFork.h"
#include "shops/station/Station.h"
#include "town/DataMgr.h"
#include "town/rules/BossRules.h"
#include "town/world/Railway.h"
#include "tutorial/TutorialMgr.h"

namespace Pelcro {
namespace {

constexpr float kSecondsAtPlatform = 1;
constexpr float kRoadSpeedStep = 0.04f;
constexpr float kMaxRoadSpeed = 0.2f;

float GapAt(int stationLevel)
{
    return Station_Data::GetStation_DataByID(stationLevel)->timesSpace;
}

int GroupSizeAt(int trainLevel)
{
    const int number = Train_Data::GetTrain_DataByID(trainLevel)->number;
    // A table number of 0 means a group of one, without the research bonus. Otherwise the bonus is
    // added, so 4 with a bonus of 2 gives 6.
    return number == 0 ? 1 : number + ToInt(GetScienceAttId(ResearchKind::CustomersPerWave));
}

} // namespace

REGISTER_COMPONENT(AIMgr);

void AIMgr::Describe(Fields& fields)
{
    BIND(fields, m_AiRoot, m_StartPos_Station, startPosAi, m_EndPos, m_SupplyPathType, m_SupplyPath);
    BIND_OPTIONAL(fields, m_WaveCount, m_Forks);
}

void AIMgr::Init()
{
    MapData& town = CurrentTown();
    ShopTargetInit();
    OrnamentalTargetInit();

    const auto updateSpeed = [this] { UpdateSpeed(); };
    Watch(town.Ornamental.m_Airship, updateSpeed);
    Watch(GetScienceTotalById(ResearchKind::CustomerSpeed), updateSpeed);
    Watch(m_RoadSpeed, updateSpeed);

    if (Hub().m_Railway)
        Hub().m_Railway->m_TrainState = TrainState::Standing;
    m_RealWaveTimeBlank = WaveTimeBlank();

    if (m_WaveCount) {
        const auto showGroupSize = [this] { m_WaveCount->SetText(std::to_string(AIGroupCount())); };
        Watch(town.TrainLevel, showGroupSize);
        Watch(GetScienceTotalById(ResearchKind::CustomersPerWave), showGroupSize);
    }

    ScatterFirstCrowd();
    EveryFrame([this] { RunWaveLoop(); });
    UpdatePoolLimit();
}

// Waves.

float AIMgr::WaveTimeBlank()
{
    return GapAt(CurrentTown().StationLevel);
}

float AIMgr::WaveTimeBlankNextLevel()
{
    const int level = CurrentTown().StationLevel;
    // The top level equals the number of rows: with 20 rows, level 19 reads row 20 and level 20
    // answers -1.
    return level == Station_Data::StationDataArray.Count() ? -1 : GapAt(level + 1);
}

int AIMgr::AIGroupCount()
{
    return GroupSizeAt(CurrentTown().TrainLevel);
}

int AIMgr::AIGroupCountNextLevel()
{
    const int level = CurrentTown().TrainLevel;
    return level == Train_Data::TrainDataArray.Count() ? -1 : GroupSizeAt(level + 1);
}

float AIMgr::TimeBlank()
{
    // A gap of 10 seconds and a train animation of 2, shared by 4 customers, give 3 seconds each.
    return (WaveTimeBlank() + Constants().trainAnimTime) / AIGroupCount();
}

// One wave follows hard on another: the gap acts by spreading out the customers within a wave.
void AIMgr::RunWaveLoop()
{
    if (m_AICreating || !Hub().GetShopDataByIndex(0)->IsOpen() || !TutorialMgr::IsCanSave())
        return;
    const AppConst_Property& tuning = Constants();
    // While reviews are poor, each wave stretches the gap further. From 10, with a delay of 5 and
    // a maximum of 18, it goes to 15 and then stays at 18. One wave with better reviews brings it
    // straight back to the station's gap.
    if (APPStaticFunction::GetBossLike() <= tuning.lowFavorableRateValue)
        m_RealWaveTimeBlank =
            std::min(m_RealWaveTimeBlank + tuning.lowFavorableRateDelay, tuning.lowFavorableRateDelayMax);
    else
        m_RealWaveTimeBlank = WaveTimeBlank();
    GenerateAiGroup();
}

void AIMgr::GenerateAiGroup()
{
    // Set before the train is called, because the loop runs again next frame and would call it
    // once more.
    m_AICreating = true;
    if (const Ref<Railway> railway = Hub().m_Railway)
        railway->TrainMoveDelay(kSecondsAtPlatform, Guarded([this] { Start(ReleaseGroup()); }));
}

Routine AIMgr::ReleaseGroup()
{
    // Read once, so a train upgrade during the wave changes neither its size nor its pace.
    const int groupSize = AIGroupCount();
    // With a TimeBlank of 3, a stretched gap of 10 and 4 customers, this is 3 + 2.5 = 5.5 seconds.
    // They leave at 0, 5.5, 11 and 16.5.
    const float interval = TimeBlank() + m_RealWaveTimeBlank / groupSize;
    Hub().m_Station->ShowFlyText(Format("+{0}", groupSize));
    QueueOpeners(groupSize);

    GenerateAi(true);
    for (int released = 1; released < groupSize; ++released) {
        co_await Seconds(interval);
        GenerateAi(true);
    }
    // A lone customer never enters the loop above, so the pause is made here; without it the next
    // wave would follow at once.
    if (groupSize <= 1)
        co_await Seconds(interval);
    m_AICreating = false;
}

void AIMgr::QueueOpeners(int groupSize)
{
    const CustomerPower_Property& mix = *CustomerPower_Data::GetCustomerPower_DataByID(CheckLevelByMap());
    int queued = 0;
    // Kinds and counts are paired by position, and the shorter list sets the end. Kinds 3 and 5
    // with counts 2 and 4 queue 3, 3, 5, 5 for a group of 4.
    for (int i = 0; i < std::min(mix.defaultCustomerId.Count(), mix.defaultCustomerCount.Count()); ++i)
        for (int left = mix.defaultCustomerCount[i]; left > 0 && queued < groupSize; --left, ++queued)
            m_defaultCustomerQueue.push(mix.defaultCustomerId[i]);
}

// Walking speed.

void AIMgr::UpdateSpeed()
{
    const float airships = CurrentTown().Ornamental.GetBuffValue(OrnamentalType::Airship);
    // Research counts in percent, the other two in fractions. Airships at 0.1, research at 5 and
    // the road at 0.04 leave 0.81.
    m_AiSpeed = 1 - (airships + GetScienceAttId(ResearchKind::CustomerSpeed) / 100 + m_RoadSpeed);
}

void AIMgr::RoadSpeedUp()
{
    // Five steps reach the cap. Init watches this value, so the walking speed follows without a
    // call.
    m_RoadSpeed = std::min(m_RoadSpeed + kRoadSpeedStep, kMaxRoadSpeed);
}

// The lists.

void AIMgr::ShopTargetInit()
{
    m_AiTargetList.clear();
    m_ForksDictionary.clear();
    for (const Ref<Shop>& shop : Hub().m_ShopList)
        TargetAdd(*DataMgr::GetShopDataById(shop->m_ShopId));
}

void AIMgr::TargetAdd(const ShopData& data)
{
    // The id is copied into the watcher, which outlives this call and its reference to the data.
    Watch(data.m_LandState, [this, shopId = data.m_ShopId.Get()](LandState state) {
        if (state != LandState::CollectingSmiles && state != LandState::Open)
            return;
        const Ref<Shop> shop = Hub().GetShopById(shopId);
        // A shop that goes from collecting smiles to open comes by twice. The second insertion
        // fails, and its forks are not entered again.
        if (!m_AiTargetList.emplace(shop->m_ShopIndex, shop).second)
            return;
        // The shop that brings a fork into use is not the key it is filed under: with an active
        // index of 4 and a judge index of 2, shop 4 enters it under 2.
        for (const Ref<AIFork>& fork : m_Forks)
            if (fork->m_ActiveIndex == shop->m_ShopIndex)
                m_ForksDictionary.emplace(fork->m_JudgeIndex, fork);
    });
}

} // namespace Pelcro
