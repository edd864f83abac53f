#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/StateMachine.h"
#include "shops/ProductData.h"
#include "shops/customers/AiData.h"

#include <set>

namespace engine {
class ClipPlayer;
class Image;
class PathFollower;
class Seeker;
class SpriteRenderer;
} // namespace engine

namespace Pelcro {

namespace Shopping {
class Shop;
}
class AIHitpoint;
class AIHpBind;
class AIMgr;
class OrnamentalStall;

enum class CustomerState {
    STATE_IDLE,       // A short pause between two targets.
    STATE_NAVIGATE,   // Choosing a target and going there.
    STATE_QUEUE,      // In line before a shop. No shop asks anyone to wait, so far.
    STATE_SHOPPING,   // Inside a shop, or unloading at one.
    STATE_STALL,      // At an ornament stall.
    STATE_EXIT,       // Walking out of the town.
    STATE_LOOP,       // Spare.
    STATE_RESTART,    // A car on its way back to the factory.
    STATE_SUPPLY,     // A car loading there.
    STATE_LANDUNLOCK, // Leaving a smile or a frown at a plot or at the road sign.
};

enum class CustomerEvent {
    EVENT_IDLE,
    EVENT_NAVIGATE,
    EVENT_QUEUE,
    EVENT_SHOPPING,
    EVENT_STALL,
    EVENT_EXIT,
    EVENT_RESTART,
    EVENT_SUPPLY,
    EVENT_LANDUNLOCK,
};

enum class NavigationTargetType { None, Shop, Stall, Factory };

// Where a customer who is done reacts: nowhere, at the plot that collects smiles, or at the road sign.
enum class UnlockActionType { None, LandUnlock, MapUnlock };

// Brings one figure of the town to life: a customer, the boss or a supply car. Customers and cars come from a pool, so
// one agent serves many figures of any kind in turn, and Init starts each afresh.
class AI : public Component {
public:
    AiData m_AiData;
    // The seconds left of the present stay, which others may rewrite. A shop visit ends when they fall to m_BuffTime.
    Observable<float> m_ShoppingTime{0};
    float m_BuffTime = 0;
    Ref<Shopping::Shop> m_CurrentShop;
    Shopping::ShoppingList m_CurrentConsumeList;

    // Life (AI.cpp).
    void Init(const AiData& data);
    CustomerState State() const { return m_Fsm.Current(); }
    Ref<AIHitpoint> HitPoint() const { return m_HitPoint; }
    void Describe(Fields& fields) override;

    // Moving (AI.cpp). The last request wins.
    PathFollower& m_Path() const { return *m_AiPath; }
    bool IsUnderWay() const;
    void MoveTo(Vec2 pos, const Action& callback = {});
    Vec2 PickRandomPoint() const;
    // Figures pass through each other, so there is no avoidance to switch.
    void SetRvo(bool /*isOn*/) {}

    // Looks (AIView.cpp). The callback runs when the fade is over; a car does not fade.
    void SetView(bool isOn, const Action& callback = {});
    void SetDirection(AIDirection direction) { m_AiData.Direction = direction; }

    // Choosing the next target (AINavigation.cpp). The searches answer a shop index, or -1.
    void FindPath();
    int CheckNextTarget(int index);
    int GetNextSupplyTargetIndex(int index);
    int SetFork();
    bool StallEnter();
    UnlockActionType IsLandUnlock(bool increase);
    bool SupplyPath() const;
    // Sets off once there is another shop to go to.
    void IndexOutOfRange() { Start(WaitForFirstTarget()); }

    // The points to head for (AINavigation.cpp). Choosing one makes its shop or stall the current target.
    Vec2 SelectTarget_Shop(bool standby, int index);
    Vec2 SelectTarget_Stall(bool standby, int index);
    Vec2 SelectTarget_Supply(int index);
    Vec2 SelectTarget_RoadSign() const;
    Ref<Shopping::Shop> GetShopByNavigationIndex() const;
    Ref<OrnamentalStall> GetStallByNavigationIndex();

    // Shopping (AIShopping.cpp).
    bool IsServedAt(const Shopping::Shop& shop) const;
    void SpeedUpShopping(float time) { m_ShoppingTime -= time; }

