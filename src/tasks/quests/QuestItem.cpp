/*
 * Shows one quest's goal, progress and reward on a card, and pays that reward. Init stores the id
 * and redraws from the player's record, which it also updates: progress, completion and a
 * worked-out reward are written there. The reward button marks the record as claimed, starts
 * turning the card edge-on and pays; when the turn ends, the parent Panel_MainQuest replaces the
 * card. The other button hands the quest to the tutorial and hides the panel.
 */
#include "tasks/quests/QuestItem.h"

#include "data/tables/TaskTables.h"
#include "engine/core/Numbers.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/ActionExtension.h"
#include "foundation/LanguageMgr.h"
#include "foundation/MusicMgr.h"
#include "foundation/Scaling.h"
#include "foundation/ui/UIMgr.h"
#include "panels/rewards/IsAwardShow.h"
#include "panels/rewards/UI_AnimCompletion.h"
#include "tasks/quests/Panel_MainQuest.h"
#include "town/DataMgr.h"
#include "town/rules/TaskRules.h"
#include "tutorial/TutorialMgr.h"

#include <cmath>

namespace Pelcro {
namespace {

constexpr TextKey kProgress{2, 25};
constexpr float kTurnSeconds = 0.5f;
constexpr float kEdgeOn = 90;

// Gold and research are worked out when they are first asked for, and stay so however the town grows.
BigInt RewardOf(const TaskText_Property& row, TaskMain& quest)
{
    switch (row.typeAward) {
    case ExpType::gold:
        // Zero or less means not priced yet. questGoldLimit works as a floor: 200 a minute with an
        // awardNum of 5 makes 1000, but with a limit of 3000 the quest pays 3000.
        if (quest.goldReward <= 0)
            quest.goldReward =
                std::max<BigInt>(BigMultiply(Hub().GetEarnPerMinute(), row.awardNum), Constants().questGoldLimit);
        return quest.goldReward;
    case ExpType::science:
        if (quest.researchReward <= 0)
            quest.researchReward = ToInt(row.awardNum * static_cast<float>(PlayerLevelRow().researchPoint));
        return quest.researchReward;
    default: return ToInt(row.awardNum);
    }
}

// Science goes to IsAwardShow and leaves the quest panel up. The rest is paid by a flight, in
// which each kind but gold is given as diamonds.
void Pay(ExpType kind, const BigInt& amount)
{
    if (kind == ExpType::science)
        return UIMgr::ShowPanel<IsAwardShow>()->MySHow(kind, amount.ToInt());

    // The panel makes way for the flight, and comes back after it.
    UI_AnimCompletion::Give(
        {amount, kind == ExpType::gold ? kind : ExpType::diamond, [] { UIMgr::ShowPanel<Panel_MainQuest>(); }});
    UIMgr::HideUI<Panel_MainQuest>();
}

} // namespace

REGISTER_COMPONENT(QuestItem);

void QuestItem::Describe(Fields& fields)
{
    BIND(fields, IsTaskMain_Obj, Title_Text, Describe_Text, Progress_Text, GetRewardBtn, QuestBtn);
    BIND(fields, ardNum_Text, GoldIocn_Img, DiamIocn_Img, ResearchIocn_Img);
}

void QuestItem::OnCreate()
{
    DOMoveShow();
    // The handlers read id at the moment of the tap, so a later Init needs no new listeners.
    Listen(GetRewardBtn->Clicked, [this] {
        OnBtnClick();
        PlaySound(Sounds::kClick);
    });
    Listen(QuestBtn->Clicked, [this] {
        TutorialMgr::Instance().StartQuest(id);
        UIMgr::HideUI<Panel_MainQuest>();
        PlaySound(Sounds::kClick);
    });
}

void QuestItem::Init(int tid)
{
    id = tid;
    OnSettingShow(tid);
}

void QuestItem::OnSettingShow(int i)
{
    if (i == kNoId)
        return;
    const TaskText_Property& row = *TaskText_Data::GetTaskText_DataByID(i);
    TaskMain& quest = Player().taskMain.At(i);

    // The factory's levels are the present town's, so progress can fall; a finished quest stays finished.
    quest.cur = APPStaticFunction::TaskSt(i);
    if (quest.cur >= quest.need)
        quest.isComplete = true;
    // A finished quest shows its full need: with a need of 5 and a count that has fallen to 3, the
    // card still reads 5/5.
    const int done = quest.isComplete ? quest.need : quest.cur;

    Title_Text->SetText(LanguageMgr::GetTranstion(row.name, row.repeat == 0 ? "" : std::to_string(row.repeat)));
    Describe_Text->SetText(LanguageMgr::GetTranstion(row.describe, row.need[0], row.need[1]) +
                           Format("({0}/{1})", done, row.need[0]));
    Progress_Text->SetText(LanguageMgr::GetTranstion(kProgress) + Format("{0}/{1}", done, quest.need.Get()));
    GetRewardBtn->SetActive(quest.isComplete);
    QuestBtn->SetActive(!quest.isComplete);

    GoldIocn_Img->SetActive(row.typeAward == ExpType::gold);
    DiamIocn_Img->SetActive(row.typeAward == ExpType::diamond);
    ResearchIocn_Img->SetActive(row.typeAward == ExpType::science);
    ardNum_Text->SetText("+" + GetLongString(RewardOf(row, quest)));
}

void QuestItem::OnBtnClick()
{
    TaskMain* quest = Player().taskMain.Find(id);
    if (!quest || !quest->IsClaimable())
        return;

    const TaskText_Property& row = *TaskText_Data::GetTaskText_DataByID(id);
    // Set before the turn and the payment, so that the quest already counts as claimed when
    // Replace fills its place and looks for quests that follow it.
    quest->isGetAward = true;
    Turn(0, kEdgeOn).Then([this] { Object().GetInParent<Panel_MainQuest>()->Replace(id); });
    // The amount was worked out when the card was drawn, so this pays what the label promised.
    Pay(row.typeAward, RewardOf(row, *quest));
}

void QuestItem::DOMoveShow()
{
    // OnCreate calls this and Init does not, so a card that is reused appears without a turn.
    Turn(-kEdgeOn, 0);
}

// About the level axis, as the flap of a departure board does.
Tween QuestItem::Turn(float fromAngle, float toAngle)
{
    // The height follows the cosine: full at 0 degrees, half at 60 and nothing at 90, so -90 and
    // 90 both hide the face.
    const auto show = [this](float angle) { IsTaskMain_Obj->SetScale({1, std::cos(Radians(angle))}); };
    // A turn still under way would go on setting the same scale and fight the new one.
    KillTweens(IsTaskMain_Obj);
    // Applied at once, so that the face is not seen at its old height before the tween's first
    // step.
    show(fromAngle);
    return TweenNumber(IsTaskMain_Obj, fromAngle, toAngle, kTurnSeconds, show).Ease(Ease::Linear);
}

} // namespace Pelcro
