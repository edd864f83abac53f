/*
 * Counts down the player's saved timers, by name in GameCd and by number in AllCD, and acts on
 * some of the named ones at zero. Init takes off the time spent away, and OnUpdate does nothing
 * until that is done. After that each tick takes one second off, or runs the end action of a timer
 * it finds at zero. The static methods change the same saved records, so the next tick works with
 * what they left.
 */
#include "town/CDMgr.h"

#include "ads/AnalyticsMgr.h"
#include "engine/core/Format.h"
#include "engine/core/Numbers.h"
#include "foundation/TimeHelp.h"
#include "foundation/ui/UIMgr.h"
#include "staff/research/Panel_ScienceTips.h"
#include "staff/research/ScienceBar.h"
#include "tasks/documents/DocumentRules.h"
#include "town/GameMgr.h"
#include "town/rules/PlantLine.h"

namespace Pelcro {
namespace {

// Stops at zero: 50 seconds left and 80 away gives 0. A pause is not asked about, so a paused
// timer that runs while the game is closed loses the time too.
template <class Timers>
void OffTimesCD(Timers& timers, int secondsAway)
{
    for (auto& [key, timer] : timers)
        if (timer.m_OffTimesCD)
            timer.m_CD = std::max(0.0f, timer.m_CD - static_cast<float>(secondsAway));
}

// Counts whole intervals: 150 seconds away at an interval of 60 gives 2. The floor of 1 keeps a
// zero interval from dividing by zero.
int OffTimesCDNum(int secondsAway, int interval)
{
    return secondsAway > interval ? secondsAway / std::max(interval, 1) : 0;
}

// The documents that fell due while the game was closed, where the refill timer had `left` seconds to go. It ran out
// meanwhile as often as they did, so it is left with what remains of the period under way and brings none of them
// again.
int DocumentsDueAway(float left, int secondsAway)
{
    const int period = std::max(Documents::Terms().CD, 1);
    const Found<CDItme> refill = CDMgr::GetTimesCD(TimerName::kDocumentRefill);
    if (!refill || !refill->m_OffTimesCD)
        return OffTimesCDNum(secondsAway, period);
    // With 30 seconds left, a period of 100 and 250 away, overdue is 220: three documents fell
    // due, at 30, 130 and 230, and 100 - 20 = 80 seconds remain until the next.
    const int overdue = secondsAway - ToInt(std::max(left, 0.0f));
    // The timer had not run out, and OffTimesCD has already shortened it.
    if (overdue < 0)
        return 0;
    refill->m_CD = static_cast<float>(period - overdue % period);
    return 1 + overdue / period;
}

void FinishResearch(int scienceId)
{
    ScienceData& item = Player().Sciences.At(scienceId);
    // The timer stays at zero and brings this call at every tick, so this check is what lets the
    // research finish only once.
    if (item.m_IsCom)
        return;
    item.m_IsCom = true;
    item.m_UnlockCD = false;
    ReportLater(AnalyticsMgr::OnDevelop_TimesAnalytics, Science_Data::GetScience_DataByID(scienceId)->scieType);
    SciensTotalAttInfo();
}

void FinishProductionCycle()
{
    ProduceBatch();
    // Without the reset the timer would stay at zero and produce a batch at every tick.
    CDMgr::OnCdReset(TimerName::kFactory);
}

void RefillDocument()
{
    // While the state is off the timer waits at zero, so a document comes at the first tick after
    // it turns on.
    if (!CurrentTown().taskRandomState.isState)
        return;
    CDMgr::AddCDLength(TimerName::kDocumentRefill, Documents::Terms().CD);
    Documents::Add(1);
}

// Runs at every tick that finds the timer at zero.
void RunEndAction(const CDItme& timer)
{
    // Research also needs a ScienceBar to exist. Until one does, its timer rests at zero and is
    // tried again at the next tick.
    if (timer.m_NameCD == TimerName::kFactory)
        FinishProductionCycle();
    else if (timer.m_NameCD == TimerName::kDocumentRefill)
        RefillDocument();
    else if (timer.m_NameCD == TimerName::Research(timer.m_id) && ScienceBar::ScienceBarTips)
        FinishResearch(timer.m_id);
}

// Random events begin only once the player has a few shops.
bool IsHeldBack(const CDItme& timer)
{
    // With no town loaded the cooldown is not held back.
    return timer.m_NameCD == TimerName::kRandomEventCooldown && GameMgr::GetCurrentDataMgr() &&
           GetShopCount() < Constants().randomAdsUnlockLimit;
}

void Tick()
{
    for (auto& [name, timer] : Player().GameCd) {
        if (timer.m_Pause)
            continue;
        // The test comes before the subtraction, so a timer at 1 drops to 0 on one tick and acts
        // on the next. A value that a reduction took below zero is brought back to zero here.
        if (timer.m_CD <= 0) {
            timer.m_CD = 0;
            RunEndAction(timer);
        } else if (!IsHeldBack(timer)) {
            --timer.m_CD;
        }
    }
    for (auto& [id, timer] : Player().AllCD)
        if (!timer.m_Pause)
            timer.m_CD = timer.m_CD > 0 ? timer.m_CD - 1 : 0;
}

} // namespace

void CDMgr::Init()
{
    PlayerData& player = Player();
    const int secondsAway = TimeHelp::SecondsSince(player.PlayerLostFocusTime, GameTimeStamp());
    // Read before OffTimesCD shortens the timer, because DocumentsDueAway needs the time that was
    // left when the player went away.
    const float refillLeft = GetCDNum(TimerName::kDocumentRefill);
    OffTimesCD(player.GameCd, secondsAway);
    OffTimesCD(player.AllCD, secondsAway);
    // Goes through the keys because entries are removed on the way. Tick itself leaves a spent
    // timer in place at zero.
    for (const int id : player.AllCD.Keys())
        if (const CDAll& timer = player.AllCD.At(id); timer.m_Remove && timer.m_CD <= 0)
            player.AllCD.Remove(id);

    // The factory panel pauses this timer while it is open, and the game may have been closed there.
    SetPaused(TimerName::kFactory, false);

    IsCdControl();
    if (CurrentTown().taskRandomState.isState)
        Documents::Add(DocumentsDueAway(refillLeft, secondsAway));
    m_Inited = true;
}

// Announces finished research: when FinishResearch sets m_IsCom, the watch opens the tips panel,
// provided that the research is not yet announced and a bar with isTipsShow is there.
void CDMgr::IsCdControl()
{
    for (const auto& [id, item] : Player().Sciences) {
        Watch(item.m_IsCom, [id = id](bool finished) {
            const Ref<ScienceBar> bar = ScienceBar::ScienceBarTips;
            if (finished && Player().Sciences.At(id).m_isTips.Get() < ResearchNotice::Announced && bar &&
                bar->isTipsShow)
                UIMgr::ShowPanel<Panel_ScienceTips>(UIMgr::OverHud());
        });
    }
}

void CDMgr::OnUpdate()
{
    if (!m_Inited)
        return;
    timer += World::DeltaTime();
    if (timer < 1)
        return;
    // The excess is dropped and a frame gives one tick at most, so a frame of 3 seconds still
    // takes off one.
    timer = 0;
    Tick();
}

CDItme& CDMgr::AddTimesCD(const std::string& cdName, int cdNum, bool isOffcd)
{
    return AddTimesCD(cdName, cdNum, 0, isOffcd);
}

CDItme& CDMgr::AddTimesCD(const std::string& cdName, int cdNum, int Id, bool isOffcd)
{
    return Player().GameCd.GetOrAdd(cdName, cdName, cdNum, Id, isOffcd);
}

Found<CDItme> CDMgr::GetTimesCD(const std::string& cdName)
{
    return Player().GameCd.Find(cdName);
}

const Observable<float>& CDMgr::GetCDNum(const std::string& cdName)
{
    // Static, so that the returned reference outlives the call. Whoever watches it is watching
    // this shared value, and not a timer created later under the name.
    static const Observable<float> absent{kNoTimer};
    const Found<CDItme> found = GetTimesCD(cdName);
    return found ? found->m_CD : absent;
}

std::string CDMgr::OnCdText(const std::string& cdName)
{
    const TimeSpan left = TimeSpan::FromSeconds(std::max(0.0f, GetCDNum(cdName).Get()));
    return Format("{0:00}:{1:00}:{2:00}", left.Hours(), left.Minutes(), left.Seconds());
}

Found<CDItme> CDMgr::AddCDLength(const std::string& cdName, float addCd)
{
    const Found<CDItme> found = GetTimesCD(cdName);
    if (found)
        found->m_CD += addCd;
    // The sum is not held at zero: 5 seconds less 8 stays at -3 until a tick corrects it.
    return found;
}

void CDMgr::OnCDReduce(const std::string& cdName, float cd)
{
    AddCDLength(cdName, -cd);
}

void CDMgr::OnCDReduce(const std::string& cdName, TimeSpan cd)
{
    OnCDReduce(cdName, static_cast<float>(ToInt(cd.TotalSeconds())));
}

void CDMgr::OnCDReduce(const std::string& cdName, DateTime since)
{
    OnCDReduce(cdName, static_cast<float>(TimeHelp::SecondsSince(since, GameTimeStamp())));
}

void CDMgr::OnTimesCDZero(const std::string& cdName)
{
    if (const Found<CDItme> found = GetTimesCD(cdName))
        found->m_CD = 0;
}

void CDMgr::OnCdReset(const std::string& cdName)
{
    if (const Found<CDItme> found = GetTimesCD(cdName))
        found->m_CD = found->ResetCd;
}

void CDMgr::SetPaused(const std::string& cdName, bool paused)
{
    if (const Found<CDItme> found = GetTimesCD(cdName))
        found->m_Pause = paused;
}

CDAll& CDMgr::Add_AllCD(int id, float Cd, bool OffTimesCD, bool Remove)
{
    return Player().AllCD.GetOrAdd(id, id, Cd, OffTimesCD, Remove);
}

CDAll& CDMgr::Add_AllCDLength(int id, int addCd)
{
    // A missing timer starts at zero, runs while the game is closed and is removed by Init once
    // spent. One that exists keeps its own flags.
    CDAll& found = Add_AllCD(id, 0, true, true);
    found.m_CD += static_cast<float>(addCd);
    return found;
}

float CDMgr::Get_AllCD(int id)
{
    const CDAll* found = Player().AllCD.Find(id);
    // A missing timer reads 0, the same as a spent one, unlike the -1 of GetCDNum.
    return found ? found->m_CD.Get() : 0;
}

void CDMgr::On_CDReduce(int id, float cd)
{
    if (CDAll* found = Player().AllCD.Find(id))
        found->m_CD -= cd;
}

} // namespace Pelcro
