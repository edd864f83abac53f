/*
 * Shows what a manager's next star brings and costs, and lets the player buy it with the town's
 * gold. StudyNpcId picks the manager and ShowManager fills in the texts and the price; a
 * successful purchase runs ShowManager again, so the following star appears at once. OnUpdate
 * repeats just the affordability check, because the gold can change while the panel is open.
 * showType remembers whether the player came from research, which decides where closing leads.
 */
#include "staff/managers/Panel_StudyNpc_l.h"

#include "ads/AnalyticsMgr.h"
#include "data/Player.h"
#include "data/Staffing.h"
#include "engine/motion/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/ActionExtension.h"
#include "foundation/LanguageMgr.h"
#include "foundation/MusicMgr.h"
#include "foundation/Sounds.h"
#include "foundation/assets/SpriteMgr.h"
#include "foundation/ui/UIMgr.h"
#include "staff/PriceOffer.h"
#include "staff/cards/NpcMangerUIData.h"
#include "staff/managers/Panel_ReplaceNpc_l.h"
#include "staff/managers/Training.h"
#include "staff/research/Panel_Science_l.h"
#include "tutorial/TutorialMgr.h"

namespace Pelcro {
namespace {

constexpr const char* kMax = "MAX";
// By research column.
constexpr std::array<TextKey, kResearchColumns> kAwardNotes{{{10, 33}, {10, 34}, {10, 35}}};

bool IsQuestToTrain()
{
    return TutorialMgr::Instance().m_QuestType == static_cast<int>(TaskType::培养店长);
}

} // namespace

REGISTER_COMPONENT(Panel_StudyNpc_l);

void Panel_StudyNpc_l::Describe(Fields& fields)
{
    UIBase::Describe(fields);
    BIND(fields, HeadTOP_img, Study_Btn, Rest_Btn, Replace_Btn, Close_Btn, Stud_Text, StudyBut_Text, Diam_Text,
         NpcStudyAtrNum_Text, Tips_Text, Diam_Obj, lowBut_Obj, NpcShow_Obj, m_StarBurst);
    BIND_OPTIONAL(fields, StudySalaryNum_Text);
    BIND_ACTION(fields, OnStudyNpcButtonDiam);
    BIND_ACTION(fields, OnIonfirmJobBut);
    BIND_ACTION(fields, OnCancelJobBut);
}

void Panel_StudyNpc_l::OnInit()
{
    // Read before any offer recolours the text, since this is the colour that ShowAffordability
    // goes back to.
    m_DefaultColor = Diam_Text->GetColor();
    Listen(Close_Btn->Clicked, [this] { OnCloseClick(); });
    Listen(Rest_Btn->Clicked, [this] { OnRestClick(); });
    Listen(Replace_Btn->Clicked, [this] { OnReplaceClick(); });
}

void Panel_StudyNpc_l::OnShow()
{
    if (IsQuestToTrain())
        TutorialMgr::Instance().HandPoint_UI(Study_Btn, true);
}

void Panel_StudyNpc_l::OnHide()
{
    if (IsQuestToTrain())
        TutorialMgr::Instance().EndQuest();
    SpriteMgr::NPCSpUnloadAsset(id);
}

void Panel_StudyNpc_l::StudyNpcId(int i, int type)
{
    id = i;
    showType = type;
    ShopId = GetManagerData(id)->m_CurrentShop;

    lowBut_Obj->SetActive(type == kNotFromResearch);
    // OnRestClick hides this button, so it has to be brought back for the next manager.
    Rest_Btn->SetActive(true);
    // Columns count from 1 and the notes from 0: type 1 takes the first note, while
    // kNotFromResearch, being -1, leaves the text empty.
    const bool isAward = type >= 1 && type <= kResearchColumns;
    Tips_Text->SetText(isAward ? LanguageMgr::GetTranstion(At(kAwardNotes, type - 1)) : "");
    ShowManager();
}

void Panel_StudyNpc_l::ShowManager()
{
    HeadTOP_img->SettingAtt(id);
    ManagerData& manager = *GetManagerData(id);
    const int stars = manager.m_IsStudyNum;
    // At kMaxStars there is no next star to price or describe. The texts say MAX instead of
    // calling functions that would read the gain lists at an index meant for a star still to come.
    const bool maxed = stars >= kMaxStars;

    StudyBut_Text->SetActive(maxed);
    Stud_Text->SetActive(!maxed);
    Diam_Obj->SetActive(!maxed);
    m_Price = maxed ? BigInt(manager.m_NpcGold.Get()) : NextStarPrice(id);
    Diam_Text->SetText(GetLongString(m_Price));
    NpcStudyAtrNum_Text->SetText(maxed ? kMax : ShowNpcAtrNum(manager, stars));
    if (StudySalaryNum_Text)
        StudySalaryNum_Text->SetText(maxed ? kMax : NextServiceCut(manager, stars));
    ShowAffordability();
}

void Panel_StudyNpc_l::OnUpdate()
{
    // Nobody has been chosen until StudyNpcId runs, and ShowAffordability needs a manager to look
    // up.
    if (id != kNoId)
        ShowAffordability();
}

void Panel_StudyNpc_l::ShowAffordability()
{
    if (CanGainStar(*GetManagerData(id)))
        return ShowPriceOffer(*Study_Btn, *Diam_Text, CurrentTown().Gold >= m_Price, m_DefaultColor);
    Study_Btn->SetInteractable(false);
    // Puts the plain colour back, which an earlier price offer may have changed.
    Diam_Text->SetColor(m_DefaultColor);
}

void Panel_StudyNpc_l::OnStudyNpcButtonDiam()
{
    PlaySound(Sounds::kClick);
    // When TrainManager refuses, nothing is reported and no burst plays.
    if (id == kNoId || !TrainManager(*GetManagerData(id)))
        return;
    ReportLater(AnalyticsMgr::OnManager_LevelAnalytics);
    m_StarBurst->Play();
    ShowManager();
}

void Panel_StudyNpc_l::OnCloseClick()
{
    PlaySound(Sounds::kClick);
    // Reads the type and resets it in one step. A visit from research leads back to the research
    // panel, any other to the shop that the manager ran on opening.
    if (std::exchange(showType, kNotFromResearch) == kNotFromResearch)
        return ReturnToOpener(*this, StaffOpener::ShopPanel, ShopId);
    UIMgr::ShowPanel<Panel_Science_l>();
    ReturnToOpener(*this, StaffOpener::None, kNoId);
}

void Panel_StudyNpc_l::OnRestClick()
{
    PlaySound(Sounds::kClick);
    GetManagerData(id)->SetRest();
    Rest_Btn->SetActive(false);
}

void Panel_StudyNpc_l::OnReplaceClick()
{
    PlaySound(Sounds::kClick);
    // The shop is looked up afresh, not taken from ShopId. This panel then closes without
    // returning to its opener, as the replacement panel is told to do that.
    UIMgr::ShowPanel<Panel_ReplaceNpc_l>()->MyEeceiveNpcIdTop(id, GetManagerData(id)->m_CurrentShop,
                                                              StaffOpener::ShopPanel);
    Close();
}

void Panel_StudyNpc_l::OnIonfirmJobBut()
{
    NpcShow_Obj->SetActive(false);
    ManagerData& manager = *GetManagerData(id);
    // One press moves the job one step, from Free to Sent or from Sent to Confirmed. The else
    // keeps a single press from doing both, and a confirmed job stays as it is.
    if (manager.IsJob == JobState::Free) {
        manager.IsJob = JobState::Sent;
        manager.SetRest();
    } else if (manager.IsJob == JobState::Sent) {
        manager.IsJob = JobState::Confirmed;
    }
}

void Panel_StudyNpc_l::OnCancelJobBut()
{
    NpcShow_Obj->SetActive(false);
}

} // namespace Pelcro
