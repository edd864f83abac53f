/*
 * Runs the tutorial as a chain of steps. A watch on the current step number starts a routine for
 * the number, and closing a step raises it, which brings on the next. Init sets this going from
 * the saved number, SetStep decides whether a request may close the running step, and TutorialEnd
 * takes the chain down. Calls about quests and hands go on to the pointer.
 */
#include "tutorial/TutorialMgr.h"

#include "data/save/SaveMgr.h"
#include "engine/core/Log.h"
#include "foundation/LanguageMgr.h"
#include "foundation/ui/Panel_Tips.h"
#include "foundation/ui/UIMgr.h"
#include "panels/hud/Panel_Menu.h"
#include "panels/hud/Panel_Status.h"
#include "shops/Shop.h"
#include "town/DataMgr.h"
#include "town/camera/TargetFocus.h"
#include "tutorial/QuestPointer.h"
#include "tutorial/TutorialScript.h"

namespace Pelcro {
namespace {

constexpr TextKey kLockedTitle{2, 14};
constexpr TextKey kLockedUntilLevel{2, 15};

constexpr float kBreathAfterPanel = 2;
constexpr int kSecondPlot = 1;

bool IsNoticeShowing()
{
    // A tip or a notice of the save lies beneath the lesson's dialogs and guides, which would hide it and take its
    // taps.
    if (UIMgr::UIOpened<Panel_Tips>())
        return true;
    // Without a hub there is no notice of the save to wait for, so the waits on this do not hang.
    const Ref<DataMgr> hub = GameMgr::GetCurrentDataMgr();
    return hub && (hub->GameTipsPanelShowing || hub->OfflinePanelShowing || hub->SignInPanelShowing);
}

bool IsNextStepHeld()
{
    const Ref<DataMgr> hub = GameMgr::GetCurrentDataMgr();
    return hub && hub->TutorialStepSkip;
}

} // namespace

TutorialMgr::TutorialMgr()
    : m_Script(std::make_unique<TutorialScript>(*this)), m_Pointer(std::make_unique<QuestPointer>(*this))
{
}

TutorialMgr::~TutorialMgr() = default;

void TutorialMgr::Init()
{
    // The old watches go first, since setting the step number below would otherwise start a step
    // through them.
    m_TownWatches.Clear();
    m_StepWatch.Clear();
    m_OnTutorial = false;
    m_CurrentTutorialStep = Player().TutorialStepValue.Get();
    Watch(Player().Tutorial, [this](bool on) { on ? Tutorial() : TutorialEnd(); }).AddTo(m_TownWatches);
}

void TutorialMgr::Tutorial()
{
    // The last town may have gone in the middle of a step.
    UIPanelManager::Instance().m_BlockClick = false;
    m_StepWatch.Clear();
    Watch(m_CurrentTutorialStep, [this](int step) { m_Script->Run(BeginStep(step)); }).AddTo(m_StepWatch);
}

// A step never begins inside the call that closed the last one, so that call's other listeners have all run.
Routine TutorialMgr::BeginStep(int step)
{
    co_await NextFrame();
    // The player has to be able to close what the step waits for.
    if (IsNoticeShowing())
        UIPanelManager::Instance().m_BlockClick = false;
    co_await WaitForOtherPanelHide();
    Log::Info(Format("引导第{0}步骤", step));
    co_await TutorialTask(step);
}

Routine TutorialMgr::TutorialTask(int i)
{
    // Called for its side effect: it adds a false entry under this number if there is none.
    // SetStep closes no step in the save whose flag has no entry.
    CheckStep(i);
    ClearHandPoint();
    ClearHandPointUI();
    co_await m_Script->Step(i);
}

Routine TutorialMgr::WaitForOtherPanelHide(Action action)
{
    while (IsNoticeShowing())
        co_await NextFrame();
    if (action)
        action();
}

Routine TutorialMgr::WaitForStepSkip(Action action)
{
    while (IsNextStepHeld())
        co_await NextFrame();
    // The pause is given once for each time the flag is raised, as it is taken down afterwards.
    if (panelShopOpened) {
        co_await Seconds(kBreathAfterPanel);
        panelShopOpened = false;
    }
    if (action)
        action();
}

bool TutorialMgr::IsTutorialOn()
{
    return Player().Tutorial;
}

bool TutorialMgr::IsCanSave()
{
    return Player().GameStart;
}

bool TutorialMgr::BtnUnable(int level)
{
    // For a level of 5, a player at 4 gets the tip and true, and a player at 5 gets false.
    if (Player().Level >= level)
        return false;
    UIMgr::ShowPanel<Panel_Tips>()->Init(LanguageMgr::GetTranstion(kLockedTitle),
                                         LanguageMgr::GetTranstion(kLockedUntilLevel, level));
    return true;
}

bool TutorialMgr::IsRunning(int step)
{
    return IsTutorialOn() && Instance().m_CurrentTutorialStep == step && !IsDone(step);
}

bool TutorialMgr::IsGuiding(int step)
{
    return IsRunning(step) && Instance().m_OnTutorial;
}

void TutorialMgr::Complete(int step)
{
    // The check also makes the flag's entry, through IsDone, so SetStep is sure to find it. A
    // second call for the same step does nothing, because the number has moved on.
    if (IsRunning(step))
        SetStep(TutorialSteps::FlagOf(step), true, true);
}

Observable<bool>& TutorialMgr::CheckStep(int index)
{
    return Player().TutorialStep.GetOrAdd(index, false);
}

void TutorialMgr::SetStep(int index, bool toPlayerData, bool finished)
{
    TutorialMgr& tutorial = Instance();
    const int running = tutorial.m_CurrentTutorialStep;
    Observable<bool>* flag = Player().TutorialStep.Find(index);
    // With step 4 running, a request with its flag sets the flag, saves 5 and moves on to 5. A
    // flag already recorded only ends the guiding state, and an unrecorded flag of another step
    // changes nothing. Without `toPlayerData` just the guiding state and the running number
    // change.
    const bool isRecorded = flag && *flag == finished;
    // A panel may be reached ahead of its turn, and must not close another step then.
    if (toPlayerData && !isRecorded && index != TutorialSteps::FlagOf(running))
        return;

    tutorial.m_OnTutorial = false;
    if (toPlayerData) {
        if (!flag || isRecorded)
            return;
        *flag = finished;
        Player().TutorialStepValue = running + 1;
    }
    // This sets off the watch that replaces the running step, so it comes last, when the flag and
    // the saved number are already in place.
    ++tutorial.m_CurrentTutorialStep;
}

void TutorialMgr::Save()
{
    Player().TutorialStepValue = m_CurrentTutorialStep.Get();
    SaveMgr::SaveGameData();
}

void TutorialMgr::SaveEnable()
{
    UIMgr::ShowPanel<Panel_Menu>();
    UIMgr::ShowPanel<Panel_Status>();
    for (const Ref<Shop>& shop : Hub().m_ShopList) {
        shop->m_Tutorial = false;
        // Later steps call this again, so the plot is moved on only from Locked, and any other
        // state it has reached is kept.
        if (shop->m_ShopIndex == kSecondPlot && shop->State() == LandState::Locked)
            shop->GetShopData().m_LandState = LandState::CollectingSmiles;
    }
    Player().GameStart = true;
}

void TutorialMgr::TutorialEnd()
{
    TargetFocus::Instance().ClearFocus();
    ClearHandPoint();
    ClearHandPointUI();
    m_StepWatch.Clear();
    m_Script->Stop();
    // The watch from Init answers this change by calling TutorialEnd again. It comes last so that
    // the second call finds the steps already stopped.
    Player().Tutorial = false;
}

void TutorialMgr::StartQuest(int taskId)
{
    m_Pointer->Start(taskId);
}

void TutorialMgr::EndQuest()
{
    m_Pointer->End();
}

void TutorialMgr::OnGrid(Action action)
{
    m_Pointer->OnGrid(std::move(action));
}

// The offset has no effect: the hand goes to the centre of the target.
void TutorialMgr::HandPoint(Target trans, Vec2 /*offset*/, bool autoKill)
{
    m_Pointer->PointInTown(trans, autoKill);
}

void TutorialMgr::HandPoint_UI(Ref<SceneObject> trans, bool autoKill)
{
    // An empty reference is ignored, so the result of a lookup can be passed on unchecked.
    if (trans)
        m_Pointer->PointOnPanel(trans, autoKill);
}

void TutorialMgr::HandPoint_UI(Ref<SceneObject> trans, Vec2 /*scale*/, bool autoKill)
{
    HandPoint_UI(trans, autoKill);
}

void TutorialMgr::HandPoint_UI(Ref<Button> btn, bool autoKill)
{
    if (btn)
        m_Pointer->PointAtButton(*btn, autoKill);
}

void TutorialMgr::ClearHandPoint()
{
    m_Pointer->ClearTownHand();
}

void TutorialMgr::ClearHandPointUI()
{
    m_Pointer->ClearPanelHand();
}

} // namespace Pelcro
