/*
 * Ties the frame of buttons to the player's state and the current town. OnInit sets up what lasts
 * as long as the panel: level locks, level-up mode, button actions and offers. OnShow drops the
 * subscriptions of the show before, makes new ones for the town that is now current, and ends with
 * the music. If the game has started, each show also runs the welcome, which may open the sign-in
 * panel before offline time is handled.
 */
#include "panels/hud/Panel_Menu.h"

#include "data/save/SaveMgr.h"
#include "engine/core/Log.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/MusicMgr.h"
#include "foundation/ui/UIMgr.h"
#include "tasks/signin/Panel_SignIn.h"
#include "town/DataMgr.h"
#include "town/TownMusic.h"
#include "town/rules/BossRules.h"
#include "town/world/Ornamental.h"

namespace Pelcro {
namespace {

constexpr std::string_view kGridOpen = "isOn";
// The first day on which there is a day to report on.
constexpr int kFirstReportDate = 2;

bool IsSignInDue()
{
    const PlayerData& player = Player();
    const int days = player.SignInDictionary.Count();
    const int signedDays = player.LoginRewardTotalCount;
    // Mid-cycle means that some days are signed but not all, and that the dictionary holds between
    // one day and a full cycle. In any other state the panel counts as due without a look at the
    // days.
    const bool isMidCycle = days > 0 && days <= SigninItemData::kDaysInCycle && signedDays != 0 &&
                            signedDays < SigninItemData::kDaysInCycle;
    if (!isMidCycle)
        return true;
    if (const int today = GameToday().Day(); player.NextRewardDate.Day() == today)
        return false;
    // Due if the next day in line is still unsigned: with 3 days signed, the entry with index 4
    // decides.
    return std::ranges::any_of(player.SignInDictionary, [signedDays](const auto& day) {
        return day.second.m_Index == signedDays + 1 && day.second.m_State != SignInState::Signed;
    });
}

void WelcomeBack()
{
    TakeUpToday();
    if (IsSignInDue())
        UIMgr::ShowPanel<Panel_SignIn>(UIMgr::OverHud());
    SaveMgr::OnHandleOffLineTime();
}

} // namespace

REGISTER_COMPONENT(Panel_Menu);

void Panel_Menu::Describe(Fields& fields)
{
    UIBase::Describe(fields);
    BIND(fields, OtherBtns_Trans, ButtonGrid_Anim, GridOn_Btn, GridOff_Btn);
    BIND(fields, Quest_Btn, SignIn_Btn, DailyTask_Btn, Achievement_Btn, DailySettlement_Btn, Map_Btn, Setting_Btn);
    BIND(fields, Ornamental_Btn, Activity_Btn, GetManager_Btn, ManagerRest_Btn, Boss_Btn, IAP_Btn);
    BIND(fields, lockQuest_Img, lockAch_Img, lockTask_Img, lockOrnamental_Img, lockManager_Img);

    BIND(fields, redDotSignin_Obj, redDotTask_Obj, redDotScience_Obj, QuestEffect_Obj, Image_Ornamental);
    BIND(fields, OrnamentalTpis_Obj, ActivityTpis_Obj, ManagerTpis_Obj, MapTpis_Obj, bossBar_Img, Boss_Img,
         ExpNum_Text);

    BIND(fields, Turntable_Btn, TurntableProgress_Img, TurntableProgress_Text);
    BIND(fields, Investment_Btn, InvestmentProgress_Img, InvestmentProgress_Text);
    BIND(fields, ESService_Btn, ESService_Anim, ESServiceFill_Img, ESServiceActived_Obj, ESServiceTime_Text);
    BIND(fields, ESProduct_Btn, ESProduct_Anim, ESProductFill_Img);
    BIND(fields, AdvVideoTips_Btn, AdvVideoTips_Text, AdvVideoEffect_Obj);
    BIND(fields, AdvTwo_Btn, AdvTwo_Anim, AdvTwo_BtnFill_Img, AdvTwo_Btn_Obj, AdvTwo_BtnTime_Text);
    BIND(fields, AdsFree_Btn, IAPGift_Btn, IAPGiftTime_Text);
}

void Panel_Menu::OnInit()
{
    Watch(Player().Level, [this] { ApplyLevelLocks(); });
    // The quest and store buttons depend on the start of the game as well as on the level, so both
    // events reapply the locks.
    Listen(Player().GameStart.Changed(), [this] { ApplyLevelLocks(); });
    Watch(GameMgr::Instance().LevelUpMode, [this](bool isOn) { SetLevelUpMode(isOn); });
    BindFeatureButtons();
    BindOfferButtons();
    WatchOffers();
    MenuTips();
}

void Panel_Menu::OnShow()
{
    // Without this, a second show would leave the old town's watchers running beside the new ones.
    disposables.Clear();
    WatchTownOffers();
    Watch(Player().MapIndex, APPStaticFunction::DismissBoss).AddTo(disposables);
    if (Player().GameStart)
        Log::Catching("处理有误", WelcomeBack);

    // On date 1 the settlement button is hidden; from date 2 on it is shown.
    Watch(CurrentTown().Date, [this](int date) { ShowSettlementBtn(date >= kFirstReportDate); }).AddTo(disposables);
    Watch(Hub().MainQuestNotice, [this](bool isOn) { ShowQuestArrow(isOn); }).AddTo(disposables);
    // The notice is already on when the level brings the button.
    Listen(Player().Level.Changed(), [this] {
        // The level can change while there is no current town manager, and then the arrow is left
        // alone.
        if (const auto hub = GameMgr::GetCurrentDataMgr())
            ShowQuestArrow(hub->MainQuestNotice);
    }).AddTo(disposables);
    Watch(Hub().m_Ornamental->m_Enough, [this](bool enough) {
        Image_Ornamental->Child(0).SetActive(enough);
    }).AddTo(disposables);
    Music();
}

void Panel_Menu::ApplyLevelLocks()
{
    const AppConst_Property& opens = Constants();
    const int level = Player().Level;
    // A lock covers its button below the unlock level: with an unlock at 5, level 4 shows the lock
    // and level 5 removes it. The last three buttons have no lock here and are hidden instead.
    lockQuest_Img->SetActive(level < opens.mainQuestUnlockLevel);
    lockAch_Img->SetActive(level < opens.achievementUnlockLevel);
    lockTask_Img->SetActive(level < opens.dailyTaskUnlockLevel);
    lockOrnamental_Img->SetActive(level < opens.ornamentalUnlockLevel);
    lockManager_Img->SetActive(level < opens.managerUnlockLevel);
    SignIn_Btn->SetActive(level >= opens.signInUnlockLevel);
    Quest_Btn->SetActive(Player().GameStart && level >= opens.mainQuestUnlockLevel);
    IAP_Btn->SetActive(Player().GameStart && level >= opens.iapStoreUnlockLevel);
}

void Panel_Menu::Music()
{
    MusicMgr::Instance().StopEffect();
    // Switching music off only pauses it; switching it on resumes the player and then plays the
    // town's music.
    Watch(Player().Setting.Music, [](bool isOn) {
        if (!isOn)
            return MusicMgr::Instance().PauseBG();
        MusicMgr::Instance().ResumBG();
        PlayTownMusic();
    }).AddTo(disposables);

    // A game start or a change of town must not bring music back for a player who has switched it
    // off.
    const auto playIfWanted = [] {
        if (Player().GameStart && Player().Setting.Music)
            PlayTownMusic();
    };
    Listen(Player().GameStart.Changed(), playIfWanted).AddTo(disposables);
    Listen(Player().MapIndex.Changed(), playIfWanted).AddTo(disposables);
}

SceneObject& Panel_Menu::GetDailyTaskBtnTransform() const
{
    return DailyTask_Btn->Object();
}

bool Panel_Menu::IsGridOn() const
{
    // The animator's flag is the one record of whether the grid is open, and GridBtnShow writes
    // it.
    return ButtonGrid_Anim->GetBool(kGridOpen);
}

void Panel_Menu::GridBtnShow(bool isOn)
{
    PlaySound(Sounds::kClick);
    // The two buttons swap places, so the one on view is the one that leads to the opposite state.
    GridOn_Btn->SetActive(!isOn);
    GridOff_Btn->SetActive(isOn);
    ButtonGrid_Anim->SetBool(kGridOpen, isOn);
}

void Panel_Menu::ShowAllBtn(bool isOn)
{
    // Only the parent of the other buttons is switched, so each button keeps its own shown or
    // hidden state.
    OtherBtns_Trans->SetActive(isOn);
}

} // namespace Pelcro
