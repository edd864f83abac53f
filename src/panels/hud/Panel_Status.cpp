/*
 * Keeps the level, gold and diamond counters in step with the saved data, and plays the gains that
 * fly to them. OnInit binds what lasts as long as the panel, while OnShow drops the watchers of
 * the previous show and sets up new ones. A change in experience may raise the level, and the new
 * level in turn redraws the bar. Gold is compared at every frame, and the same check times how
 * long the town has been in debt.
 */
#include "panels/hud/Panel_Status.h"

#include "ads/AnalyticsMgr.h"
#include "ads/store/Panel_IAPStore.h"
#include "data/tables/SpareTables.h"
#include "engine/core/Numbers.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/ActionExtension.h"
#include "foundation/LanguageMgr.h"
#include "foundation/MusicMgr.h"
#include "foundation/effects/EffectMgr.h"
#include "foundation/effects/UIFocusEffect.h"
#include "foundation/ui/UIMgr.h"
#include "panels/rewards/Effect_Iocn.h"
#include "panels/rewards/IsAwardShow.h"
#include "panels/rewards/PendingRewards.h"
#include "panels/rewards/UI_AnimCompletion.h"
#include "town/DataMgr.h"
#include "town/rules/BossRules.h"
#include "town/rules/LevelRules.h"
#include "town/rules/NumberRules.h"

