/*
 * Takes a figure through a shop: admission, the walk in, the timed visit and the payment, or a
 * place in the line outside. AskForAdmission draws up the basket that Pay later settles. The event
 * handlers set m_CurrentShop, on which the updates rely. The first UpdateShopping starts the
 * visit, and later ones count m_ShoppingTime down until Pay runs and the figure goes idle.
 */
#include "data/save/TimerName.h"
#include "data/tables/OfferTables.h"
#include "engine/scene/World.h"
#include "panels/shop/UI_ShopInfo.h"
#include "shops/Shop.h"
#include "shops/customers/AI.h"
#include "shops/customers/Sale.h"
#include "town/CDMgr.h"
#include "town/DataMgr.h"
#include "tutorial/TutorialMgr.h"

namespace Pelcro {
namespace {

// The player is made to watch the tutorial's first two customers, so they do not linger.
constexpr float kTutorialVisitSeconds = 1;

// From one place in a queue to the next.
constexpr Vec2 kQueueSpacing{-0.26f, -0.15f};

bool IsTutorialVisit()
{
    return TutorialMgr::IsRunning(TutorialSteps::kFirstCustomer) ||
           TutorialMgr::IsRunning(TutorialSteps::kSecondCustomer);
}

int BossBaskets()
{
    return Boss_Data::GetBoss_DataByIndex(CurrentTown().Boss.At(Boss::kKey).id)->shopNum;
}

} // namespace

void AI::AskForAdmission()
{
    Shop& shop = *GetShopByNavigationIndex();
    if (shop.CheckShopState(m_AiData.Type) != Shop::kAdmit) {
        if (!m_AiData.IsCar())
            DataMgr::ESServiceView();
        return FindPath();
    }
    if (!m_AiData.IsCar()) {
        const int baskets = m_AiData.IsBoss() ? BossBaskets() : Shopping::ProductData::kOrdinaryCustomer;
        m_CurrentConsumeList = shop.m_ProductData->SaveShoppingList(baskets);
    }
    m_Fsm.Fire(EVENT_SHOPPING);
}

void AI::OnShoppingEventTranslate()
{
    m_CurrentShop = GetShopByNavigationIndex();
    if (m_AiData.IsCar())
        return;
    Shop& shop = *m_CurrentShop;
    // The count stops at the number of seats: with 4 seats and 4 inside it stays 4.
    shop.m_CustomerInside = std::min(shop.m_CustomerInside + 1, shop.m_CapacityData->Seats());
    ++Hub().m_SettlementData.m_Visitors;
    MoveTo(SelectTarget_Shop(false, m_AiData.NavigationIndex));
}

void AI::UpdateShopping()
{
    if (!m_StartShopping)
        return GoInside();
    // Read anew each frame, so a boost that starts during the visit still shortens it.
    m_BuffTime = VisitEndTime();
    m_ShoppingTime -= World::DeltaTime();
    if (m_ShoppingTime > m_BuffTime)
        return;

    m_ShoppingTime = 0;
    m_StartShopping = false;
    Shop& shop = *m_CurrentShop;
    if (!shop.m_ShoppingQueue.empty())
        shop.m_ShoppingQueue.pop_front();
    Pay();
    shop.m_CustomerInside = std::max(shop.m_CustomerInside - 1, 0);
    m_Fsm.Fire(EVENT_IDLE);
}

void AI::GoInside()
{
    Shop& shop = *m_CurrentShop;
    m_ShoppingTime = shop.m_ServiceData->m_TimeSpend.Get();
    shop.m_ShopInfo->GenerateCustomerInfo(this);
    shop.m_ShoppingQueue.emplace_back(this);
    m_StartShopping = true;
    SetView(false);
}

bool AI::IsServedAt(const Shop& shop) const
{
    return State() == STATE_SHOPPING && m_StartShopping && m_CurrentShop.Get() == &shop;
}

// A hurried visit still counts down from the full service time, but ends with this much of it left.
float AI::VisitEndTime() const
{
    static const std::string serviceBoost = TimerName::kServiceBoost;
    // The time runs from serviceTime down to the returned value, so what is subtracted is the
    // length of the visit in seconds. With a service time of 8 and a buff of 3 it ends at 5, three
    // seconds in; in the tutorial it ends at 7.
    const float serviceTime = m_CurrentShop->m_ServiceData->m_TimeSpend;
    if (IsTutorialVisit())
        return serviceTime - kTutorialVisitSeconds;
    return CDMgr::IsRunning(serviceBoost) ? serviceTime - Service_Data::GetService_DataByID(0)->buff : 0;
}

// The whole basket leaves the stock even if the purse falls short, and 5 units from a stock of 3
// leave 0. The takings use what Consume answers, which has already gone to the town's gold.
void AI::Pay()
{
    Shop& shop = *m_CurrentShop;
    ShopData& record = shop.GetShopData();
    const int units = m_CurrentConsumeList.m_GoodsCount;
    shop.m_ShoppingListCount -= units;
    record.m_Inventory = std::max(record.m_Inventory - units, 0);
    shop.GoodsDecreaseEffect();

    const Decimal paid = m_AiData.Consume(RingUp(shop, m_CurrentConsumeList).amount);
    Hub().DailyIncome(shop.m_ShopId, paid);
    shop.Income(paid);
    record.m_ShopEarn += paid.ToBigInt();

    if (Boss* saved = CurrentTown().Boss.Find(Boss::kKey); saved && m_AiData.IsBoss()) {
        saved->shopId = shop.m_ShopId;
        saved->isShopAdd = true;
    }
}

// Waiting in line.

void AI::OnQueueEventTranslate()
{
    m_CurrentShop = GetShopByNavigationIndex();
    // Taken before joining, so the first in line gets 0 and stands right at the standby point.
    // Index 2 stands at (-0.52, -0.30) from it.
    m_QueueIndex = static_cast<int>(m_CurrentShop->m_AiQueue.size());
    m_CurrentShop->m_AiQueue.emplace_back(this);
    QueueMove();
}

void AI::QueueMove()
{
    MoveTo(m_CurrentShop->m_StandbyPos->WorldPosition() + kQueueSpacing * static_cast<float>(m_QueueIndex));
}

} // namespace Pelcro
