/*
 * Checks that rewarded videos pay by the right rules and that analytics events reach their
 * services in the right form and order. The fakes below take the place of the real networks and
 * analytics in Services before the town boots, so that the game starts up with them. The video
 * tests then play through VideoController or a panel's button and count the rewards. The analytics
 * tests call the game's reporting functions and compare the recorded text, emptying the record
 * between checks so that each sees just what is new.
 */
#include "ads/AdWarning.h"
#include "ads/AdsTest.h"
#include "ads/AnalyticsMgr.h"
#include "ads/SDKManager.h"
#include "ads/VideoController.h"
#include "ads/services/SocialManager.h"
#include "ads/videos/Panel_AdvVideoTips.h"
#include "engine/platform/services/Services.h"
#include "support/Errors.h"

#include <gmock/gmock.h>

namespace Pelcro {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A network that never has a video.
struct DeadNetwork : AdNetwork {
    struct Video : RewardedVideo {
        // The failure is reported from inside Load, so the caller hears of it before Load returns.
        void Load() override { on.failedToLoad("no fill"); }
        bool IsLoaded() const override { return false; }
        void Show() override { on.failedToShow("not loaded"); }
    };

    void Initialize(std::function<void()> completed) override
    {
        // The callback may be empty, and calling an empty std::function throws.
        if (completed)
            completed();
    }
    std::shared_ptr<RewardedVideo> CreateRewardedVideo(const std::string&) override
    {
        // A video is asked for anew at each attempt to load, so this count stands for the
        // attempts.
        ++loads;
        return std::make_shared<Video>();
    }

    int loads = 0;
};

// Keeps each event as "name key=value ...". The test says when it is ready.
struct RecordingAnalytics : Analytics {
    void Initialize(const Account&, std::function<void()> completed) override
    {
        // Completion is reported only if `ready` is already set at this moment. A test that sets
        // it later relies on the game asking IsInitialized again.
        if (ready && completed)
            completed();
    }
    bool IsInitialized() const override { return ready; }
    void ReportActivation() override {}
    void Send(const AnalyticsEvent& event) override
    {
        // An event "share" with the parameter share=late becomes "share share=late", which lets a
        // test compare whole events as plain strings.
        events.push_back(event.name);
        for (const auto& [key, value] : event.parameters)
            events.back().append(" ").append(key).append("=").append(value);
    }
    // Hands over the events and leaves the list empty, so the next check sees only what came after
    // this one.
    std::vector<std::string> Take() { return std::exchange(events, {}); }

    bool ready = false;
    std::vector<std::string> events;
};

// Throws from both calls that the game makes to start and to report. IsInitialized is inherited
// and stays false unless a test sets `ready`.
struct BrokenAnalytics : RecordingAnalytics {
    void Initialize(const Account&, std::function<void()>) override { throw std::runtime_error("cannot start"); }
    void Send(const AnalyticsEvent&) override { throw std::runtime_error("cannot send"); }
};

class AdServices : public AdsTest {
protected:
    // Returns whether a video was started. The reward arrives later through the callback, so
    // `paid` counts rewards given, not videos shown.
    bool Play()
    {
        return VideoController::Instance().PlayRewardVideo([this] { ++paid; }, RewardSceneID::全场补货);
    }