namespace Pelcro {
namespace {

constexpr TextKey kSatisfaction{12, 6};

// The favourable rates above which the visitors look calm, and happy.
constexpr float kCalmAbove = 30;
constexpr float kHappyAbove = 70;

constexpr float kBarSeconds = 0.5f;
constexpr float kPulseSeconds = 0.2f;
constexpr float kDiamondSoundDelay = 0.4f;
constexpr float kExperienceHoldSeconds = 0.4f;
constexpr float kStatueFlightDelay = 0.5f;

} // namespace

REGISTER_COMPONENT(Panel_Status);

void Panel_Status::Describe(Fields& fields)
{
    UIBase::Describe(fields);
    BIND(fields, Gold_Text, Diamond_Text, Level_Text, LevelDetail_Text, Level_Img, DiamondIcon_Img, NoGold_Img);
    BIND(fields, Level_Btn, AddGold_Btn, AddDiamond_Btn, AddGold_Obj, AddDiamond_Obj);
    BIND(fields, m_GoldAnimator, m_DiamondAnimator, m_ResearchAnimator, m_GoldText, m_DiamondText, m_ResearchText);
    BIND(fields, m_Effect, bk_BG, LevelEffectEndPos_Trans, ParticlesRoot_Trans, DiamondEnd_Trans, m_DiamondScale);
    BIND(fields, Tips_Obj, rate_Text, expression_Img, calmness, happy, anger);
}

void Panel_Status::OnInit()
{
    Watch(Player().Diamond, [this](int64_t count) { Diamond_Text->SetText(std::to_string(count)); });
    Listen(Level_Btn->Clicked, [this] {
        PlaySound(Sounds::kClick);
        Tips();
    });
    Listen(AddGold_Btn->Clicked, [] {
        // A town in debt does not get the gold store from this button, while one with exactly 0
        // gold does.
        if (CurrentTown().Gold >= 0 && APPStaticFunction::IAPDiamondEntrance())
            UIMgr::ShowPanel<Panel_IAPStore>({.m_TypeDiamond = false});
    });
    Listen(AddDiamond_Btn->Clicked, [] {
        if (APPStaticFunction::IAPDiamondEntrance())
            UIMgr::ShowPanel<Panel_IAPStore>({.m_TypeDiamond = true});
    });
}

void Panel_Status::OnShow()
{
    // PlayGain switches these on, so a show begins by putting away what an earlier gain may have
    // left up.
    for (const Ref<Animator>& gain : {m_GoldAnimator, m_DiamondAnimator, m_ResearchAnimator})
        gain->SetActive(false);
    bk_BG->SetActive(false);
    Tips_Obj->SetActive(false);
    UI_AnimCompletion::CutShort();

    // Without this, each show would add one more set, and two copies of WatchGold would time a
    // debt at double speed.
    disposables.Clear();
    EveryFrame([this] { WatchGold(); }).AddTo(disposables);
    // Set before the experience is watched, so the bar grows from empty to its value at each show.
    Level_Img->SetFillAmount(0);
    Watch(Player().Smile, [this] { OnExperience(); }).AddTo(disposables);
    Watch(Player().Level, [this](int level) { OnLevel(level); }).AddTo(disposables);
    EveryFrame([this] { CountTipsCooldown(); }).AddTo(disposables);
}

// ---- Gold ----

void Panel_Status::WatchGold()
{
    const BigInt& gold = CurrentTown().Gold;
    // m_ShownGold is empty at first, so the first frame writes the text whatever the amount is, 0
    // included. After that it is formatted only when the amount changes.
    if (m_ShownGold != gold) {
        m_ShownGold = gold;
        Gold_Text->SetText(GetLongString(gold));
    }
    const bool inDebt = gold.Sign() < 0;
    NoGold_Img->SetActive(inDebt);
    if (inDebt)
        return WarnOfDebt();
    // Leaving debt resets both the flag and the timer, so the next spell is timed from 0 and can
    // be counted again.
    Player().NegativeyieldTigger = false;
    m_TipsTimer = 0;
}

// A spell of debt that lasts is counted, once.
void Panel_Status::WarnOfDebt()
{
    MapData& town = CurrentTown();
    if (town.TipsCooldown > 0)
        return;
    // Time in debt does not build up during the cooldown, because the return above comes first.
    m_TipsTimer += World::DeltaTime();
    if (m_TipsTimer < static_cast<float>(Constants().tipsTriggerTime))
        return;
    town.TipsCooldown = static_cast<float>(Constants().tipsCooldown);
    // With a trigger time of 10 and a cooldown of 60, a debt is counted after 10 seconds. If it
    // lasts past the cooldown, the timer is still at 10 or more and the cooldown starts again, but
    // the flag keeps the same spell from being counted twice.
    if (Player().NegativeyieldTigger)
        return;
    ++Player().NegativeyieldTimes;
    Player().NegativeyieldTigger = true;
    ReportLater(AnalyticsMgr::OnNegativeyield_TimesAnalytics);
}

void Panel_Status::CountTipsCooldown()
{
    Observable<float>& cooldown = CurrentTown().TipsCooldown;
    if (cooldown <= 0)
        return;
    // Frame times gather here until they make a second, so the observable cooldown changes once a
    // second and not at every frame.
    m_Timer += World::DeltaTime();
    if (m_Timer >= 1) {
        cooldown -= 1;
        m_Timer = 0;
    }
}

// ---- The level ----

bool Panel_Status::CheckExp()
{
    return Player().Smile >= static_cast<float>(Hub().GetUpgradeExp());
}

// A level-up takes its price from the experience, and so comes back here for as long as there is enough.
void Panel_Status::OnExperience()
{
    // At the town's top level the experience is left to gather, and no level is bought with it.
    if (GameMgr::GetCurrentDataMgr() && !IsAtTownsTopLevel() && CheckExp())
        Hub().PlayerLevelUp();
    ShowExperience();
}

void Panel_Status::ShowExperience()
{
    // The bar may be set directly below, and a tween still running would move it away again.
    KillTweens(Level_Img);
    LevelDetail_Text->SetActive(!IsAtTownsTopLevel());
    if (IsAtTownsTopLevel())
        return Level_Img->SetFillAmount(1);
    // With 150 experience at a level that needs 200, the text reads 150/200 and the bar moves to
    // 0.75.
    const int needed = PlayerLevelRow().exp;
    LevelDetail_Text->SetText(Format("{0}/{1}", ToInt(Player().Smile), needed));
    TweenFill(Level_Img, Player().Smile / static_cast<float>(needed), kBarSeconds);
}

void Panel_Status::OnLevel(int level)
{
    Player().Prosperity = ProsperityAt(level);
    Level_Text->SetText(IsAtTownsTopLevel() ? "MAX" : Format("LV.{0}", level));
    // The amount needed depends on the level, so the bar and its text are out of date even if the
    // experience has not changed.
    ShowExperience();

    const bool sellsGold = level >= Constants().iapGoldLockLevel;
    AddGold_Obj->SetActive(sellsGold);
    AddGold_Btn->SetEnabled(sellsGold);
    AddDiamond_Obj->SetActive(APPStaticFunction::IAPDiamondEntrance());
}

void Panel_Status::Tips()
{
    Tips_Obj->SetActive(!Tips_Obj->IsActive());
    const float rate = APPStaticFunction::GetBossLike();
    // The text turns from red to green at the same rate at which the face turns from anger to
    // calmness.
    rate_Text->SetText(Format(rate > kCalmAbove ? "{0}<color=#1CB61C>{1}%</color>" : "{0}<color=#fe4a4a>{1}%</color>",
                              LanguageMgr::GetTranstion(kSatisfaction), ToInt(rate)));
    // Both limits are exclusive: 70 still shows calmness and 30 still shows anger.
    expression_Img->SetSprite(rate > kHappyAbove ? happy : rate > kCalmAbove ? calmness : anger);
}

// ---- Gains ----

void Panel_Status::PlayEffect(Vec2 start, const BigInt& amount, Action action, ExpType type)
{
    PlaySound(Sounds::kManagerAssigned);
    switch (type) {
    case ExpType::gold:
        m_GoldText->SetText("x" + GetLongString(amount));
        return PlayGain(*m_GoldAnimator, "AddGold", std::move(action));
    case ExpType::diamond:
        m_DiamondText->SetText("x" + amount.ToString());
        Later(kDiamondSoundDelay, [] { PlaySound(Sounds::kDiamonds); });
        return PlayGain(*m_DiamondAnimator, "AddDiamond", std::move(action));
    case ExpType::science:
        m_ResearchText->SetText("x" + amount.ToString());
        return PlayGain(*m_ResearchAnimator, "AddResearch", std::move(action));
    case ExpType::exp:
        m_Effect->Play(start, LevelEffectEndPos_Trans->WorldPosition(), amount.ToInt(), std::move(action));
        // Touches come back after a fixed time, without waiting for the flight to end.
        Later(kExperienceHoldSeconds, [] { UI_AnimCompletion::LetTouchesThrough(); });
        return;
    }
}

void Panel_Status::PlayGain(Animator& clip, std::string_view state, Action action)
{
    clip.SetActive(true);
    clip.Play(state);
    // The action is handed to the clip's Effect_Iocn and is not run here.
    clip.Get<Effect_Iocn>()->action = std::move(action);
    bk_BG->SetActive(true);
}

void Panel_Status::DiamondScale()
{
    TweenScale(DiamondIcon_Img, m_DiamondScale, kPulseSeconds).Next(TweenScale(DiamondIcon_Img, 1, kPulseSeconds));
}

void Panel_Status::DiamondsUp(int type)
{
    if (type != 0) {
        // A missing row gives a reward of 0, and the flight is still shown.
        const auto balloon = FireBalloon_Data::GetFireBalloon_DataByIndex(0);
        return FlyDiamondIn(balloon ? balloon->reward : 0);
    }
    const int stored = CurrentTown().statueDiamondAdd;
    // Emptied as soon as it is read, so a second call cannot hand out the same diamonds.
    CurrentTown().statueDiamondAdd = 0;
    UIMgr::ShowPanel<IsAwardShow>()->MySHow(ExpType::diamond, stored);
    // The stored amount goes through IsAwardShow, so this flight carries 0 and is only for show.
    Later(kStatueFlightDelay, [this] { FlyDiamondIn(0); });
}

void Panel_Status::FlyDiamondIn(int reward)
{
    // The reward is put down as owed before the flight starts. The icon then grows, `pay` runs at
    // its full size, and it shrinks back to 1.
    const Action pay = PendingRewards::Owe([reward] { Hub().GainDiamond(reward); });
    EffectMgr::Instance().DiamondGain(ParticlesRoot_Trans, DiamondEnd_Trans, Guarded([this, pay] {
                                          TweenScale(DiamondIcon_Img, m_DiamondScale, kPulseSeconds)
                                              .Then(pay)
                                              .Next(TweenScale(DiamondIcon_Img, 1, kPulseSeconds));
                                      }));
}

} // namespace Pelcro
