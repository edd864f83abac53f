/*
 * Carries one activity of the current town from offer to payout. Init ties the row to the shared
 * activity data and watches its status, so a change of status redraws the row through ShowStatus.
 * Accept only opens the staffing panel and leaves the status alone; OnUpdate turns Running into
 * Done when the time is up, and Claim turns Done into Claimed. The methods that change the status
 * therefore don't touch the widgets themselves.
 */
#include "tasks/activities/ActivityItem.h"

#include "ads/AnalyticsMgr.h"
#include "engine/core/Log.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/ActionExtension.h"
#include "foundation/MusicMgr.h"
#include "foundation/TimeHelp.h"
#include "foundation/assets/SpriteMgr.h"
#include "foundation/ui/UIMgr.h"
#include "panels/rewards/IsAwardShow.h"
#include "tasks/activities/Panel_Activity.h"
#include "tasks/activities/Panel_ActivityDetail.h"
#include "town/DataMgr.h"

namespace Pelcro {
namespace {

constexpr float kFillSeconds = 0.5f;

void Award(ExpType kind, const BigInt& amount)
{
    // The popup is up before the list goes, so that nothing that waits for the HUD slips in between.
    const Ref<IsAwardShow> popup = UIMgr::ShowPanel<IsAwardShow>();
    UIMgr::HideUI<Panel_Activity>();
    // Gold alone is passed on as a big integer. The other kinds are narrowed to int, so their
    // amounts have to fit into one.
    if (kind == ExpType::gold)
        popup->MySHow(kind, amount);
    else
        popup->MySHow(kind, amount.ToInt());
    if (kind == ExpType::diamond)
        AnalyticsMgr::OnGemsChangeAnalytics(true, amount.ToInt(), GemSource::Activity);
}

} // namespace

REGISTER_COMPONENT(ActivityItem);

void ActivityItem::Describe(Fields& fields)
{
    BIND(fields, ActivityName_Text, Need_Text, ActivityTime_Obj, ActivityTimeValue_Text);
    BIND(fields, RewardValue_Text, RewardBuff_Obj, RewardBuff_Text, RewardGetIcon_Img);
    BIND(fields, ActivityManagerList_Obj, m_ManagerObjList, m_ManagerIconList);
    BIND(fields, Accept_Btn, Reward_Btn, Cooldown_Obj, Cooldown_Img, Cooldown_Text, Finished_Obj);
    m_RewardIcons.Describe(fields);
}

void ActivityItem::Init(int index)
{
    // An unknown key leaves a new row without data, which OnUpdate allows for by testing m_Data.
    if (!DataMgr::HasActivity(index))
        return;
    m_Index = index;
    Object().SetName("Activity" + std::to_string(index));
    m_Data = CurrentTown().Activitys.At(index);
    // Comes before the watch on the status, whose handler prints the reward.
    m_Data->FixCostAndReward();

    const Activity_Property& row = m_Data->Row();
    ActivityName_Text->SetText(LanguageMgr::GetTranstion(row.name));
    Need_Text->SetText(LanguageMgr::GetTranstion(kManagersNeeded, row.managersCount));
    ActivityTimeValue_Text->SetText(TimeHelp::CoverNumberToTimer(static_cast<float>(m_Data->m_Cooldown), true));
    m_RewardIcons.Show(row.Type);

    Listen(Accept_Btn->Clicked, [this] { Accept(); });
    Listen(Reward_Btn->Clicked, [this] { Claim(); });
    Watch(m_Data->m_Status, [this] { ShowStatus(); });
}

void ActivityItem::InitView() const
{
    if (m_Data->m_Status == ActivityStatus::Claimed)
        Object().MoveToFront();
    if (m_Data->m_Status != ActivityStatus::Running)
        return;
    // A place without an entry is hidden: with managers at 0 and 1, a third and a fourth place
    // disappear. The icon list is read with at(), so it needs an icon for every place that is
    // filled.
    for (size_t place = 0; place < m_ManagerObjList.size(); ++place) {
        const Observable<int>* manager = m_Data->m_AcitvedManagers.Find(static_cast<int>(place));
        m_ManagerObjList[place]->SetActive(manager != nullptr);
        if (manager)
            m_ManagerIconList.at(place)->SetSprite(SpriteMgr::GetMinMgrSpritesId(*manager));
    }
}

void ActivityItem::ShowStatus()
{
    using enum ActivityStatus;
    const ActivityStatus status = m_Data->m_Status;
    Accept_Btn->SetActive(status == Open);
    Cooldown_Obj->SetActive(status == Running);
    ActivityManagerList_Obj->SetActive(status == Running);
    Reward_Btn->SetActive(status == Done);
    RewardGetIcon_Img->SetActive(status == Done);
    ActivityTime_Obj->SetActive(status == Open || status == Done);
    Finished_Obj->SetActive(status == Claimed);

    // A claimed activity no longer knows what it paid.
    RewardValue_Text->SetActive(status != Claimed);
    RewardValue_Text->SetText(GetLongString(BoostedReward(m_Data->GetReward(), Stars())));
    // Clears what an earlier countdown left; while the activity runs, ShowCountdown fills it
    // again.
    Cooldown_Img->SetFillAmount(0);
    ShowBuff();
    InitView();
}

void ActivityItem::ShowBuff() const
{
    const int stars = Stars();
    RewardBuff_Obj->SetActive(stars > 0 && m_Data->m_Status != ActivityStatus::Claimed);
    RewardBuff_Text->SetText(StarBonusText(stars));
}

void ActivityItem::OnUpdate()
{
    if (!m_Data || m_Data->m_Status != ActivityStatus::Running)
        return;
    const DateTime now = GameTimeStamp();
    // A start that the clock has since gone back past counts from now: the activity neither ends early nor waits for
    // the clock to catch up.
    m_Data->m_StartTime = std::min(m_Data->m_StartTime, now);
    const DateTime end = m_Data->m_StartTime.AddSeconds(m_Data->m_Cooldown);
    // A start 60 seconds ago with a cooldown of 90 leaves 30. The number also limits the redraws:
    // ShowCountdown runs when the whole second changes, not at every frame.
    const int64_t secondsLeft = DataMgr::GetDateDiffSeconds(now, end);
    if (secondsLeft <= 0)
        m_Data->m_Status = ActivityStatus::Done;
    else if (std::exchange(m_SecondsShown, secondsLeft) != secondsLeft)
        ShowCountdown(now, end);
}

void ActivityItem::ShowCountdown(DateTime now, DateTime end)
{
    Cooldown_Text->SetText(DataMgr::GetDateDiff(now, end));
    // 60 of 90 seconds fill two thirds. The cooldown can't be 0 here: the start is never later
    // than now, so OnUpdate would have found no time left and set Done instead.
    const double progress = (now - m_Data->m_StartTime).TotalSeconds() / m_Data->m_Cooldown;
    // The half-second tween softens the jump from one second to the next.
    TweenFill(Cooldown_Img, static_cast<float>(progress), kFillSeconds);
}

int ActivityItem::Stars() const
{
    return DataMgr::GetManagerAcitivityDicTotalRank(m_Index);
}

void ActivityItem::Accept() const
{
    if (m_Data->m_Status != ActivityStatus::Open)
        return;
    PlaySound(Sounds::kClick);
    UIMgr::ShowPanel<Panel_ActivityDetail>()->Init(m_Index);
}

void ActivityItem::Claim()
{
    // Guards the payout: once the status is Claimed, another tap pays nothing.
    if (m_Data->m_Status != ActivityStatus::Done)
        return;
    PlaySound(Sounds::kClick);
    // The town may no longer hold this key. The row then removes itself without paying.
    if (!DataMgr::HasActivity(m_Index))
        return Object().Destroy();

    // The reward and the stars have to be read before the lines below free the managers and unset
    // m_awardNum.
    Award(m_Data->Row().Type, BoostedReward(m_Data->GetReward(), Stars()));
    ++Player().CompanyTaskFinishedCount;
    AnalyticsMgr::OnCompanytask_TimesAnalytics();
    Hub().SetTaskDayNumId(DailyCounter::kActivityClaimed, 1);

    ClearManagerStatus();
    m_Data->m_Status = ActivityStatus::Claimed;
    m_Data->m_UseGold = 0;
    m_Data->m_awardNum = ActivityData::kRewardNotFixed;
}

void ActivityItem::ClearManagerStatus() const
{
    // Frees the managers for other work; the activity's own map of slots keeps its entries.
    for (const auto& [slot, managerId] : m_Data->m_AcitvedManagers)
        GetManagerData(managerId)->m_CurrentActivity = kNoId;
}

} // namespace Pelcro
