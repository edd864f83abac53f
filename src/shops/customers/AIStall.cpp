/*
 * Runs a visit to a stall: ArriveAtStall claims it, the first UpdateStall starts the clock, and
 * EndStallVisit pays and frees it.
 */
#include "engine/scene/World.h"
#include "shops/customers/AI.h"
#include "town/world/OrnamentalStall.h"

namespace Pelcro {
namespace {

// A stall may shorten it.
constexpr float kVisitSeconds = 5;

} // namespace

void AI::ArriveAtStall()
{
    const Ref<OrnamentalStall> stall = GetStallByNavigationIndex();
    // Someone else may have taken it during the walk.
    if (stall->m_CustomerInside)
        return FindPath();
    m_CurrentStall = stall;
    stall->m_CustomerInside = true;
    m_Fsm.Fire(EVENT_STALL);
}

void AI::OnStallEventTranslate()
{
    MoveTo(SelectTarget_Stall(false, m_AiData.StallIndex));
}

void AI::UpdateStall()
{
    if (!m_StartShopping)
        return BeginStallVisit();
    m_ShoppingTime -= World::DeltaTime();
    if (m_ShoppingTime <= 0)
        EndStallVisit();
}

void AI::BeginStallVisit()
{
    // A full stall is not visited, so the claim made on arrival is given back at once.
    if (m_CurrentStall->StorageFull()) {
        m_CurrentStall->m_CustomerInside = false;
        return m_Fsm.Fire(EVENT_IDLE);
    }
    m_BuffTime = 0;
    m_ShoppingTime = kVisitSeconds;
    // The times must be set first, because the stall is handed this figure and may change them.
    m_CurrentStall->GenerateCD(*this);
    m_StartShopping = true;
}

void AI::EndStallVisit()
{
    OrnamentalStall& stall = *m_CurrentStall;
    if (stall.m_Type == OrnamentalType::Balloon)
        ShowBalloon();
    m_ShoppingTime = 0;
    stall.m_CustomerInside = false;
    m_AiData.Consume(Decimal(stall.GoldStorageAdd()));
    m_Fsm.Fire(EVENT_IDLE);
}

} // namespace Pelcro
