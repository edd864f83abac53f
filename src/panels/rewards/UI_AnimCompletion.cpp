/*
 * Sends rewards to the status bar's counters one flight at a time and pays each as it lands. Give
 * records the debt first, then pays at once, joins the queue or starts a flight. FlyNext and Land
 * then take turns until m_Flights is empty. The front entry stays queued while it is in the air,
 * so a queue that isn't empty means a flight is under way.
 */
#include "panels/rewards/UI_AnimCompletion.h"

#include "ads/AnalyticsMgr.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "foundation/ui/UIMgr.h"
#include "panels/hud/Panel_Status.h"
#include "panels/rewards/PendingRewards.h"

namespace Pelcro {
namespace {

void Deliver(const UI_AnimCompletionData& reward)
{
    PendingRewards::Credit(reward.expType, reward.numValue);
    if (reward.expType == ExpType::diamond)
        ReportLater(AnalyticsMgr::OnGemsChangeAnalytics, true, reward.numValue.ToInt(), GemSource::Flight);
    if (reward.action)
        reward.action();
}

} // namespace

REGISTER_COMPONENT(UI_AnimCompletion);

void UI_AnimCompletion::Describe(Fields& fields)
{
    UIBase::Describe(fields);
    BIND(fields, CloseTime, Block_Img);
}

void UI_AnimCompletion::Give(UI_AnimCompletionData reward)
{
    // The debt is noted before anything moves, so PayAll can settle it even if the flight never
    // lands.
    const Flight flight{reward.numValue, reward.expType, PendingRewards::Owe([reward] { Deliver(reward); })};
    if (!UIMgr::UIOpened<Panel_Status>())
        return flight.pay(); // There is no counter to fly to.

    // Land will reach the new entry in its turn. Starting it here would replace m_Landing, on
    // which the current flight depends.
    if (const auto panel = UIMgr::GetUI<UI_AnimCompletion>(); panel && !panel->m_Flights.empty())
        return panel->m_Flights.push_back(flight);
    const auto panel = UIMgr::ShowPanel<UI_AnimCompletion>();
    panel->m_Flights.push_back(flight);
    panel->FlyNext();
}

void UI_AnimCompletion::CutShort()
{
    PendingRewards::PayAll();
    if (const auto panel = UIMgr::GetUI<UI_AnimCompletion>()) {
        panel->m_Flights.clear();
        panel->m_Landing.End();
        panel->Close();
    }
}

void UI_AnimCompletion::LetTouchesThrough()
{
    if (const auto panel = UIMgr::GetUI<UI_AnimCompletion>())
        panel->Block_Img->SetActive(false);
}

void UI_AnimCompletion::FlyNext()
{
    // The status bar may hold on to its callback for longer than this flight counts.
    const auto landed = std::make_shared<Signal<>>();
    m_Landing = Listen(*landed, [this] { Land(); });

    // OnUpdate may have closed the panel during the flight before, so it is shown again for each
    // one.
    UIMgr::ShowPanel<UI_AnimCompletion>();
    Block_Img->SetActive(true);
    // Counting starts at 1, so with the default CloseTime of 5 the panel closes after about 4
    // seconds.
    timer = kHeadStart;
    const Flight& flight = m_Flights.front();
    UIMgr::GetUI<Panel_Status>()->PlayEffect(
        kScreenSize / 2.0f, flight.amount, [landed] { landed->Emit(); }, flight.kind);
}

void UI_AnimCompletion::Land()
{
    // A copy, because the reward's action may call CutShort, which empties the queue.
    const Action pay = m_Flights.front().pay;
    // The next one leaves a frame later, when the clip that has just ended is done with this panel.
    m_Landing = Later(0, [this] {
        m_Flights.pop_front();
        if (!UIMgr::UIOpened<Panel_Status>())
            CutShort();
        else if (!m_Flights.empty())
            FlyNext();
        else
            Close();
    });
    // Paid last, while the landed flight is still queued: a Give from the reward's action then
    // lines up behind it instead of starting a second flight.
    pay();
}

void UI_AnimCompletion::OnUpdate()
{
    timer += World::DeltaTime();
    if (timer >= static_cast<float>(CloseTime))
        Close();
}

} // namespace Pelcro
