/*
 * Shows a boss customer's words and turns the tap on them into an arrival or a departure. OnShow
 * works out the purse and the line; the tap runs Confirm, which either creates the boss or removes
 * him, with a reward first if he was satisfied. OnHide then lets go of the notices and runs the
 * caller's action. The shared bossId says who speaks, and the town's record under Boss::kKey says
 * whether a boss is present.
 */
#include "tasks/events/Panel_BossDialog.h"

#include "engine/core/Numbers.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/ActionExtension.h"
#include "foundation/LanguageMgr.h"
#include "foundation/MusicMgr.h"
#include "foundation/assets/SpriteMgr.h"
#include "panels/rewards/UI_AnimCompletion.h"
#include "shops/customers/AIMgr.h"
#include "town/CDMgr.h"
#include "town/DataMgr.h"
#include "town/rules/BossRules.h"
#include "town/rules/ManagerRules.h"

namespace Pelcro {

using APPStaticFunction::bossId;

namespace {

constexpr int kLadyBoss = 2;
// In place of a share that comes to less than one point.
constexpr int kTokenReward = 50;

const Boss_Property& RowOf(int kind)
{
    return *Boss_Data::GetBoss_DataByIndex(kind);
}

int ExperienceFrom(int kind)
{
    const float share = RowOf(kind).exp * static_cast<float>(PlayerLevelRow().exp);
    // A share of 0.05 at 200 experience gives 10; 0.002 gives 0.4, below one point, and so 50.
    return share < 1 ? kTokenReward : ToInt(share);
}

int FarewellReward()
{
    // Reads the town's record, so it must be called before Removed deletes it.
    return ExperienceFrom(CurrentTown().Boss.At(Boss::kKey).id);
}

// The last kind of the unbroken run that comes to town at this level.
int RichestCustomerKind(int level)
{
    const List<float>* weights = GameMgr::Instance().GetCustomerRandomDataList(level);
    if (!weights)
        return 0;
    // Kinds after the first zero weight do not count: weights 5, 3, 0, 2 give kind 1. An empty
    // list or a zero in front would give -1, which max lifts to 0.
    const auto gap = std::ranges::find_if(*weights, [](float weight) { return weight <= 0; });
    return std::max(0, static_cast<int>(gap - weights->begin()) - 1);
}

Decimal PurseOf(int kind)
{
    const int level = CheckLevelByMap();
    const auto basePurse = static_cast<float>(Level_Data::GetLevel_DataByID(level)->personBlood);
    const float wealth = CustomerRank_Data::GetCustomerRank_DataByIndex(RichestCustomerKind(level))->coefficient;
    return Decimal(RowOf(kind).coefficient * basePurse * wealth);
}

void ReleaseNotices()
{
    // This can run late, when the reward lands, and by then there may be no hub.
    if (const Ref<DataMgr> hub = GameMgr::GetCurrentDataMgr())
        hub->UIFocusEffectShowing = false;
}

} // namespace

REGISTER_COMPONENT(Panel_BossDialog);

void Panel_BossDialog::Describe(Fields& fields)
{
    UIBase::Describe(fields);
    BIND(fields, NPC_Img, Name_Text, Dialog_Text, Dialog_Btn);
}

void Panel_BossDialog::OnInit()
{
    Listen(Dialog_Btn->Clicked, [this] {
        // Asked again at the tap, as the boss may have left since the dialog opened.
        if (HasSpeaker())
            Confirm();
        Close();
        PlaySound(Sounds::kClick);
    });
}

void Panel_BossDialog::OnShow()
{
    PlaySound(bossId == kLadyBoss ? Sounds::kBossGirl : Sounds::kBossBoy);
    if (!HasSpeaker()) {
        // ConfirmAction is not set yet, so the caller's action does not run on this way out.
        After(0, [this] { Close(); });
        return;
    }

    Hub().UIFocusEffectShowing = m_HoldsNotices = true;
    // Kept in hp, so that the purse named in the line and the one BossInstance hands over are the
    // same.
    if (mPanelData.type == BossDialogType::Arrival)
        hp = PurseOf(bossId);
    ConfirmAction = mPanelData.m_Action;
    Dialog_Text->SetText(Line());
    Name_Text->SetText(LanguageMgr::GetTranstion(RowOf(bossId).name));
    NPC_Img->SetSprite(SpriteMgr::GetBossdialogueSpriteId(bossId));
}

void Panel_BossDialog::OnHide()
{
    APPStaticFunction::isBoss = false;
    // Confirm clears the flag when a reward is to release the notices instead.
    if (std::exchange(m_HoldsNotices, false))
        ReleaseNotices();
    if (const Action action = std::exchange(ConfirmAction, nullptr))
        action();
}

// A dialog that had to wait for its turn may find that its boss has gone, or was left behind in another town.
bool Panel_BossDialog::HasSpeaker() const
{
    // An arriving boss has no record yet, so only the farewells need one.
    return WasGivenData() && bossId != kNoId &&
           (mPanelData.type == BossDialogType::Arrival || CurrentTown().Boss.Contains(Boss::kKey));
}

std::string Panel_BossDialog::Line() const
{
    const Boss_Property& row = RowOf(bossId);
    switch (mPanelData.type) {
    case BossDialogType::Satisfied: return LanguageMgr::GetTranstion(row.dialogOk, FarewellReward());
    case BossDialogType::Unsatisfied: return LanguageMgr::GetTranstion(row.dialogNo);
    default: return LanguageMgr::GetTranstion(row.bossstart, ExperienceFrom(bossId), GetLongString(hp));
    }
}

void Panel_BossDialog::Confirm()
{
    if (mPanelData.type == BossDialogType::Arrival)
        return BossInstance();
    if (mPanelData.type == BossDialogType::Satisfied) {
        // The notices go on waiting until the reward has landed.
        m_HoldsNotices = false;
        UI_AnimCompletion::Give({FarewellReward(), ExpType::exp, ReleaseNotices});
    }
    Removed();
}

void Panel_BossDialog::BossInstance() const
{
    // The town keeps one boss at a time; with a record present, the arrival changes nothing.
    if (CurrentTown().Boss.Contains(Boss::kKey))
        return;
    const Vec2 start = GameMgr::GetCurrentAIMgr()->GetRandomStartPos();
    CurrentTown().Boss.Add(Boss::kKey, bossId, hp, kNoId, true, start.x, start.y);
    APPStaticFunction::CreateBoss(bossId, hp, start);
}

void Panel_BossDialog::Removed()
{
    // With the record gone, a farewell still waiting its turn finds no speaker.
    CurrentTown().Boss.Remove(Boss::kKey);
    CDMgr::AddCDLength(TimerName::kBoss, static_cast<float>(Constants().bossTimeCD));
    APPStaticFunction::NpcBossCD();
    APPStaticFunction::DismissBoss();
}

} // namespace Pelcro
