/*
 * Shows the current stage of one achievement and pays for it when it is claimed. Init finds or
 * creates the saved record, ShowStage fills in the wording and the reward, and ShowProgress
 * measures the player; a finished achievement skips the measuring and goes to the end of the list.
 * A claim moves the record on at once and slides the claim layer off, and when the slide ends
 * DOMoveSt runs Init again for the next stage. Meanwhile OnUpdate keeps fading the card towards
 * targetAlpha.
 */
#include "tasks/achievements/AchievementIocn_Obj.h"

#include "data/Player.h"
#include "data/tables/TaskTables.h"
#include "engine/core/Strings.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Fields.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/LanguageMgr.h"
#include "foundation/MusicMgr.h"
#include "foundation/ui/UIMgr.h"
#include "panels/hud/Panel_GameCareer.h"
#include "panels/rewards/UI_AnimCompletion.h"
#include "tasks/TaskList.h"
#include "town/rules/TaskRules.h"

#include <cmath>

namespace Pelcro {
namespace {

constexpr float kSlideSeconds = 0.2f;
constexpr float kAlphaSnap = 0.01f;

void ReturnToAchievements()
{
    UIMgr::ShowPanel<Panel_GameCareer>()->AchBtnOnCk();
}

} // namespace

REGISTER_COMPONENT(AchievementIocn_Obj);

void AchievementIocn_Obj::Describe(Fields& fields)
{
    BIND(fields, canvasGroup, smoothing, GoldIocn, diamIocn, Max_Img);
    BIND(fields, barB_Obj, barB_Img, BarB_Text, describeB_Text, DiamB_Text, Unfinished_Text);
    BIND(fields, bgMove_Obj, barCom_Img, BarA_Text, describeA_Text, DiamA_Text);
    BIND_ACTION(fields, OnDoMove);
}

void AchievementIocn_Obj::Init(int id)
{
    const Achievement_Property& row = *Achievement_Data::GetAchievement_DataByID(id);
    awardType = row.type;
    atlasLines = Split(row.stage, '#');
    // A card without a record makes one that starts at level 1 and holds the number of stages plus
    // one, so three stages give 4.
    achievementInfo = APPStaticFunction::GetAchievementInfoID(id);
    if (!achievementInfo)
        achievementInfo =
            Player().achievementDicLv.Add(std::make_shared<AchievementInfo>(id, 1, atlasLines.Count() + 1, false));

    ShowStage();
    const bool isFinished = achievementInfo->IsFinished();
    Max_Img->SetActive(isFinished);
    barB_Obj->SetActive(!isFinished);
    Unfinished_Text->SetActive(!isFinished);
    if (!isFinished)
        return ShowProgress();
    bgMove_Obj->SetActive(false);
    SaMin();
}

void AchievementIocn_Obj::ShowStage()
{
    for (const Ref<SceneObject>& icon : GoldIocn)
        icon->SetActive(awardType == Currency::Gold);
    // Whatever is not gold counts as diamonds, here and in the payout.
    for (const Ref<SceneObject>& icon : diamIocn)
        icon->SetActive(awardType != Currency::Gold);

    // A stage needs three fields: in "10_5_50" the 10 and the 5 fill the blanks of the wording,
    // and 50 is the reward.
    const List<std::string> stage = Split(atlasLines[achievementInfo->StageIndex()], '_');
    curDiamond = ParseInt(stage[2]);
    for (const Ref<Text>& label : {DiamA_Text, DiamB_Text})
        label->SetText(stage[2]);

    const std::string& wording = Achievement_Data::GetAchievement_DataByID(achievementInfo->id)->describe;
    for (const Ref<Text>& label : {describeA_Text, describeB_Text})
        label->SetText(LanguageMgr::GetTranstion(wording, stage[0], stage[1]));
}

void AchievementIocn_Obj::ShowProgress()
{
    std::string targetText;
    const int progress = APPStaticFunction::Achievement(achievementInfo->id, targetText);
    const int target = ParseInt(targetText);

    // Full-grown shops can count fewer than before, and a stage that was reached is still owed.
    bgMove_Obj->SetActive(achievementInfo->isComplete);
    for (const Ref<Text>& label : {BarA_Text, BarB_Text})
        label->SetText(Format("{0}/{1}", progress, target));
    // 3 of 12 fills a quarter; a target of 0 leaves the bar empty instead of dividing by zero.
    for (const Ref<Image>& bar : {barCom_Img, barB_Img})
        bar->SetFillAmount(target == 0 ? 0 : static_cast<float>(progress) / static_cast<float>(target));
}

void AchievementIocn_Obj::OnDoMove()
{
    PlaySound(Sounds::kClick);
    // A second tap during the slide ends here, because the first one has already cleared
    // isComplete.
    if (!achievementInfo->isComplete || achievementInfo->IsFinished())
        return;

    achievementInfo->isComplete = false;
    ++achievementInfo->curLv;
    targetAlpha = 0;
    TweenLocalMove(bgMove_Obj, pos, kSlideSeconds).Ease(Ease::InExpo).Then([this] { DOMoveSt(); });

    // curDiamond still holds the claimed stage's reward at this point; the Init at the end of the
    // slide replaces it with the next one.
    UI_AnimCompletion::Give(
        {curDiamond, awardType == Currency::Gold ? ExpType::gold : ExpType::diamond, ReturnToAchievements});
    UIMgr::HideUI<Panel_GameCareer>();
}

void AchievementIocn_Obj::DOMoveSt()
{
    targetAlpha = 1;
    // The slide left the layer at pos. It has to be back at its origin before Init, which may show
    // it again for the next stage.
    bgMove_Obj->SetLocalPosition({0, 0});
    Init(achievementInfo->id);
}

void AchievementIocn_Obj::SaMin()
{
    TaskList::SendToEnd(Object());
}

void AchievementIocn_Obj::OnUpdate()
{
    // Each frame covers a share of the remaining distance, which hardly ever lands on the target,
    // so the last hundredth is snapped: 0.992 on the way to 1 becomes 1.
    const float alpha = Mix(canvasGroup->Alpha(), targetAlpha, smoothing * World::DeltaTime());
    canvasGroup->SetAlpha(std::abs(alpha - targetAlpha) <= kAlphaSnap ? targetAlpha : alpha);
}

} // namespace Pelcro
