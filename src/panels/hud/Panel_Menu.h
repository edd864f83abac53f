#pragma once

#include "engine/core/BigInt.h"
#include "foundation/ui/UIBase.h"

namespace engine {
class Animator;
class Button;
class Image;
class Text;
} // namespace engine

namespace Pelcro {

// The dots that other panels switch.
enum class RedDot { None, redDotSignin, redDotTask };

// The frame of buttons around the town: the features with their locks and dots, and the offers with their timers.
// It is made once and shown again for every town. Its watchers go on while it is hidden.
class Panel_Menu : public UIBase {
public:
    // What the tutorial points at. The rest and activity buttons lead nowhere, and are kept out of sight.
    Ref<Button> GetManagerBtn() const { return GetManager_Btn; }
    Ref<Button> GetRestManagerBtn() const { return ManagerRest_Btn; }
    Ref<Button> GetActivityBtn() const { return Activity_Btn; }
    Ref<Button> GetOrnamentalBtn() const { return Ornamental_Btn; }
    Ref<Button> GetMainQuestBtn() const { return Quest_Btn; }
    Ref<Button> GetGridOn_Btn() const { return GridOn_Btn; }
    Ref<Button> GetGridOff_Btn() const { return GridOff_Btn; }
    SceneObject& GetDailyTaskBtnTransform() const;

    // The grid is the row of buttons along the bottom, which starts open and can be folded away.
    bool IsGridOn() const;
    void GridBtnShow(bool isOn);
    // Shows or hides all but the quest button.
    void ShowAllBtn(bool isOn);
    void SetLevelUpMode(bool isOn) { ShowAllBtn(!isOn); }

    // Offers (Panel_MenuOffers.cpp). The double-gold button is on offer, running or idle.
    void ShowESServiceBtn(bool isOn);
    void ShowESProductBtn(bool isOn);
    void AdvTwoAnimhPlay();
    void AdvTwoAnimPause();
    void AdvTwoAnimh();
    void CheckIAPGift();
    // The gift panel has moved on to the next gift, so the check must not.
    void EndGiftOffer();

    // Dots and tips (Panel_MenuMarks.cpp). RedDotInfo refreshes them all, and calls the boss when he is due.
    void RedDotInfo();
    void RedDotShow(RedDot redDot, bool act);
    void TaskRedDot();
    void GetScienceOnRedDot();
    void MenuTips();
    void NpcManagerTpis();
    void OrnamentalItemTips();
    void ActivityTips();
    void ShowQuestArrow(bool isOn);
    void ShowSettlementBtn(bool isOn);
    static int ActivityNpcNum();
    static BigInt StarGold(int npcId);

    // The boss's button: `f` fills its bar, and `hp` shows or hides it.
    static void Boss_ObjTips();
    void Boss_ObjHP(float f, bool hp);
    Ref<Image> bossBar_Img;

    void Describe(Fields& fields) override;

private:
    void OnInit() override;
    void OnShow() override;
    void ApplyLevelLocks();
    void Music();

    // Panel_MenuButtons.cpp.
    void BindFeatureButtons();
    void BindOfferButtons();
    void OnTap(Ref<Button> button, Action action, int unlockLevel = 0);

    // Panel_MenuOffers.cpp.
    void WatchOffers();
    void WatchTownOffers();
    void OnRandomEventDue();
    void OnRandomEventTime(float seconds);
    void OnServiceOfferTime(float seconds);
    void OnServiceBoostTime(float seconds);
    void OnRestockOfferTime(float seconds);
    void OnVideoBoostTime(float seconds);
    void OnDoubleGoldDue();
    void OnDoubleGoldWindow(float seconds);
    void OnDoubleGoldTime(float seconds);
    void OnGiftTime(float seconds);
    bool AdvanceGiftOffer();
    void ShowAdFreeOffer();

    // The features.
    Ref<SceneObject> OtherBtns_Trans;
    Ref<Animator> ButtonGrid_Anim;
    Ref<Button> GridOn_Btn, GridOff_Btn;
    Ref<Button> Quest_Btn, SignIn_Btn, DailyTask_Btn, Achievement_Btn, DailySettlement_Btn, Map_Btn, Setting_Btn;
    Ref<Button> Ornamental_Btn, Activity_Btn, GetManager_Btn, ManagerRest_Btn, Boss_Btn, IAP_Btn;
    Ref<Image> lockQuest_Img, lockAch_Img, lockTask_Img, lockOrnamental_Img, lockManager_Img;

    // Their marks.
    Ref<SceneObject> redDotSignin_Obj, redDotTask_Obj, redDotScience_Obj, QuestEffect_Obj, Image_Ornamental;
    Ref<SceneObject> OrnamentalTpis_Obj, ActivityTpis_Obj, ManagerTpis_Obj, MapTpis_Obj;
    Ref<Image> Boss_Img;
    Ref<Text> ExpNum_Text;

    // The offers.
    Ref<Button> Turntable_Btn, Investment_Btn, ESService_Btn, ESProduct_Btn, AdvVideoTips_Btn, AdvTwo_Btn;
    Ref<Button> AdsFree_Btn, IAPGift_Btn;
    Ref<Animator> ESService_Anim, ESProduct_Anim, AdvTwo_Anim;
    Ref<Image> TurntableProgress_Img, InvestmentProgress_Img, ESServiceFill_Img, ESProductFill_Img, AdvTwo_BtnFill_Img;
    Ref<Text> TurntableProgress_Text, InvestmentProgress_Text, ESServiceTime_Text, AdvVideoTips_Text;
    Ref<Text> AdvTwo_BtnTime_Text, IAPGiftTime_Text;
    Ref<SceneObject> ESServiceActived_Obj, AdvVideoEffect_Obj, AdvTwo_Btn_Obj;

    Subscriptions disposables; // Those of the latest show.
    bool m_IAPGiftEnabled = false;
    bool isRed = true; // Until the first refresh of the dots.
};

} // namespace Pelcro
