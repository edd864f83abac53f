#pragma once

#include "shops/Shop.h"
#include "shops/customers/AI.h"
#include "shops/customers/AIMgr.h"
#include "support/TownTest.h"
#include "town/CDMgr.h"

namespace Pelcro {

class CustomersFixture : public TownTest {
protected:
    static AIMgr& Spawner() { return *GameMgr::GetCurrentAIMgr(); }
    static Shop& ShopAt(int index) { return *Hub().m_ShopList[index]; }

    static std::vector<Ref<AI>> Figures() { return Spawner().m_AiRoot->GetAllInChildren<AI>(); }
    static std::vector<Ref<AI>> Cars()
    {
        std::vector<Ref<AI>> cars = Figures();
        std::erase_if(cars, [](const Ref<AI>& figure) { return !figure->m_AiData.IsCar(); });
        return cars;
    }

    // A town in which nobody comes but those the test sends: with its first shop unbuilt, it has no waves.
    void BootQuiet(std::initializer_list<int> openShops, const Action& prepare = {})
    {
        Boot(prepare);
        for (const int index : openShops)
            ShopAt(index).GetShopData().m_LandState = LandState::Open;
    }

    // The second town, whose shop ids are not its shop indexes, with all that a boss asks for, and the boss due.
    void BootWithTheBossDue()
    {
        BootQuiet({1, 2, 3, 4}, [] {
            Player().MapIndex = 1;
            Player().Level = CurrentMapRow().bossActiveLevel;
        });
        CDMgr::AddTimesCD(TimerName::kBoss, 0, false);
        CDMgr::OnTimesCDZero(TimerName::kBoss);
    }

    static Ref<AI> Send(const Decimal& purse)
    {
        const Ref<AI> customer = Spawner().GenerateAi(true);
        customer->m_AiData.Money = customer->m_AiData.MoneyTotal = purse;
        return customer;
    }

    void WaitFor(const Ref<AI>& figure, CustomerState state, double patience = 90)
    {
        game->WaitUntil([&] { return figure->State() == state; }, patience);
    }

    void WaitUntilGone(const Ref<AI>& figure)
    {
        game->WaitUntil([&] { return !figure->IsActive(); }, 240);
    }
};

} // namespace Pelcro