    int paid = 0;
};

TEST_F(AdServices, TheNetworksTakeTurnsAndOnlyTheSecondPaysForAVideoCutShort)
{
    BootWithShops();
    // The expected totals follow the turns: the first network's video is cut short and pays
    // nothing (0), the second's pays all the same (1), and then the first's again adds nothing
    // (still 1).
    for (const int paidSoFar : {0, 1, 1}) {
        WaitForNextVideo();
        ASSERT_TRUE(Play());
        // One step brings the card up, and closing it right after cuts the video short long before
        // its end.
        game->Step();
        game->Tap("SponsorCard/Close_Btn");
        EXPECT_EQ(paid, paidSoFar);
    }
}

TEST_F(AdServices, TheFirstNetworkStandsInWhenTheSecondHasNoVideo)
{
    Services::Get().secondAds = std::make_shared<DeadNetwork>();
    BootWithShops();
    // Both videos have to come from the first network, and each runs to its end, so the total
    // rises by one each time.
    for (int video = 1; video <= 2; ++video) {
        ASSERT_TRUE(Play());
        EXPECT_TRUE(IsCardShowing());
        game->Wait(kCardAndMore);
        EXPECT_EQ(paid, video);
        WaitForNextVideo();
    }
}

TEST_F(AdServices, TheGamePlaysOnWhenEveryServiceFails)
{
    const auto network = std::make_shared<DeadNetwork>();
    Services& services = Services::Get();
    // One object stands in for both networks, so its `loads` is the sum of their attempts.
    services.firstAds = services.secondAds = network;
    services.firstAnalytics = services.secondAnalytics = services.thirdAnalytics = std::make_shared<BrokenAnalytics>();
    // Each broken analytics service says that it cannot start, and one says that it cannot send.
    ExpectLoggedErrors(4);
    BootWithShops();

    UIMgr::ShowPanel<Panel_AdvVideoTips>();
    game->Tap("Panel_AdvVideoTips/Adv_Btn");
    // With no video to play, the button has to answer with the warning.
    EXPECT_TRUE(Singletons::FindActive<AdWarning>());
    EXPECT_NO_THROW(AnalyticsMgr::OnShopLvAnalytics(0, 1));

    // Gold that still grows during the wait shows that the shops go on working without the
    // services.
    const BigInt gold = CurrentTown().Gold;
    game->Wait(70);
    EXPECT_GT(CurrentTown().Gold, gold);
    // Within the 70 seconds each network tries at the start and after about 30 and 60 seconds: 3
    // attempts for each of 2 networks make 6.
    EXPECT_EQ(network->loads, 6) << "each network tries every half minute";
}

class Reports : public AdsTest {
protected:
    // Both recorders start out not ready. They are put in place here because each test boots the
    // town itself, afterwards.
    void SetUp() override
    {
        Services::Get().firstAnalytics = first;
        Services::Get().secondAnalytics = second;
    }

