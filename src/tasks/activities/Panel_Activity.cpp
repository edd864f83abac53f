/*
 * Lists the town's activities in batches and replaces them at midnight. Refresh drops the old
 * rows, GenerateList adds the next batch, and OnUpdate asks for another when the list is scrolled
 * to its bottom. The timer started in OnInit leads to BeginNewDay when it runs out, which winds it
 * up again and refreshes. If the panel is inactive then, no rows are made until the next show.
 */
#include "tasks/activities/Panel_Activity.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "foundation/MusicMgr.h"
#include "foundation/ui/UIMgr.h"
#include "foundation/ui/widgets/TipsShow.h"
#include "tasks/activities/ActivityItem.h"
#include "tasks/activities/Panel_ActivityDetail.h"
#include "town/CDMgr.h"
#include "town/DataMgr.h"

namespace Pelcro {

using TimerName::kActivityDay;
using TutorialSteps::kActivityAccept;

namespace {

constexpr TextKey kRefreshIn{5, 91};
constexpr TextKey kHelp[] = {{21, 1}, {21, 2}, {21, 3}, {21, 4}};
constexpr std::string_view kAcceptThisOne = "1#84";

// Never none: a timer that stayed at 0 would not be heard of again.
int SecondsToMidnight()
{
    const DateTime now = GameTimeStamp();
    // At 23:59:30 this gives 30.
    return std::max(1, static_cast<int>(DataMgr::GetDateDiffSeconds(now, now.Date().AddDays(1))));
}

} // namespace

REGISTER_COMPONENT(Panel_Activity);

void Panel_Activity::Describe(Fields& fields)
{
    UIBase::Describe(fields);
    BIND(fields, m_ActivityItem, ActivityRoot_Trans, rect, Close_Btn, Help_Btn, RefreshTime_Text, Tips_Obj, astrictNum);
}

void Panel_Activity::OnInit()
{
    CloseOnTap(Close_Btn);
    Listen(Help_Btn->Clicked, [this] { ShowHelp(); });

    m_CountDownTitle = LanguageMgr::GetTranstion(kRefreshIn);
    CDMgr::AddTimesCD(kActivityDay, SecondsToMidnight(), true);
    Watch(CDMgr::GetCDNum(kActivityDay), [this](float seconds) { OnTimeToMidnight(seconds); });
}

void Panel_Activity::OnShow()
{
    Tips_Obj->SetActive(false);
    Refresh();
}

void Panel_Activity::OnUpdate()
{
    // Position 0 is the bottom of the list, and 1 its top.
    if (m_ActivityItemList.Count() < CurrentTown().Activitys.Count() && rect->VerticalPosition() <= 0)
        GenerateList();
}

void Panel_Activity::Refresh()
{
    DataMgr::CreatActivity();
    // The guide may point at a button of a row that is about to go, so it is cleared first.
    m_Guide.Clear();
    m_ActivityItemList.Clear();
    for (const Ref<SceneObject>& row : ActivityRoot_Trans->Children())
        row->Retire();
    if (!IsActive())
        return;
    GenerateList();
    rect->ScrollToStart();
    TutornNew(FirstAcceptButton());
}

void Panel_Activity::GenerateList()
{
    int added = 0;
    // Keys that have a row are skipped, so each call continues where the last one stopped: twelve
    // activities at five a batch come as 5, 5 and 2.
    for (const int key : CurrentTown().Activitys.Keys()) {
        if (m_ActivityItemList.Contains(key))
            continue;
        m_ActivityItemList.Add(key, Duplicate(m_ActivityItem, ActivityRoot_Trans))->Init(key);
        // The test is for equality after counting, so a limit of 0 is never met and all the rows
        // are added at once.
        if (++added == astrictNum)
            break;
    }
    // Covers the older rows too, because a claimed one has to sink below those just added. Claim
    // can destroy a row, hence the test for an empty reference.
    for (const auto& [key, row] : m_ActivityItemList)
        if (row)
            row->InitView();
}

void Panel_Activity::OnTimeToMidnight(float seconds)
{
    if (seconds <= 0)
        return BeginNewDay();
    RefreshTime_Text->SetText(
        Format("<size=22><color=white>{0}</color></size>{1}", m_CountDownTitle, CDMgr::OnCdText(kActivityDay)));
}

void Panel_Activity::BeginNewDay()
{
    CDMgr::AddCDLength(kActivityDay, static_cast<float>(SecondsToMidnight()));
    // An activity that is still being staffed is gone with the day.
    UIMgr::HideUI<Panel_ActivityDetail>();
    // Has to be cleared before Refresh, which calls CreatActivity.
    CurrentTown().ActivitysCreated = false;
    Refresh();
}

void Panel_Activity::ShowHelp() const
{
    PlaySound(Sounds::kClick);
    std::string help;
    for (const TextKey line : kHelp)
        help += (help.empty() ? "" : "\n") + LanguageMgr::GetTranstion(line);
    Tips_Obj->ShowTxt(help);
}

Ref<Button> Panel_Activity::FirstAcceptButton() const
{
    // The button is active only while its activity is Open, so this finds the first one that can
    // be accepted.
    for (const auto& [key, row] : m_ActivityItemList)
        if (row->Accept_Btn->IsActive())
            return row->Accept_Btn;
    return {};
}

void Panel_Activity::TutornNew(Ref<Button> accept_Btn)
{
    if (!TutorialMgr::IsRunning(kActivityAccept))
        return;
    // Serves as both of the guide's callbacks, so either of them lowers the flag raised below and
    // completes the step.
    const auto done = [] {
        TutorialMgr::Instance().panelShopOpened = false;
        TutorialMgr::Complete(kActivityAccept);
    };
    TutorialMgr::Instance().panelShopOpened = true;
    m_Guide.Point({.target = accept_Btn, .line = kAcceptThisOne, .speaker = NpcType::Skeleton_Owl, .force = false},
                  done, done);
}

} // namespace Pelcro
