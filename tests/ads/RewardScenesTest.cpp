/*
 * Runs one and the same test over each reward that a video can earn, so that all of them obey the
 * same rules of payment. A RewardScene tells how to reset a reward and open its panel, which
 * button to press, and how to work out from the player's data how often it was paid. The test goes
 * through a video closed early, no video ready, a full video from each network and the ad-free
 * perk, opening the scene afresh each time. A new reward is covered by adding a row to kScenes.
 */
#include "ads/AdWarning.h"
#include "ads/AdsTest.h"
#include "ads/videos/Panel_AdSupply.h"
#include "ads/videos/Panel_AdsDiamond.h"
#include "ads/videos/Panel_AdvVideoTips.h"
#include "ads/videos/Panel_DoubleUp.h"
#include "ads/videos/Panel_EfficientService.h"
#include "data/tables/OfferTables.h"
#include "engine/core/Numbers.h"
#include "engine/ui/Button.h"
#include "panels/rewards/Panel_GameTips_l.h"
#include "panels/rewards/Panel_Offline.h"
#include "panels/shop/Panel_Supply.h"
#include "playtest/Objects.h"
#include "staff/research/Panel_SciGoOk.h"
#include "tasks/events/Panel_Investment.h"
#include "tasks/events/Panel_Turntable_l.h"

