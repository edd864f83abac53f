/*
 * Steers one figure on the map, a walker or a supply car, by a state machine. Fired events run a
 * handler that prepares the new state, and OnUpdate then does that state's work, but only while
 * the figure stands still. The usual round leads from idle through navigating to a visit and back
 * to idle. Init may run again on a used figure, so it first gives up and forgets all that belonged
 * to the last one.
 */
#include "shops/customers/AI.h"

#include "engine/core/Random.h"
#include "engine/motion/ClipPlayer.h"
#include "engine/navigation/PathFollower.h"
#include "engine/navigation/Seeker.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "shops/customers/AIHitpoint.h"
#include "shops/customers/AIMgr.h"
#include "town/GameMgr.h"
#include "town/rules/BossRules.h"

namespace Pelcro {
namespace {

constexpr float kIdleSeconds = 0.5f;
constexpr float kChoosingSeconds = 0.3f;

} // namespace

REGISTER_COMPONENT(AI);

void AI::Describe(Fields& fields)
{
    BIND(fields, ImgSize_Obj, m_CharacterImage, m_Shadow, m_Balloon, m_AiMove, m_BalloonAnim, m_HpBind);
    BIND_OPTIONAL(fields, bossVip, Effect_Obj);
}

void AI::Init(const AiData& data)
{
    // Must come first: it takes the figure off the old spawner's count before m_Spawner is
    // replaced and the new count goes up.
    Release();
    Forget();
    m_AiData = data;
    m_AiData.Direction = AIDirection::None;
    m_AiData.HP = 1;
    m_AiPath = Get<PathFollower>();
    m_Seeker = Get<Seeker>();
    m_Spawner = GameMgr::GetCurrentAIMgr();
    ++m_Spawner->m_AiNumTotel;
    m_HasFork = !m_Spawner->m_ForksDictionary.empty();

    // Needs m_AiData, since the kind of figure decides which states and transitions exist.
    InitFsm();
    InitView();
    if (m_AiData.IsCar())
        InitCar();
    else
        InitWalker();
    m_Inited = true;
}

// Drops all that the last figure was doing.
void AI::Forget()
{
    m_CurrentShop = nullptr;
    m_CurrentStall = nullptr;
    m_CurrentConsumeList = {};
    // The listeners go before the value is reset, so that those of the last figure do not hear of
    // the 0.
    m_ShoppingTime.Changed().RemoveAllListeners();
    m_ShoppingTime = 0;
    m_BuffTime = m_Timer = 0;
    m_QueueIndex = -1;
    m_UnlockActionType = UnlockActionType::None;
    m_SkipIndex.clear();
    m_AddedToEfficiency = m_Navigating = m_ForkSettled = m_StartShopping = m_StopShopping = false;
}

void AI::InitWalker()
{
    m_Seeker->SetGraph("Normal");
    m_CurrentTargetType = NavigationTargetType::None;
    // Tied to disposables so that Release ends it. Otherwise a reused figure would gather one more
    // watch with each Init.
    Watch(m_Spawner->m_AiSpeed, [this](float speed) { m_AiPath->SetMaxSpeed(speed); }).AddTo(disposables);
}

void AI::InitFsm()
{
    const auto on = [this](CustomerEvent event, std::initializer_list<CustomerState> from, CustomerState to,
                           void (AI::*handler)()) {
        // Registers one transition for each starting state, all with the same handler:
        // EVENT_NAVIGATE gets one from idle and one from shopping.
        for (const CustomerState state : from)
            m_Fsm.AddTransition(state, event, to, [this, handler] { (this->*handler)(); });
    };

    m_Fsm.AddStates({STATE_IDLE, STATE_NAVIGATE, STATE_SHOPPING, STATE_QUEUE});
    on(EVENT_NAVIGATE, {STATE_IDLE, STATE_SHOPPING}, STATE_NAVIGATE, &AI::OnNavigateEventTranslate);
    on(EVENT_SHOPPING, {STATE_NAVIGATE, STATE_QUEUE}, STATE_SHOPPING, &AI::OnShoppingEventTranslate);
    on(EVENT_QUEUE, {STATE_NAVIGATE}, STATE_QUEUE, &AI::OnQueueEventTranslate);
    on(EVENT_IDLE, {STATE_SHOPPING}, STATE_IDLE, &AI::OnIdleEventTranslate);

    if (m_AiData.IsCustomer()) {
        m_Fsm.AddStates({STATE_STALL});
        on(EVENT_STALL, {STATE_NAVIGATE}, STATE_STALL, &AI::OnStallEventTranslate);
        on(EVENT_IDLE, {STATE_STALL}, STATE_IDLE, &AI::OnIdleEventTranslate);
    }
    if (m_AiData.IsCar()) {
        m_Fsm.AddStates({STATE_SUPPLY, STATE_RESTART});
        on(EVENT_RESTART, {STATE_IDLE, STATE_NAVIGATE}, STATE_RESTART, &AI::OnRestartEventTranslate);
        on(EVENT_SUPPLY, {STATE_RESTART}, STATE_SUPPLY, &AI::OnSupplyEventTranslate);
        on(EVENT_IDLE, {STATE_SUPPLY}, STATE_IDLE, &AI::OnIdleEventTranslate);
    } else {
        m_Fsm.AddStates({STATE_LANDUNLOCK, STATE_EXIT});
        on(EVENT_LANDUNLOCK, {STATE_NAVIGATE}, STATE_LANDUNLOCK, &AI::OnLandUnlockEventTranslate);
        on(EVENT_EXIT, {STATE_IDLE, STATE_NAVIGATE, STATE_LANDUNLOCK}, STATE_EXIT, &AI::OnExitEventTranslate);
    }
    // A car begins with its supply state, without the restart that leads there on later rounds.
    m_Fsm.Start(m_AiData.IsCar() ? STATE_SUPPLY : STATE_IDLE);
}

// However a figure ends (it leaves, its town goes, the boss is sent home), it gives up what it holds.
void AI::Release()
{
    disposables.Clear();
    m_Fsm.Clear();
    m_HpBind->Init(nullptr);
    // Emptying the members makes a second Release harmless: the overlay is cleared once, and the
    // spawner's count drops once for each Init.
    if (const Ref<AIHitpoint> overlay = std::exchange(m_HitPoint, nullptr))
        overlay->Clear();
    if (const Ref<AIMgr> spawner = std::exchange(m_Spawner, nullptr))
        --spawner->m_AiNumTotel;
}

void AI::OnUpdate()
{
    // While the figure is moving, no state does its work, so the update methods below can take it
    // that the figure has stopped.
    if (!m_Inited || !m_HitPoint || !GameMgr::m_CurrentMapItem || IsUnderWay())
        return;
    switch (State()) {
    case STATE_IDLE: return UpdateIdle();
    case STATE_NAVIGATE: return Arrive();
    case STATE_SHOPPING: return m_AiData.IsCar() ? UpdateUnloading() : UpdateShopping();
    case STATE_STALL: return UpdateStall();
    case STATE_LANDUNLOCK: return UpdateLandUnlock();
    case STATE_EXIT: return UpdateExit();
    case STATE_RESTART: return UpdateRestart();
    case STATE_SUPPLY: return UpdateSupply();
    case STATE_QUEUE:
    case STATE_LOOP: return;
    }
}

// Moving.

bool AI::IsUnderWay() const
{
    return m_AiPath->IsUnderWay();
}

void AI::MoveTo(Vec2 pos, const Action& callback)
{
    // Without a seeker there is neither a move nor a callback, so a caller must not count on the
    // callback.
    if (m_Seeker)
        m_Seeker->MoveTo(pos, callback);
}

// Heads for a target at which there is something to do on arrival.
void AI::Navigate(Vec2 pos)
{
    // The flag tells Arrive that a target has been reached. StepOut calls MoveTo without a
    // callback, so a step aside does not pass for an arrival.
    MoveTo(pos, [this] { m_Navigating = true; });
}

Vec2 AI::PickRandomPoint() const
{
    return Object().WorldPosition() + RandomInUnitCircle();
}

Vec2 AI::RandomInUnitCircle()
{
    const float angle = Radians(Random::Range(0.0f, 360.0f));
    // The root spreads the points evenly over the disc; without it they would crowd the centre. A
    // value of 0.25 gives radius 0.5, so a quarter of the points fall in the inner half of the
    // radius, which is a quarter of the area.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Random::Value());
}

// Between two targets.

void AI::OnIdleEventTranslate()
{
    m_StartShopping = false;
    if (m_AiData.IsBoss())
        APPStaticFunction::BossPos();
    SetView(true, [this] { StepOut(); });
}

// Makes room at the place just visited, unless a slow frame has let it set off for the next already.
void AI::StepOut()
{
    // Set before the test below, so that UpdateIdle lets go of the place even when no step is
    // taken.
    m_StopShopping = true;
    if (IsUnderWay())
        return;
    if (m_CurrentTargetType == NavigationTargetType::Factory)
        MoveTo(ParkingPos(true));
    else if (m_CurrentTargetType == NavigationTargetType::Stall)
        MoveTo(SelectTarget_Stall(true, m_AiData.StallIndex));
    else if (m_CurrentTargetType == NavigationTargetType::Shop && !m_AiData.IsCar())
        MoveTo(SelectTarget_Shop(true, m_AiData.NavigationIndex));
}

void AI::UpdateIdle()
{
    // The first idle pass after StepOut, once any step has ended, only lets go of the stall or
    // shop. The waiting time grows from the next pass on.
    if (std::exchange(m_StopShopping, false)) {
        if (m_CurrentTargetType == NavigationTargetType::Stall)
            m_CurrentStall = nullptr;
        else if (m_CurrentTargetType == NavigationTargetType::Shop)
            m_CurrentShop = nullptr;
    } else if (m_Timer += World::DeltaTime(); m_Timer >= kIdleSeconds) {
        m_Fsm.Fire(EVENT_NAVIGATE);
        m_Timer = 0;
    }
}

void AI::OnNavigateEventTranslate()
{
    // Together with kIdleSeconds this makes a pause of about 0.8 seconds between idling and the
    // search for a path.
    After(kChoosingSeconds, [this] { FindPath(); });
}

void AI::Arrive()
{
    // Taking the flag handles each arrival once. Otherwise a figure that stands in this state
    // would ask for admission again at every update.
    if (!std::exchange(m_Navigating, false))
        return;
    // Any target other than a stall or a shop is a stop on the way, from which the figure looks
    // for its next path.
    if (m_CurrentTargetType == NavigationTargetType::Stall)
        ArriveAtStall();
    else if (m_CurrentTargetType == NavigationTargetType::Shop)
        AskForAdmission();
    else
        FindPath();
}

} // namespace Pelcro
