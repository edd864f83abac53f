/*
 * Runs a panel's share of a tutorial step, one stop at a time. Say and Point hand their work to
 * Settle, which runs it after a short pause; Point then shows the guide and listens for the tap.
 * Complete can hold the next step back through the hub's TutorialStepSkip, and Clear, called when
 * the panel hides, lifts that hold.
 */
#include "tutorial/guides/PanelGuide.h"

#include "engine/scene/Chain.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "foundation/ui/UIMgr.h"
#include "town/DataMgr.h"
#include "tutorial/Panel_Dialog.h"
#include "tutorial/guides/MapGuide.h"
#include "tutorial/guides/Panel_Guide.h"

namespace Pelcro {
namespace {

// The control must be a Button or a Toggle. A toggle counts as tapped when its value changes, in
// either direction.
Subscription OnTap(const Ref<Selectable>& control, const Action& action)
{
    if (const Ref<Button> button = control.As<Button>())
        return button->Listen(button->Clicked, action);
    return control->Listen(control.As<Toggle>()->IsOn.Changed(), action);
}

bool CanBeTapped(const Ref<Selectable>& control)
{
    return control && control->IsUsable();
}

void RunIfSet(const Action& action)
{
    if (action)
        action();
}

} // namespace

void PanelGuide::Say(DialogInfo line, Action then)
{
    Settle([this, line = std::move(line), then = std::move(then)] {
        EndGuide();
        const Ref<Panel_Dialog> box = UIMgr::ShowPanel<Panel_Dialog>({{line}});
        // Kept in guideDisposables, so if the panel hides while the box is open, Clear drops the
        // wait and `then` does not run.
        m_Panel.Start(Chain().Until([box] { return !box->IsActive(); }).Do(then)).AddTo(guideDisposables);
    });
}

void PanelGuide::Point(GuideStop stop, Action onTap, Action otherwise)
{
    Settle([this, stop, onTap = std::move(onTap), otherwise = std::move(otherwise)] {
        // Tested after the pause, not when Point is called, so the control is judged as the
        // settled panel shows it.
        if (!CanBeTapped(stop.target))
            return RunIfSet(otherwise);
        Show(stop, onTap);
        // The gold may be gone before the player taps.
        const auto giveUp = [this, otherwise] {
            EndGuide();
            RunIfSet(otherwise);
        };
        // The tap and this watch exclude each other: whichever comes first calls EndGuide, which
        // ends both.
        m_TargetWatch = m_Panel.Start(Chain().Until([stop] { return !CanBeTapped(stop.target); }).Do(giveUp));
    });
}

void PanelGuide::Purchase(int step, GuideStop stop, Action then)
{
    const auto done = [this, step, then = std::move(then)] {
        Complete(step);
        RunIfSet(then);
    };
    Point(stop, done, done);
}

void PanelGuide::Complete(int step)
{
    EndGuide();
    // Held only while the panel is showing. If the tap has already hidden it, Clear may have run,
    // and nothing would lift the hold. The flag is set before the step completes, so that it is in
    // place for whatever follows.
    m_HoldsNextStep = m_Panel.IsActive();
    Hub().TutorialStepSkip = m_HoldsNextStep;
    TutorialMgr::Complete(step);
}

void PanelGuide::LeadOut(GuideStop stop, Action onLeaving)
{
    // Stored at once rather than after the pause, so it runs even if the panel hides during the
    // pause.
    m_OnLeaving = std::move(onLeaving);
    Point(stop);
}

void PanelGuide::Clear()
{
    guideDisposables.Clear();
    m_Pending.reset();
    // It may be the guided tap itself that hides the panel, and that tap is still to be heard.
    if (m_Tap.IsActive())
        m_Panel.Later(0, [tap = std::exchange(m_Tap, {})] { tap.End(); });
    EndGuide();
    RunIfSet(std::exchange(m_OnLeaving, nullptr));
    const Ref<DataMgr> hub = GameMgr::GetCurrentDataMgr();
    // The hold is forgotten even when there is no current hub to release.
    if (std::exchange(m_HoldsNextStep, false) && hub)
        hub->TutorialStepSkip = false;
}

void PanelGuide::Settle(Action action)
{
    // The building itself can be tapped through the hole before the town's guide has its button up.
    MapGuide::EndIfShown();
    // This is the only lasting owner, so a newer stop or Clear cancels the action that was
    // waiting. The lock below keeps a running action alive if it calls Settle itself and replaces
    // this one.
    m_Pending = std::make_shared<Action>(std::move(action));
    m_Panel.BlockClicksThen(Panel_Guide::kSettleSeconds, [pending = std::weak_ptr(m_Pending)] {
        if (const std::shared_ptr<Action> due = pending.lock())
            (*due)();
    });
}

void PanelGuide::Show(const GuideStop& stop, Action onTap)
{
    EndGuide();
    m_Pointing = true;
    const Ref<Panel_Guide> guide = UIMgr::ShowPanel<Panel_Guide>();
    if (stop.line.empty())
        guide->Init(stop.target, stop.force);
    else
        guide->InitDialog(stop.target, {DialogInfo(stop.line, stop.speaker)}, true, stop.force, stop.bySide, stop.pos);

    m_Tap = OnTap(stop.target, [this, onTap = std::move(onTap)]() mutable {
        EndGuide();
        RunIfSet(std::exchange(onTap, nullptr));
    });
}

void PanelGuide::EndGuide()
{
    m_Tap.End();
    m_TargetWatch.End();
    // Closes only a guide that this object put up, and leaves one opened elsewhere alone.
    if (std::exchange(m_Pointing, false))
        Panel_Guide::EndIfOpen();
}

} // namespace Pelcro