namespace Pelcro {
namespace {

using playtest::Game;

// Far more than the shops earn during a test.
constexpr int kFortune = 100'000'000;

// One reward that a video can earn.
struct RewardScene {
    std::string name;
    // Puts the reward back to "not paid" and brings up its video button.
    void (*open)(Game& game);
    std::string button;
    // How many times it has been paid since.
    int (*timesPaid)();
    // Stays kNoId for a reward without a perk cooldown of its own. The test then ends before its
    // cooldown checks.
    int perk = kNoId;
    // For a panel that shows an owner of the perk another button.
    std::string perkButton = button;
};

// GoogleTest finds this by overload and prints the name in a failure instead of the object's
// bytes.
void PrintTo(const RewardScene& scene, std::ostream* out)
{
    *out << scene.name;
}

// Works out the number of additions from a timer that has been running down since. With 600
// seconds to an addition, 590 left give 0.98, rounded up to 1, and 1190 left give 2. A stopped
// timer gives 0. It holds only while less than one addition has run off.
int TimesAdded(const char* timer, int secondsEach)
{
    return CeilToInt(CDMgr::GetCDNum(timer) / static_cast<float>(secondsEach));
}

template <class Panel>
void Offer()
{
    // Sixty seconds keep the random event going through one round of the test, which takes about
    // 15. The timer must already exist, as the result is used unchecked.
    CDMgr::GetTimesCD(TimerName::kRandomEvent)->m_CD = 60;
    UIMgr::ShowPanel<Panel>();
}

// In each row `open` resets just what `timesPaid` reads. Where a counter could go up without the
// reward arriving, the reward itself is checked too, such as a running boost or a filled stock.
const RewardScene kScenes[] = {
    {"IncomeBoost",
     [](Game&) {
         CDMgr::OnTimesCDZero(TimerName::kVideoBoost);
         UIMgr::ShowPanel<Panel_AdvVideoTips>();
     },
     "Panel_AdvVideoTips/Adv_Btn",
     [] { return TimesAdded(TimerName::kVideoBoost, GoldX2_Data::GetGoldX2_DataByID(0)->rate); }, Perk::kIncomeBoost},
    {"DoubleIncome",
     [](Game&) {
         CDMgr::OnTimesCDZero(TimerName::kDoubleIncome);
         UIMgr::ShowPanel<Panel_DoubleUp>();
     },
     "Panel_DoubleUp/WatchVideo_Btn",
     [] { return TimesAdded(TimerName::kDoubleIncome, GoldX2_Data::GetGoldX2_DataByID(1)->rate); }},
    {"EfficientService",
     [](Game&) {
         CDMgr::OnTimesCDZero(TimerName::kServiceBoost);
         Player().EfficientServiceAdsTimes = 0;
         UIMgr::ShowPanel<Panel_EfficientService>()->Init(EfficientType::Service);
     },
     "Panel_EfficientService/WatchVideo_Btn",
     [] { return CDMgr::IsRunning(TimerName::kServiceBoost) ? Player().EfficientServiceAdsTimes.Get() : 0; },
     Perk::kEfficientService},
    {"RestockAll",
     [](Game&) {
         GetShopdata(1)->m_Inventory = 0;
         Player().SupplyAllAdsTimes = 0;
         UIMgr::ShowPanel<Panel_AdSupply>();
     },
     "Panel_AdSupply/WatchVideo_Btn",
     [] { return GetShopdata(1)->m_Inventory > 0 ? Player().SupplyAllAdsTimes.Get() : 0; }, Perk::kRestockAll},
    {"DiamondStatue",
     [](Game&) {
         Player().Diamond = 0;
         // One diamond in the statue makes a payment 1 + mAdsItemNum, and the division turns the
         // balance into a number of payments.
         CurrentTown().statueDiamondAdd = 1;
         UIMgr::ShowPanel<Panel_AdsDiamond>();
     },
     "Panel_AdsDiamond/WatchVideo_Btn",
     [] { return static_cast<int>(Player().Diamond / (1 + Constants().mAdsItemNum)); }},
    {"OfflineEarnings",
     [](Game&) {
         Player().OfflineAdsTimes = 0;
         // The video pays three times the earnings. The plain 100 million would count as 0 and the
         // 300 million as 1, and the little that the shops earn meanwhile changes neither.
         CurrentTown().Gold = 0;
         UIMgr::ShowPanel<Panel_Offline>({kFortune});
     },
     "Panel_Offline/WatchVideo_Btn", [] { return (CurrentTown().Gold / (3 * kFortune)).ToInt(); },
     Perk::kOfflineEarnings},
    {"LevelUpGold",
     [](Game& game) {
         // Raises a level that is too low for this panel but leaves a higher one alone.
         Player().Level = std::max<int>(Player().Level, Constants().upGameLevel);
         Player().LevelupAdsTimes = 0;
         UIMgr::ShowPanel<Panel_GameTips_l>();
         game.Wait(6);
     },
     "Panel_GameTips_l/Video_Btn", [] { return Player().LevelupAdsTimes.Get(); }, Perk::kLevelUpGold},
    {"RestockShop",
     [](Game&) {
         GetShopdata(1)->m_Inventory = 0;
         GetShopdata(1)->m_AdsSupplyTimes = 0;
         UIMgr::ShowPanel<Panel_Supply>()->Init(*GetShopdata(1), {0});
     },
     "Panel_Supply/WatchVideo_Btn",
     [] { return GetShopdata(1)->m_Inventory > 0 ? GetShopdata(1)->m_AdsSupplyTimes.Get() : 0; }, Perk::kRestockShop,
     "Panel_Supply/AdsFreeWatchVideo_Btn"},
    {"FinishResearch",
     [](Game&) {
         Player().Sciences.GetOrAdd(0, 0);
         // An hour is left, far more than the test lasts, so the timer can stop only because the
         // research was finished by the reward.
         CDMgr::AddTimesCD(TimerName::Research(0), 0, 0, true).m_CD = 3600;
         UIMgr::ShowPanel<Panel_SciGoOk>()->Init(0);
     },
     "Panel_SciGoOk/VD_Btn", [] { return CDMgr::IsRunning(TimerName::Research(0)) ? 0 : 1; }, Perk::kFinishResearch,
     "Panel_SciGoOk/AdsFreeWatchVideo_Btn"},
    {"LuckyWheel",
     [](Game&) {
         Player().Diamond = 0;
         // Every prize becomes one diamond, so it doesn't matter where the wheel stops: the
         // balance is the number of spins paid for.
         for (Turntable_Property& prize : Turntable_Data::TurntableDataArray) {
             prize.tyep = ExpType::diamond;
             prize.num = 1;
         }
         Offer<Panel_Turntable_l>();
     },
     "Panel_Turntable_l/ButtonStart_Btn", [] { return static_cast<int>(Player().Diamond); }, Perk::kLuckyWheel},
    {"Investment",
     [](Game&) {
         CurrentTown().Gold = 0;
         Invest_Data::InvestDataArray[0].number = 1;
         AppConst_Data::AppConstDataArray.adsMinimumGoldBonus = kFortune;
         Offer<Panel_Investment>();
     },
     "Panel_Investment/Confirm_Btn", [] { return (CurrentTown().Gold / kFortune).ToInt(); }, Perk::kInvestment},
};

class RewardScenes : public AdsTest, public testing::WithParamInterface<RewardScene> {
protected:
    static constexpr float kPayingOut = 10;

