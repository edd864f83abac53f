/*
 * Follows a boss customer from its choice through its shops to the exit, and through being saved
 * and restored on the way. BossAppear restores the boss on the current town's record or, if the
 * timer and the rate allow, brings a new one; BossPos writes its progress back. The boss's object
 * and flags are shared by all of this, so one boss must be gone before another is restored.
 */
#include "town/rules/BossRules.h"

#include "data/save/SaveRepair.h"
#include "data/save/TimerName.h"
#include "shops/customers/AIHitpoint.h"
#include "shops/customers/CustomersFixture.h"
#include "tasks/events/Panel_BossDialog.h"
#include "town/CDMgr.h"

namespace Pelcro {
namespace {

using namespace APPStaticFunction;

class BossRules : public CustomersFixture {
protected:
    void SetUp() override { BootWithTheBossDue(); }

    // The rate is kept as 100 flags, so 30 percent sets the first 30. The percentage must lie from
    // 0 to 100.
    static void SetRate(int percent)
    {
        CurrentTown().favorableRate.assign(100, false);
        std::fill_n(CurrentTown().favorableRate.begin(), percent, true);
    }

    // The record must be one that brings a boss at once, since its object is used without a check.
    static AI& Restore(const Boss& saved)
    {
        CurrentTown().Boss.Set(Boss::kKey, saved);
        BossAppear();
        return *boss_Obj->Get<AI>();
    }

