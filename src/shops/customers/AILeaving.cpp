/*
 * Takes a figure from its last reaction to its return to the pool. Entering the land-unlock state
 * sends it to the road sign or the plot, and once it stands there UpdateLandUnlock changes a count
 * of smiles and fires the exit event. UpdateExit then walks it to the town's end point. There a
 * customer is counted in the efficiency figures and handed back, while the boss is hidden and its
 * result dialog asked for.
 */
#include "engine/core/Numbers.h"
#include "shops/Shop.h"
#include "shops/customers/AI.h"
#include "shops/customers/AIHitpoint.h"
#include "shops/customers/AIMgr.h"
#include "shops/customers/MapPool.h"
#include "town/DataMgr.h"
#include "town/rules/BossRules.h"
#include "town/world/RoadSign.h"

namespace Pelcro {
namespace {

constexpr float kExitRadius = 0.5f;

const Boss_Property& SavedBossRow()
{
    return *Boss_Data::GetBoss_DataByIndex(CurrentTown().Boss.At(Boss::kKey).id);
}

} // namespace

// A smile or a frown.

void AI::OnLandUnlockEventTranslate()
{
    m_Navigating = m_StartShopping = false;
    if (m_AiData.IsBoss())
        APPStaticFunction::BossPos();
    if (m_UnlockActionType == UnlockActionType::MapUnlock) {
        Navigate(SelectTarget_RoadSign());
    } else if (m_UnlockActionType == UnlockActionType::LandUnlock) {
        m_CurrentShop = GetShopByNavigationIndex();
        Navigate(SelectTarget_Shop(true, m_AiData.NavigationIndex));
    }
}

void AI::UpdateLandUnlock()
{
    // The exchange answers the flag's old value, so the first update only raises it and the
    // reaction comes with the second.
    if (!std::exchange(m_StartShopping, true))
        return;
    if (m_UnlockActionType == UnlockActionType::MapUnlock)
        ReactAtRoadSign();
    else if (m_UnlockActionType == UnlockActionType::LandUnlock)
        ReactAtPlot();
    m_StartShopping = false;
    m_Fsm.Fire(EVENT_EXIT);
}

// The face flies from over the customer's head, so the overlay's own goes.
void AI::ReactAtRoadSign()
{
    const bool satisfied = m_AiData.IsSpent();
    Hub().m_RoadSign->SmileIncreaseEffect(satisfied ? 1 : -1);
    (satisfied ? m_HitPoint->LikeTransform() : m_HitPoint->AngerObj()).SetActive(false);
}

void AI::ReactAtPlot()
{
    Shop& plot = *m_CurrentShop;
    // The plot may have left this state while the customer was walking, and then no smile is
    // counted.
    if (plot.State() != LandState::CollectingSmiles)
        return;
    if (m_AiData.IsSpent()) {
        // The boss's smile grows with the player: a row's exp of 2 at a level's exp of 1.5 counts
        // 3.
        plot.SmileIncreaseEffect(m_AiData.IsBoss() ? ToInt(SavedBossRow().exp * PlayerLevelRow().exp) : 1);
        m_HitPoint->LikeTransform().SetActive(false);
    } else if (plot.GetShopData().m_LandUnlockSmile >= 1) {
        // Taking the absolute value first makes this a loss whichever sign the table uses. A plot
        // without a single smile has nothing to lose, so the frown stays overhead.
        plot.SmileIncreaseEffect(m_AiData.IsBoss() ? -std::abs(SavedBossRow().bossAnger) : -1);
        m_HitPoint->AngerObj().SetActive(false);
    }
}

// The way out.

void AI::OnExitEventTranslate()
{
    m_CurrentShop = nullptr;
    m_CurrentStall = nullptr;
    m_Navigating = false;
    if (Boss* saved = CurrentTown().Boss.Find(Boss::kKey); saved && m_AiData.IsBoss())
        saved->isComplete = true;
}

void AI::UpdateExit()
{
    const Vec2 end = m_Spawner->m_EndPos->WorldPosition();
    // This runs only while the figure stands still, so a walk that stopped short of the radius is
    // started again here.
    if (Distance(Object().WorldPosition(), end) > kExitRadius)
        MoveTo(end);
    else if (m_AiData.IsBoss())
        EndBossVisit();
    else
        RemoveAI();
}

// The boss waits here, out of sight, until the farewell dialog has been shown and has sent it home.
void AI::EndBossVisit()
{
    Boss* saved = CurrentTown().Boss.Find(Boss::kKey);
    if (!saved)
        return;
    if (m_InView)
        SetView(false);
    saved->isComplete = true;
    APPStaticFunction::ShowBossResult(m_AiData.IsSpent());
}

void AI::RemoveAI()
{
    // The order matters: the flag is raised only for a figure that is still spawned. A second call
    // finds it raised and counts nothing.
    if (!MapPool::Get()->IsSpawned(this) || std::exchange(m_AddedToEfficiency, true))
        return;
    StreetEfficiency& efficiency = CurrentTown().Efficiency;
    efficiency.m_Total = SaturatingAdd(efficiency.m_Total, 1);
    // A satisfied customer's word was taken when the purse ran dry.
    if (m_AiData.IsSpent())
        efficiency.m_Like = SaturatingAdd(efficiency.m_Like, 1);
    else
        APPStaticFunction::RecordSatisfaction(false);
    RemoveAINull();
}

void AI::RemoveAINull()
{
    MapPool::Return(this);
}

} // namespace Pelcro