    void Open()
    {
        // Popups from the town or the last round would otherwise cover the scene's panel and take
        // its taps.
        ClearScreen();
        GetParam().open(*game);
        game->Wait(0.5);
    }

    void Press(const std::string& button)
    {
        game->Tap(button);
        game->Wait(0.2);
    }

    int TimesPaidInTheEnd()
    {
        // Long enough for rewards that arrive with a delay, and for a second payment made by
        // mistake to show up too.
        game->Wait(kPayingOut);
        return GetParam().timesPaid();
    }
};

TEST_P(RewardScenes, PayOnceForAVideoOrThePerkAndNeverOtherwise)
{
    const RewardScene& scene = GetParam();
    BootWithShops();

    Open();
    Press(scene.button);
    // The card is closed after 2 seconds. This is the first network's turn, and that one pays
    // nothing for a video cut short.
    game->Wait(2);
    game->Tap("SponsorCard/Close_Btn");
    EXPECT_EQ(TimesPaidInTheEnd(), 0) << "closed early";

    // The same press again, but without waiting for the next video, so the warning has to come up
    // in place of the card. It must also go away by itself during the wait.
    Open();
    Press(scene.button);
    EXPECT_FALSE(IsCardShowing());
    EXPECT_TRUE(Singletons::FindActive<AdWarning>());
    EXPECT_EQ(TimesPaidInTheEnd(), 0) << "no video ready";
    EXPECT_FALSE(Singletons::FindActive<AdWarning>());

    WaitForNextVideo();
    // After one wait both networks have a video, and they take turns. The second is next, because
    // the first had the video that was closed early.
    for (const char* network : {"second", "first"}) {
        Open();
        Press(scene.button);
        // Four seconds into the video nothing may be paid yet. The rest of it falls within the
        // wait that follows.
        game->Wait(4);
        EXPECT_EQ(scene.timesPaid(), 0) << "before the video's end";
        EXPECT_EQ(TimesPaidInTheEnd(), 1) << "by a video of the " << network << " network";
    }
    // Only the two videos watched to their end count, not the one closed early nor the one that
    // never started.
    EXPECT_EQ(Player().AdsNumTotal, 2);

    const std::string cooldown = TimerName::AdFreePerk(scene.perk);
    Player().AdsFree = true;
    // Clears the perk's cooldown so that the perk can be used now.
    CDMgr::OnTimesCDZero(cooldown);
    Open();
    Press(scene.perkButton);
    EXPECT_FALSE(IsCardShowing());
    EXPECT_EQ(TimesPaidInTheEnd(), 1) << "by the perk";
    // A reward by the perk does not count as a video watched.
    EXPECT_EQ(Player().AdsNumTotal, 2);

    if (scene.perk == kNoId)
        return;
    EXPECT_TRUE(CDMgr::IsRunning(cooldown));
    // With a video ready again, the button can be unusable only because of the cooldown.
    WaitForNextVideo();
    Open();
    const Ref<Button> button = playtest::FindObject(scene.button).Get<Button>();
    EXPECT_FALSE(button->IsUsable()) << "while the perk cools down";
}

// GoogleTest puts these names into the test names, so they must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Ads, RewardScenes, testing::ValuesIn(kScenes),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace Pelcro