    std::shared_ptr<RecordingAnalytics> first = std::make_shared<RecordingAnalytics>();
    std::shared_ptr<RecordingAnalytics> second = std::make_shared<RecordingAnalytics>();
};

TEST_F(Reports, DeferredOnesWaitForTheFirstServiceAndGoInOrder)
{
    BootWithShops();
    // The same report is queued twice on purpose, to show that equal ones are not merged.
    CountVideoReward(AdKind::RestockAll);
    CountVideoReward(AdKind::RestockAll);
    AnalyticsMgr::OnShopLvAnalytics(3, 7);
    game->Wait(1);
    EXPECT_THAT(first->Take(), IsEmpty());
    // The shop's report is not a deferred one: it reaches the second service at once, though that
    // service never says that it is ready.
    EXPECT_THAT(second->Take(), ElementsAre("shop3_lv shop3_lv=7"));

    first->ready = true;
    game->Step();
    // The second service's list was emptied above, so equal lists mean that both got the whole
    // queue in the same order. The shop's report is not repeated for the first.
    EXPECT_EQ(first->events, second->events);
    // The boot's own reports were queued first and so come first. Both restock reports say 2, not
    // 1 and then 2, because the count is read when a report is sent, not when it is queued.
    EXPECT_THAT(first->Take(), ElementsAre("playerlevel playerlevel=1", "level1 level1=1", "新玩家 新玩家=1",
                                           "Map1_player Map1_player=1", "scene 7=2", "ad_supplyall ad_supplyall=2",
                                           "scene 7=2", "ad_supplyall ad_supplyall=2"));
}

TEST_F(Reports, APlayerFromAnEarlierVersionIsReportedOnceAndNoMore)
{
    first->ready = true;
    BootWithShops([] { Player().playerIdType = PlayerKind::Earlier; });
    // The boot has already reported this player. Nothing was taken since, so the single event in
    // the list covers the boot and this repeat together.
    ReportLater(AnalyticsMgr::OnSignInAnalytics);
    game->Wait(1);
    EXPECT_THAT(first->Take(), ElementsAre("老玩家 老玩家=1"));
}

TEST_F(Reports, TheEventBusDropsTheEventThatWakesItsService)
{
    first->ready = true;
    BootWithShops();
    SocialManager::Instance();
    game->Step();
    // Throws away what the boot reported, so that only the two events below can show up.
    first->Take();
    SDKManager::SendEvent("share", "early");
    SDKManager::SendEvent("share", "late");
    EXPECT_THAT(first->Take(), ElementsAre("share share=late"));
}

TEST_F(Reports, NumberedEventsKeepToTheirOwnRuns)
{
    // The first service stays not ready throughout, which keeps the boot's deferred reports in
    // their queue and out of the second service's list.
    BootWithShops();
    using Mgr = AnalyticsMgr;
    const auto atLevel = [](int level) {
        Player().Level = level;
        Mgr::OnPlayerlevelAnalytics();
    };
    // Each case pairs a report with exactly what the second service must get. An empty list means
    // that the number lies outside the event's run and nothing may be sent, as for owner_shop24
    // after owner_shop23.
    const std::pair<Action, std::vector<std::string>> cases[] = {
        {[&] { atLevel(51); }, {"playerlevel playerlevel=51", "level51 level51=51"}},
        {[&] { atLevel(52); }, {"playerlevel playerlevel=52"}},
        {[] { Mgr::OnShopLvAnalytics(16, 1); }, {}},
        {[] { Mgr::OnAdsSupplyAnalytics(15, 2); }, {"ad_shop15supply ad_shop15supply=2"}},
        {[] { Mgr::OnAdsNumAnalytics(23, 1); }, {"owner_shop23 owner_shop23=1"}},
        {[] { Mgr::OnAdsNumAnalytics(24, 1); }, {}},
        {[] { Mgr::OnAdsAnalytics(AdKind::LevelUp, 3); }, {"scene 10=3", "ad_levelup ad_levelup=3"}},
        {[] { Mgr::OnStation_CapacityAnalytics(1); }, {"station2_capacity station2_capacity=0"}},
        {[] { Mgr::OnStation_TimesAnalytics(2); }, {"Test Test=0"}},
        {[] {
             // Every shop of the town gets the largest int. The report must still come out as
             // 2147483647, which a sum kept in an int could not give.
             for (auto& [id, shop] : CurrentTown().Shops)
                 shop.m_Service = std::numeric_limits<int>::max();
             Mgr::OnBuilding_TimeAnalytics();
         },
         {"building_time building_time=2147483647"}},
        {[] { Mgr::OnOpAdsNumAnalytics(EvenType::upgradeads, 1); }, {"upgradeads 168=1"}},
        {[] { Mgr::OnShopBuyOrOpNumAnalytics(EvenType::ClickNOADS_suc + 999, 1); }, {"BuyNOADS_suc 10005=1"}},
        {[] { Mgr::OnShopBuyOrOpNumAnalytics(static_cast<EvenType>(9500), 1); }, {"9500 9500=1"}},
        {[] { Mgr::OnGemsChangeAnalytics(false, 5, GemSource::Research); },
         {"gems_change gems_change=2 amount=5 source=8"}},
    };
    for (const auto& [report, events] : cases) {
        report();
        // Take empties the list after each case, so an event sent wrongly cannot pass unseen into
        // the next one.
        EXPECT_EQ(second->Take(), events);
    }
}

} // namespace
} // namespace Pelcro
