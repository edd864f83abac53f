// Each manager skill and each kind of research, followed to the figure in the town that it should move.

#include "shops/CapacityData.h"
#include "shops/ProductData.h"
#include "shops/ServiceData.h"
#include "shops/StorageData.h"
#include "shops/customers/AIMgr.h"
#include "shops/customers/Sale.h"
#include "staff/StaffTest.h"
#include "staff/managers/Training.h"
#include "staff/research/Research.h"
#include "town/CDMgr.h"
#include "town/rules/ManagerRules.h"
#include "town/world/Factory.h"

namespace Pelcro {
namespace {

// Each figure is signed so that more is better.
using Figure = double (*)(Shop&);

// Multiplied by 1000 before the conversion to a whole number, so that a gain of a fraction of a
// coin still shows.
double Price(Shop& shop)
{
    return (shop.m_ProductData->GetEarningPerPerson() * 1000).ToInt();
}

// Negated because less time is better: going from 10 to 8 moves the figure from -10 up to -8.
double Pace(Shop& shop)
{
    return -shop.m_ServiceData->m_TimeSpend.Get();
}

double Seats(Shop& shop)
{
    return shop.m_CapacityData->Seats();
}

double Units(Shop& shop)
{
    return shop.m_ProductData->SalesCount();
}

double Room(Shop& shop)
{
    return shop.m_StorageData->m_Storage;
}

// Sums what 20,000 sales bring beyond their price of 100, as a single sale may show nothing.
// Without a bonus the sum must repeat exactly, since the Skill test compares two such readings for
// equality.
double CriticalTakings(Shop& shop)
{
    double beyondPrice = 0;
    for (int sale = 0; sale < 20'000; ++sale)
        beyondPrice += RingUp(shop, {1, Decimal(100)}).amount.ToInt() - 100;
    return beyondPrice;
}

// Closes a minute with fixed takings of 1000 first, so that the offline sum has earnings to work
// on.
double OfflineBonus(Shop& shop)
{
    shop.GetShopData().m_CurrentMinuteEarn = 1000;
    CloseMinute(shop.GetShopData().m_EarnPerMinutes, shop.GetShopData().m_CurrentMinuteEarn);
    return APPStaticFunction::NpcManagerOffGodd().ToInt();
}

// Sets the timer going from bossTimeCD for each reading, lets the managers shorten it, and negates
// what is left, so that a nearer boss counts as more.
double BossNearness(Shop&)
{
    CDMgr::AddTimesCD(TimerName::kBoss, Constants().bossTimeCD, true);
    APPStaticFunction::NpcBossCD();
    return -CDMgr::GetCDNum(TimerName::kBoss);
}

// Reads the stored rate as it stands. ResearchBonus therefore fails if the end of the research
// does not bring the rate up to date.
double LoadingRate(Shop&)
{
    return Hub().m_SupplyInEfficiency;
}

double LoadingRateAfresh(Shop& shop)
{
    // A new factory is so slow that a small bonus is rounded away.
    CurrentTown().plant.carCapLv = 5;
    // The rate is a stored value, so it is worked out again here after the level above was set.
    Factory::UpdateSupplyInEfficiency();
    return LoadingRate(shop);
}

double WaveSize(Shop&)
{
    return AIMgr::AIGroupCount();
}

double WalkingSpeed(Shop&)
{
    return GameMgr::GetCurrentAIMgr()->m_AiSpeed;
}

// The balloon is set before the reading, so the figure before and after the research refers to the
// same ornament.
double BalloonBuff(Shop&)
{
    CurrentTown().Ornamental.m_Balloon = 1;
    return CurrentTown().Ornamental.GetBuffValue(OrnamentalType::Balloon);
}

struct SkillCase {
    NpcSkillType skill;
    Figure figure;

    // GoogleTest finds this overload by argument-dependent lookup and names a failing case by its
    // skill number instead of dumping its bytes.
    friend void PrintTo(const SkillCase& tested, std::ostream* out) { *out << static_cast<int>(tested.skill); }
};

class Skill : public StaffTest, public testing::WithParamInterface<SkillCase> {};

TEST_P(Skill, HelpsInAShopAndMoreWithStars)
{
    const auto [skill, figure] = GetParam();
    Open();
    const auto& rows = Direct_Data::DirectDataArray;
    // Takes the first manager with the skill. The result is dereferenced unchecked, so each skill
    // listed below needs a row in the table.
    const int id = std::ranges::find(rows, skill, &Direct_Property::SkillType)->id;

    const double alone = figure(FirstShop());
    ManagerData& manager = Employ(id);
    EXPECT_EQ(figure(FirstShop()), alone) << "an idle manager does nothing";
    // Shop 0 is the one that FirstShop is measured on; false assigns the manager, true would take
    // the post away.
    DataMgr::SetManager(0, id, false);
    const double managed = figure(FirstShop());
    EXPECT_GT(managed, alone);

    // Training returns false when it can go no further. The check after the loop makes sure that
    // the star limit ended it, not a lack of gold.
    while (TrainManager(manager)) {
    }
    EXPECT_EQ(manager.m_IsStudyNum, kMaxStars);
    EXPECT_GT(figure(FirstShop()), managed);

    // Rest must take away the whole bonus, including the part that came with the stars.
    manager.SetRest();
    EXPECT_NEAR(figure(FirstShop()), alone, 0.01);
}

using enum NpcSkillType;
// Two skills share the Price figure, as both raise what a customer pays.
INSTANTIATE_TEST_SUITE_P(Staff, Skill,
                         testing::Values(SkillCase{goldAddSkill, &Price}, SkillCase{CritSkill, &CriticalTakings},
                                         SkillCase{OfflineSkill, &OfflineBonus}, SkillCase{OnlineSkill, &Price},
                                         SkillCase{subServeCD, &Pace}, SkillCase{AddShopCapacity, &Seats},
                                         SkillCase{AddShopNum, &Units}, SkillCase{subBossCd, &BossNearness},
                                         SkillCase{AddShopStorageCap, &Room}, SkillCase{CarCd, &LoadingRateAfresh}));

class ResearchBonus : public StaffTest {
protected:
    // Lets the first item of a kind run out on its timer.
    void Finish(ResearchKind kind)
    {
        const int id = std::ranges::find(Science_Data::ScienceDataArray, kind, &Science_Property::addType)->id;
        // The entry must exist before the wait below looks it up with At. Flag and timer make the
        // item count as begun, and the timer of 1 then runs out in the game itself, within the 3
        // seconds allowed.
        Player().Sciences.GetOrAdd(id, id).m_UnlockCD = true;
        CDMgr::AddTimesCD(TimerName::Research(id), 1, id, true);
        game->WaitUntil([id] { return Player().Sciences.At(id).m_IsCom.Get(); }, 3);
    }
};

TEST_F(ResearchBonus, IsFeltAsSoonAsItEnds)
{
    const std::pair<ResearchKind, Figure> cases[] = {
        {ResearchKind::ShopCapacity, Seats},         {ResearchKind::CustomersPerWave, WaveSize},
        {ResearchKind::ServiceTime, Pace},           {ResearchKind::GoodsPrice, Price},
        {ResearchKind::CustomerSpeed, WalkingSpeed}, {ResearchKind::OrnamentBonus, BalloonBuff},
        {ResearchKind::SupplyRates, LoadingRate},
    };
    Open();
    for (const auto& [kind, figure] : cases) {
        // Read anew for each kind, because the research finished in earlier rounds stays in force.
        const double before = figure(FirstShop());
        Finish(kind);
        EXPECT_GT(figure(FirstShop()), before) << "kind " << static_cast<int>(kind);
    }
}

TEST_F(ResearchBonus, EnlargesTheStatuesBatch)
{
    Boot([] { CurrentTown().timeDiamond = 0; });
    // Ends the building of the first statue at once, so that it can begin to yield diamonds.
    CDMgr::OnTimesCDZero(TimerName::StatueBuild(0));
    // Empties the statue and its cooldown, then returns the first batch that arrives, so the
    // second reading does not include the first.
    const auto nextBatch = [this] {
        CurrentTown().statueDiamondAdd = 0;
        CurrentTown().DiamondCoolDown = 0;
        game->WaitUntil([] { return CurrentTown().statueDiamondAdd > 0; }, 5);
        return CurrentTown().statueDiamondAdd.Get();
    };
    EXPECT_EQ(nextBatch(), 1);
    Finish(ResearchKind::StatueDiamonds);
    EXPECT_EQ(nextBatch(), 2);
}

} // namespace
} // namespace Pelcro