    // The record goes first, so that nothing is left to restore, and the step lets the destruction
    // take effect before the town is told that it was removed.
    void SendHome()
    {
        CurrentTown().Boss.Remove(Boss::kKey);
        boss_Obj->Destroy();
        game->Step();
        MapRemoved();
    }
};

TEST_F(BossRules, TheFavourableRateChoosesTheBossOnceTheTimerAllows)
{
    SetRate(0);
    BossAppear();
    EXPECT_FALSE(isBoss);

    const Boss_Property& second = Boss_Data::BossDataArray[1];
    // The rate is exactly the second boss's minimum, so the bound itself counts as reached. The
    // running timer must still hold the boss back until it is ended.
    SetRate(second.likeMin);
    CDMgr::AddCDLength(TimerName::kBoss, 5);
    BossAppear();
    EXPECT_FALSE(isBoss);

    CDMgr::OnTimesCDZero(TimerName::kBoss);
    BossAppear();
    EXPECT_TRUE(isBoss);
    EXPECT_EQ(bossId, second.customer);
}

TEST_F(BossRules, ASavedBossGoesOnFromTheIndexOfItsShopAndIsUncountedWhenItGoes)
{
    // The index names the last shop that is done with. A boss yet to pay at shop 2 resumes from 1
    // and so goes to 2 next; one that has paid resumes from 2. Without a shop it starts from none.
    const int others = Spawner().m_AiNumTotel, shopId = ShopAt(2).m_ShopId;
    // The last was saved by the arrival dialog of an earlier version, before the boss reached its first shop.
    for (const auto& [saved, index] : {std::pair(Boss(0, 50, shopId, false, 0, 0), 1),
                                       {Boss(0, 50, shopId, true, 0, 0), 2},
                                       {Boss(0, 50, 0, false, 0, 0), kNoId},
                                       {Boss(0, 50, 0, true, 0, 0), kNoId}}) {
        const AI& boss = Restore(saved);
        // The overlay is held by its own reference, so that it can still be asked about after the
        // boss is destroyed.
        const Ref<AIHitpoint> overlay = boss.HitPoint();
        EXPECT_EQ(boss.m_AiData.NavigationIndex, index);
        // Saved again on the way to its next shop, it would resume alike.
        BossPos();
        EXPECT_EQ(CurrentTown().Boss.At(Boss::kKey).shopId, saved.shopId);
        EXPECT_EQ(CurrentTown().Boss.At(Boss::kKey).isShopAdd, saved.isShopAdd);
        EXPECT_EQ(Spawner().m_AiNumTotel, others + 1);
        SendHome();
        EXPECT_EQ(Spawner().m_AiNumTotel, others);
        EXPECT_FALSE(overlay->IsActive());
    }
}

TEST_F(BossRules, ABossSavedWithAnEmptyPurseLeavesContent)
{
    ShopAt(5).GetShopData().m_LandState = LandState::CollectingSmiles;
    const Ref<AI> boss = Restore(Boss(0, 0, ShopAt(3).m_ShopId, true, 0, 0));
    EXPECT_TRUE(boss->HitPoint()->LikeTransform().IsActive());
    WaitFor(boss, CustomerState::STATE_EXIT);
    game->Wait(3);
    EXPECT_GT(ShopAt(5).GetShopData().m_LandUnlockSmile, 0);

    // The boss stays behind with its town, saved.
    const Ref<AIHitpoint> overlay = boss->HitPoint();
    GoTo(0);
    // Another town shows no boss, while the record stays with the town that was left.
    EXPECT_FALSE(boss_Obj || isBoss || overlay->IsActive());
    EXPECT_TRUE(GetMapdataById(1)->Boss.Contains(Boss::kKey));
}

TEST_F(BossRules, TheBossBuysByTheBasketAndIsSavedAsItGoes)
{
    const Decimal purse(BigInt::Pow(10, 20));
    const Vec2 start = Spawner().GetRandomStartPos();
    // As an earlier boss leaves it, who faded away at the exit.
    Spawner().shopVipShow = true;
    const Ref<AI> boss = Restore(Boss(0, purse, 0, false, start.x, start.y));
    Shop& shop = ShopAt(1);
    game->WaitUntil([&] { return boss->IsServedAt(shop); }, 60);
    EXPECT_TRUE(shop.Object().Find("BossVip_Obj")->IsActive());
    EXPECT_FALSE(ShopAt(2).Object().Find("BossVip_Obj")->IsActive());
    // The basket multiplies the usual sale: with a count of 3 and a shopNum of 4, the boss would
    // ask for 12.
    EXPECT_EQ(shop.m_ShoppingListCount, shop.m_ProductData->SalesCount() * Boss_Data::BossDataArray[0].shopNum);

    WaitFor(boss, CustomerState::STATE_IDLE);
    // This is a reference into the town's record, so the checks further down see what is written
    // later.
    const Boss& saved = CurrentTown().Boss.At(Boss::kKey);
    EXPECT_EQ(saved.shopId, shop.m_ShopId);
    EXPECT_TRUE(saved.isShopAdd);
    EXPECT_LT(saved.money, purse);
    EXPECT_FALSE(shop.Object().Find("BossVip_Obj")->IsActive());

    // At the next shop it has yet to pay, and would be restored to pay there.
    Shop& next = ShopAt(2);
    game->WaitUntil([&] { return boss->IsServedAt(next); }, 60);
    BossPos();
    EXPECT_EQ(saved.shopId, next.m_ShopId);
    EXPECT_FALSE(saved.isShopAdd);
    WaitFor(boss, CustomerState::STATE_EXIT, 200);
    EXPECT_TRUE(saved.isComplete);
}

// The first town, whose first shop has the id 0, open.
class BossInTheFirstTown : public CustomersFixture {};

TEST_F(BossInTheFirstTown, ABossRestoredBeforeItsFirstShopStartsThere)
{
    BootQuiet({0, 1, 2}, [] { Player().Level = CurrentMapRow().bossActiveLevel; });
    // A timer of no length lets the boss come at once.
    CDMgr::AddTimesCD(TimerName::kBoss, 0, false);
    BossAppear();
    game->WaitUntil(UIMgr::UIOpened<Panel_BossDialog>, 5);
    game->Wait(1);
    game->Tap("Panel_BossDialog/Dialog_Btn");
    ASSERT_TRUE(boss_Obj);
    // RepairSave returns true when it had something to mend, and a record just made must need
    // nothing.
    EXPECT_FALSE(RepairSave(Player())) << "the new boss's record makes no sense";

    // The game closes before the boss has reached a shop.
    boss_Obj->Destroy();
    game->Step();
    MapRemoved();
    BossAppear();
    ASSERT_TRUE(boss_Obj);
    const Ref<AI> boss = boss_Obj->Get<AI>();
    // Here 0 is a real shop's id as well as what a record holds before any shop is reached, so the
    // boss must not take that shop as visited and pass it by.
    game->WaitUntil([&] { return boss->IsServedAt(ShopAt(0)); }, 60);
}

} // namespace
} // namespace Pelcro