    // Back to the pool (AILeaving.cpp), counted in the town's satisfaction or not.
    void RemoveAI();
    void RemoveAINull();

private:
    using enum CustomerState;
    using enum CustomerEvent;

    // AI.cpp. The work of each state runs only while the figure stands still.
    void OnUpdate() override;
    void OnDisable() override { Release(); }
    void Forget();
    void InitFsm();
    void InitWalker();
    void Release();
    void Navigate(Vec2 pos);
    static Vec2 RandomInUnitCircle();
    void UpdateIdle();
    void Arrive();
    void OnIdleEventTranslate();
    void StepOut();
    void OnNavigateEventTranslate();

    // AIView.cpp
    void OnFixedStep() override;
    void InitView();
    void InitOverlay();
    void FadeTrimmings(float alpha);
    void UpdateSprite();
    void UpdateOrder();
    void SetWalking(bool walking);
    void ShowBalloon();

    // AINavigation.cpp
    bool TryStallsFurtherOn();
    void GiveUpShopping();
    void ReactAndLeave(UnlockActionType reaction);
    void FindSupplyPath();
    bool CanSupply(int shopIndex) const;
    Routine WaitForFirstTarget();

    // AIShopping.cpp
    void AskForAdmission();
    void OnShoppingEventTranslate();
    void UpdateShopping();
    void GoInside();
    float VisitEndTime() const;
    void Pay();
    void OnQueueEventTranslate();
    void QueueMove();

    // AIStall.cpp
    void ArriveAtStall();
    void OnStallEventTranslate();
    void UpdateStall();
    void BeginStallVisit();
    void EndStallVisit();

    // AILeaving.cpp
    void OnLandUnlockEventTranslate();
    void UpdateLandUnlock();
    void ReactAtRoadSign();
    void ReactAtPlot();
    void OnExitEventTranslate();
    void UpdateExit();
    void EndBossVisit();

    // AISupplyCar.cpp
    void InitCar();
    Vec2 ParkingPos(bool standby) const;
    int Load() const { return m_AiData.Money.ToInt(); }
    void SetLoad(int units);
    void PlanTransfer(int units, int rate);
    bool AdvanceTransfer();
    void OnRestartEventTranslate();
    void UpdateRestart();
    void OnSupplyEventTranslate();
    void UpdateSupply();
    void BeginLoading();
    void FollowCapacityChange();
    void EndLoading();
    void UpdateUnloading();
    void EndUnloading();

    // The template's parts.
    Ref<SceneObject> ImgSize_Obj, Effect_Obj;
    Ref<SpriteRenderer> m_CharacterImage, m_Shadow, m_Balloon;
    Ref<ClipPlayer> m_AiMove, m_BalloonAnim;
    Ref<Image> bossVip;
    Ref<AIHpBind> m_HpBind;
    Ref<PathFollower> m_AiPath;
    Ref<Seeker> m_Seeker;

    // The figure. The spawner is set for as long as it counts this figure.
    Ref<AIMgr> m_Spawner;
    Ref<AIHitpoint> m_HitPoint;
    StateMachine<CustomerState, CustomerEvent> m_Fsm;
    Subscriptions disposables;
    bool m_Inited = false;
    bool m_AddedToEfficiency = false;

    // Its way.
    NavigationTargetType m_CurrentTargetType = NavigationTargetType::None;
    UnlockActionType m_UnlockActionType = UnlockActionType::None;
    bool m_Navigating = false; // It has a path to a chosen target.
    bool m_HasFork = false;
    bool m_ForkSettled = false;
    std::set<int> m_SkipIndex;

    // Its stay.
    Ref<OrnamentalStall> m_CurrentStall;
    bool m_StartShopping = false; // The stay has begun.
    bool m_StopShopping = false;  // It has come out again, and is yet to forget the place.
    int m_QueueIndex = -1;
    float m_Timer = 0;

    // A car's transfer: the units and seconds planned, and its capacity when loading began.
    bool m_SupplyCarFoward = true;
    int SupplyCount = 0;
    int m_SupplyTime = 0;
    int m_TempCarStorage = 0;

    // Its looks.
    bool m_InView = true;
    bool m_TimelinePlaying = false;
    float timeSinceLastCalled = 0;
};

} // namespace Pelcro
