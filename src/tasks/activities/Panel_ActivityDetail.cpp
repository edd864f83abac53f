#include "tasks/activities/Panel_ActivityDetail.h"

#include "data/Staffing.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/ActionExtension.h"
#include "foundation/ui/UIMgr.h"
#include "staff/managers/Panel_JobsNpc_l.h"
#include "tasks/activities/ManagerActivityDisplay.h"
#include "tasks/activities/ManagerActivitySelect.h"
#include "town/DataMgr.h"

namespace Pelcro {

using namespace TutorialSteps;

namespace {

constexpr NpcType kProfessor = NpcType::Skeleton_Owl;
constexpr std::string_view kTapSlot = "1#85";
constexpr std::string_view kPickManager = "1#86";
constexpr std::string_view kSendThemOff = "1#87";
constexpr int kSlotLineOffset = -165;

} // namespace

REGISTER_COMPONENT(Panel_ActivityDetail);

void Panel_ActivityDetail::Describe(Fields& fields)
{
    UIBase::Describe(fields);
    BIND(fields, m_DisplayObj, m_SelectObj, ManagerRoot_Trans, MangerSlelectRoot_Trans, BG_Anim);
    BIND(fields, Title_Text, Detail_Text, RewardValue_Text, RewardBuff_Obj, RewardBuff_Text, Buff_Obj, BuffValue_Text);
    BIND(fields, NeedValue_Text, needGold_Text, diamond_Text, Close_Btn, Confirm_Btn, Go_Btn);
    m_RewardIcons.Describe(fields);
}

void Panel_ActivityDetail::OnInit()
{
    Listen(Close_Btn->Clicked, [this] { Close(); });
    Listen(Confirm_Btn->Clicked, [this] { Confirm(); });
    Listen(Go_Btn->Clicked, [this] {
        Close();
        UIMgr::ShowPanel<Panel_JobsNpc_l>();
    });
}

void Panel_ActivityDetail::OnShow()
{
    Go_Btn->SetActive(CountIdleManagers() == 0);
    diamond_Text->SetText(GetLongString(CurrentTown().Gold));
}

void Panel_ActivityDetail::OnHide()
{
    ShowSelectPanel(false);
    m_Guide.Clear();
}

void Panel_ActivityDetail::Init(int index)
{
    m_ActivityIndex = index;
    if (!DataMgr::HasActivity(index))
        return;
    const Activity_Property& row = Activity().Row();
    Title_Text->SetText(LanguageMgr::GetTranstion(row.name));
    Detail_Text->SetText(LanguageMgr::GetTranstion(row.describe));
    m_RewardIcons.Show(row.Type);
    useGold = Activity().GetUseGold();
    needGold_Text->SetText(GetLongString(useGold));

    MakeSlots();
    MakeToggles();
    m_CurrentManagerCount = 0;
    Watch(m_CurrentManagerCount, [this](int count) { OnStaffChanged(count); }).AddTo(Object().WhileActive());

    // The tap that opens this panel goes on to close a step, and so does the one that picks a manager.
    Watch(TutorialMgr::Instance().m_CurrentTutorialStep, [this] {
        TutornNew(btn);
        TutornNew3();
    }).AddTo(Object().WhileActive());
}

const ActivityData& Panel_ActivityDetail::Activity() const
{
    return *CurrentTown().Activitys.At(m_ActivityIndex);
}

void Panel_ActivityDetail::MakeSlots()
{
    Hub().m_ManagerTempDic.Clear();
    m_MaxCount = Activity().Row().managersCount;
    btn = nullptr;
    for (int key = 0; key < m_MaxCount; ++key) {
        Hub().m_ManagerTempDic.Add(key);
        ManagerActivityDisplay& slot = Duplicate(m_DisplayObj, ManagerRoot_Trans);
        slot.Init(key);
        if (!btn)
            btn = slot.Get<Button>();
    }
}

void Panel_ActivityDetail::MakeToggles()
{
    m_ManagerSelectDic.Clear();
    btnNew2 = nullptr;
    for (const auto& [id, manager] : Player().Managers) {
        if (!manager.IsFreeForActivity())
            continue;
        ManagerActivitySelect& toggle = Duplicate(m_SelectObj, MangerSlelectRoot_Trans);
        toggle.Init(manager.m_Id);
        m_ManagerSelectDic.Add(manager.m_Id, toggle);
        if (!btnNew2)
            btnNew2 = toggle.Get<Button>();
    }
}

void Panel_ActivityDetail::OnStaffChanged(int count)
{
    const bool full = count == m_MaxCount && Hub().IsManagerTempDicMatchCondition(m_ActivityIndex);
    NeedValue_Text->SetText(LanguageMgr::GetTranstion(kManagersNeeded, Format("{0}/{1}", count, m_MaxCount)));
    NeedValue_Text->SetActive(!full);
    Confirm_Btn->SetActive(full);
    Confirm_Btn->SetInteractable(full && Hub().UseGold(useGold, false));
    ShowReward(Hub().GetManagerTempDicTotalRank(m_ActivityIndex));
    TutornNew3();
}

void Panel_ActivityDetail::ShowReward(int stars) const
{
    RewardValue_Text->SetText(GetLongString(BoostedReward(Activity().GetReward(), stars)));
    Buff_Obj->SetActive(stars > 0);
    RewardBuff_Obj->SetActive(stars > 0);
    BuffValue_Text->SetText(StarBonusText(stars));
    RewardBuff_Text->SetText(StarBonusText(stars));
}

void Panel_ActivityDetail::ShowSelectPanel(bool isOn) const
{
    BG_Anim->SetBool("isOn", isOn);
}

void Panel_ActivityDetail::SetManagerSelectDisplay(int managerId, bool isOn) const
{
    if (const Ref<ManagerActivitySelect>* toggle = m_ManagerSelectDic.Find(managerId))
        (*toggle)->m_Selected = isOn;
}

void Panel_ActivityDetail::Confirm()
{
    if (Hub().UseGold(useGold, true))
        StartActivity();
    Close();
}

void Panel_ActivityDetail::StartActivity() const
{
    Hub().ActivityStart(m_ActivityIndex);
}

void Panel_ActivityDetail::TutornNew(Ref<Button> accept_Btn)
{
    if (TutorialMgr::IsRunning(kActivityStaff))
        m_Guide.Point({accept_Btn, kTapSlot, kProfessor, false, kSlotLineOffset, false}, [this] { TutornNew2(); });
}

void Panel_ActivityDetail::TutornNew2()
{
    m_Guide.Point({btnNew2, kPickManager, kProfessor, true}, [] { TutorialMgr::Complete(kActivityStaff); });
}

void Panel_ActivityDetail::TutornNew3()
{
    if (TutorialMgr::IsRunning(kActivityStart) && Confirm_Btn->IsUsable())
        m_Guide.Point({Confirm_Btn, kSendThemOff, kProfessor, true}, [] { TutorialMgr::Complete(kActivityStart); });
}

} // namespace Pelcro
