// What each of the HUD's buttons opens.

#include "panels/hud/Panel_Menu.h"

#include "ads/store/Panel_AdsFree.h"
#include "ads/store/Panel_IAPGift.h"
#include "ads/store/Panel_IAPStore.h"
#include "ads/videos/Panel_AdSupply.h"
#include "ads/videos/Panel_AdvVideoTips.h"
#include "ads/videos/Panel_DoubleUp.h"
#include "ads/videos/Panel_EfficientService.h"
#include "engine/ui/Button.h"
#include "foundation/MusicMgr.h"
#include "foundation/ui/UIMgr.h"
#include "panels/hud/Panel_GameCareer.h"
#include "panels/hud/Panel_Setting.h"
#include "panels/rewards/Panel_EndOfDay.h"
#include "panels/town/Panel_Map_l.h"
#include "panels/town/Panel_Ornamental.h"
#include "staff/managers/Panel_ShopNpcShow.h"
#include "tasks/daily/Panel_TaskDay_l.h"
#include "tasks/events/Panel_Investment.h"
#include "tasks/events/Panel_Turntable_l.h"
#include "tasks/quests/Panel_MainQuest.h"
#include "tasks/signin/Panel_SignIn.h"
#include "town/CDMgr.h"
#include "town/GameMgr.h"
#include "town/camera/TargetFocus.h"
#include "town/rules/BossRules.h"
#include "tutorial/TutorialMgr.h"

namespace Pelcro {
namespace {

// Gives ShowPanel the plain shape of an Action, so that a panel shown without options can be bound
// by name, as in Open<Panel_SignIn>.
template <class Panel>
void Open()
{
    UIMgr::ShowPanel<Panel>();
}

// For a button that opens no panel: its tap still gets the level check and the click sound of
// OnTap.
void OpenNothing() {}

void OpenLastReport()
{
    // Date - 1 picks the day before the town's current one: on day 5 the report is for day 4.
    UIMgr::ShowPanel<Panel_EndOfDay>({.Date = CurrentTown().Date - 1, .Analytics = true}, UIMgr::OverHud());
}

void LookForBoss()
{
    if (!APPStaticFunction::boss_Obj)
        return;
    TargetFocus& focus = TargetFocus::Instance();
    // HasTarget does not ask which target is held, so a tap while anything is in focus releases
    // it, and the next tap goes to the boss.
    if (focus.HasTarget())
        focus.ClearFocus();
    else
        focus.Focus(APPStaticFunction::boss_Obj, false);
}

} // namespace

// Below the level, the tap only tells the player what level it takes.
void Panel_Menu::OnTap(Ref<Button> button, Action action, int unlockLevel)
{
    // Captured by value, because the listener runs long after this call has returned.
    Listen(button->Clicked, [action, unlockLevel] {
        // Asked at the tap and not at the binding, so a level gained later counts without binding
        // the button again.
        if (TutorialMgr::BtnUnable(unlockLevel))
            return;
        PlaySound(Sounds::kClick);
        action();
    });
}

void Panel_Menu::BindFeatureButtons()
{
    const AppConst_Property& opens = Constants();
    OnTap(Quest_Btn, Open<Panel_MainQuest>);
    OnTap(SignIn_Btn, Open<Panel_SignIn>);
    OnTap(DailyTask_Btn, Open<Panel_TaskDay_l>, opens.dailyTaskUnlockLevel);
    // Open passes no options, so a panel that needs one set, here m_Unlock, gets a lambda of its
    // own.
    OnTap(Map_Btn, [] { UIMgr::ShowPanel<Panel_Map_l>({.m_Unlock = false}); });
    OnTap(Ornamental_Btn, Open<Panel_Ornamental>, opens.ornamentalUnlockLevel);
    OnTap(GetManager_Btn, Open<Panel_ShopNpcShow>, opens.managerUnlockLevel);
    OnTap(ManagerRest_Btn, OpenNothing, opens.managerUnlockLevel);
    OnTap(Achievement_Btn, Open<Panel_GameCareer>, opens.achievementUnlockLevel);
    OnTap(DailySettlement_Btn, OpenLastReport);
    OnTap(Setting_Btn, Open<Panel_Setting>);

    // These three listen directly, without the level check and the click sound that OnTap adds.
    Listen(GridOn_Btn->Clicked, [this] { GridBtnShow(true); });
    Listen(GridOff_Btn->Clicked, [this] { GridBtnShow(false); });
    Listen(Boss_Btn->Clicked, LookForBoss);
}

void Panel_Menu::BindOfferButtons()
{
    OnTap(Turntable_Btn, Open<Panel_Turntable_l>);
    OnTap(Investment_Btn, Open<Panel_Investment>);
    OnTap(AdvVideoTips_Btn, Open<Panel_AdvVideoTips>);
    OnTap(ESProduct_Btn, Open<Panel_AdSupply>);

    // A boost that is running cannot be had again.
    Listen(AdvTwo_Btn->Clicked, [] {
        if (CDMgr::IsRunning(TimerName::kDoubleIncome))
            return;
        PlaySound(Sounds::kClick);
        Open<Panel_DoubleUp>();
    });
    Listen(ESService_Btn->Clicked, [] {
        if (CDMgr::IsRunning(TimerName::kServiceBoost))
            return;
        PlaySound(Sounds::kClick);
        // ShowPanel returns the panel it has shown, so Init sets the kind of boost after the
        // showing, not before.
        UIMgr::ShowPanel<Panel_EfficientService>()->Init(EfficientType::Service);
    });

    // Panel_Status opens the same store from its two plus buttons, with m_TypeDiamond true for
    // diamonds and false for gold.
    Listen(IAP_Btn->Clicked, [] { UIMgr::ShowPanel<Panel_IAPStore>({.m_TypeDiamond = true}); });
    Listen(AdsFree_Btn->Clicked, Open<Panel_AdsFree>);
    Listen(IAPGift_Btn->Clicked, Open<Panel_IAPGift>);
}

} // namespace Pelcro
