// The HUD's timed offers. Each is a few saved timers, whose watchers show its button and start the next timer.

#include "panels/hud/Panel_Menu.h"

#include "data/tables/OfferTables.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/TimeHelp.h"
#include "town/CDMgr.h"
#include "town/DataMgr.h"

namespace Pelcro {

using namespace TimerName;

namespace {

// The animators' parameters.
constexpr std::string_view kShown = "isOn";
// While kShown is set, this tells a running boost (true) from an offer still to be taken (false).
constexpr std::string_view kBuff = "Buff";

// In this row and the next two, `time` is how long the offer stands and `cooldown` is the wait
// after it.
const RandomEventCooldown_Property& EventRow()
{
    return *RandomEventCooldown_Data::GetRandomEventCooldown_DataByID(0);
}

const Service_Property& ServiceRow()
{
    return *Service_Data::GetService_DataByID(0);
}

const Produce_Property& RestockRow()
{
    return *Produce_Data::GetProduce_DataByID(0);
}

// The names differ in this row: `cooldown` is how long the offer stands, and `cooldownBtn` is the
// wait before the next one.
const GoldX2_Property& DoubleGoldRow()
{
    return *GoldX2_Data::GetGoldX2_DataByID(GoldX2_Property::kDoubleIncomeId);
}

void AddSeconds(const char* timer, int seconds)
{
    CDMgr::AddCDLength(timer, static_cast<float>(seconds));
}

std::string MinutesAndSeconds(float seconds)
{
    return TimeHelp::CoverNumberToTimer(seconds, false);
}

// A timer ticks once a second, and its ring takes that second to follow.
void RunDown(Ref<Image> ring, float seconds, int length)
{
    // The tween of the previous tick goes first, or two tweens would pull at the same ring.
    KillTweens(ring);
    // With 45 seconds left of 60 the ring moves to 0.75 over the coming second. Linear easing
    // keeps it from jerking at each tick.
    TweenFill(ring, seconds / static_cast<float>(length), 1).Ease(Ease::Linear);
}

void ResetRing(Ref<Image> ring, float fill)
{
    // A tween still running would go on to overwrite the fill set below.
    KillTweens(ring);
    ring->SetFillAmount(fill);
}

bool HasShops(int count)
{
    // The town's data may not be there yet, so it is tested before the shops are counted. Until
    // then the answer is false.
    return GameMgr::GetCurrentDataMgr() && GetShopCount() >= count;
}

// Once the offer, its window and its boost are all over, the wait for the next begins.
void AwaitNextDoubleGold()
{
    // The ends of the window and of the boost both call this. Whichever comes first returns here
    // while the other still runs, and the last one starts the wait.
    if (CDMgr::IsRunning(kDoubleIncomeButton) || CDMgr::IsRunning(kDoubleIncomeCooldown) ||
        CDMgr::IsRunning(kDoubleIncome))
        return;
    CDMgr::OnTimesCDZero(kDoubleIncomeButton);
    AddSeconds(kDoubleIncomeButton, DoubleGoldRow().cooldownBtn);
}

} // namespace

// For the whole run. The service and restock watchers hear only changes: a timer found at 0 has not just run out.
void Panel_Menu::WatchOffers()
{
    // Watch also reports the value it finds, so a cooldown already at 0 brings the event out at
    // once.
    Watch(CDMgr::GetCDNum(kRandomEventCooldown), [this](float seconds) {
        if (seconds <= 0)
            OnRandomEventDue();
    });
    Watch(CDMgr::GetCDNum(kRandomEvent), [this](float seconds) { OnRandomEventTime(seconds); });
    Listen(CDMgr::GetCDNum(kServiceOffer).Changed(), [this](float seconds) { OnServiceOfferTime(seconds); });
    Listen(CDMgr::GetCDNum(kServiceBoost).Changed(), [this](float seconds) { OnServiceBoostTime(seconds); });
    Listen(CDMgr::GetCDNum(kRestockOffer).Changed(), [this](float seconds) { OnRestockOfferTime(seconds); });
    Listen(CDMgr::GetCDNum(kVideoBoost).Changed(), [this](float seconds) { OnVideoBoostTime(seconds); });

    // The button depends on both values, so a change in either one has to redraw it.
    Watch(Player().AdsFree, [this] { ShowAdFreeOffer(); });
    Watch(Player().AdsNumTotal, [this] { ShowAdFreeOffer(); });
    Watch(CDMgr::GetCDNum(kGiftOffer), [this](float seconds) { OnGiftTime(seconds); });
    // The gift depends on the level, the table and two timers together, so it is checked once a
    // second instead of being watched.
    Repeat(0, 1, [this] { CheckIAPGift(); });
}

// For one show: each town has its own stock, and pauses the double-gold timers as it loads.
void Panel_Menu::WatchTownOffers()
{
    // With a limit of 3, the third item out of stock pauses the wait for the service offer, and
    // falling back to 2 lets it run on.
    Watch(Hub().m_OutOfStockCount, [](int count) {
        CDMgr::SetPaused(kServiceCooldown, count >= Constants().ESServiceDiableCount);
    }).AddTo(disposables);
    // The wait is held below opLv and runs from that level on, the level itself included.
    Watch(Player().Level, [](int level) {
        CDMgr::SetPaused(kDoubleIncomeButton, level < DoubleGoldRow().opLv);
    }).AddTo(disposables);

    Watch(CDMgr::GetCDNum(kDoubleIncomeButton), [this](float seconds) {
        if (seconds <= 0)
            OnDoubleGoldDue();
    }).AddTo(disposables);
    Watch(CDMgr::GetCDNum(kDoubleIncomeCooldown), [this](float seconds) {
        OnDoubleGoldWindow(seconds);
    }).AddTo(disposables);
    Watch(CDMgr::GetCDNum(kDoubleIncome), [this](float seconds) { OnDoubleGoldTime(seconds); }).AddTo(disposables);
}

// ---- The lucky wheel and the investment ----

void Panel_Menu::OnRandomEventDue()
{
    // A reference, so a kind drawn below is written straight into the player's data.
    Observable<AdsRandomEventType>& event = Player().m_CurrentEventType;
    // Draws only when no kind is set. An event already under way keeps its kind when this runs
    // again.
    if (event == AdsRandomEventType::None)
        event = Random::Range(0, 2) == 0 ? AdsRandomEventType::Turntable : AdsRandomEventType::Invest;
    Turntable_Btn->SetActive(event == AdsRandomEventType::Turntable);
    Investment_Btn->SetActive(event == AdsRandomEventType::Invest);
    // This can run again during an event, and adding the time then would lengthen it.
    if (!CDMgr::IsRunning(kRandomEvent))
        AddSeconds(kRandomEvent, EventRow().time);
}

void Panel_Menu::OnRandomEventTime(float seconds)
{
    // Both buttons get the time and the ring, although one of them is hidden, which saves asking
    // which kind is on.
    if (seconds > 0) {
        TurntableProgress_Text->SetText(MinutesAndSeconds(seconds));
        InvestmentProgress_Text->SetText(MinutesAndSeconds(seconds));
        RunDown(TurntableProgress_Img, seconds, EventRow().time);
        RunDown(InvestmentProgress_Img, seconds, EventRow().time);
        return;
    }
    Turntable_Btn->SetActive(false);
    Investment_Btn->SetActive(false);
    ResetRing(TurntableProgress_Img, 1);
    ResetRing(InvestmentProgress_Img, 1);
    // A kind still set means that an event has really ended. When the timer is merely found at 0
    // the kind is None, and no cooldown is started. Clearing it before the cooldown makes
    // OnRandomEventDue draw afresh.
    if (Player().m_CurrentEventType != AdsRandomEventType::None) {
        Player().m_CurrentEventType = AdsRandomEventType::None;
        AddSeconds(kRandomEventCooldown, EventRow().cooldown);
    }
}

// ---- Efficient service, restocking and the income boost ----

void Panel_Menu::ShowESServiceBtn(bool isOn)
{
    // The timers call this at every tick, so a state that is already set is left alone. Below the
    // shop limit the animator is not touched at all.
    if (!HasShops(Constants().serviceUnlockLimit) || ESService_Anim->GetBool(kShown) == isOn)
        return;
    ESService_Anim->SetBool(kShown, isOn);
    // A button that has just come up starts as an offer. OnServiceBoostTime has to set kBuff after
    // this call, or its value would be lost here.
    if (isOn)
        ESService_Anim->SetBool(kBuff, false);
}

void Panel_Menu::OnServiceOfferTime(float seconds)
{
    if (seconds > 0) {
        ShowESServiceBtn(true);
        return RunDown(ESServiceFill_Img, seconds, ServiceRow().time);
    }
    // If a boost is running when the offer ends, the button stays up to show the boost's time.
    if (!CDMgr::IsRunning(kServiceBoost))
        ShowESServiceBtn(false);
    AddSeconds(kServiceCooldown, ServiceRow().cooldown);
    ResetRing(ESServiceFill_Img, 0);
}

void Panel_Menu::OnServiceBoostTime(float seconds)
{
    const bool running = seconds > 0;
    ShowESServiceBtn(running);
    ESService_Anim->SetBool(kBuff, running);
    ESServiceActived_Obj->SetActive(running);
    // The wait is reached by one of two ways. Zeroing the offer's timer already leads to it
    // through OnServiceOfferTime, so adding it in that branch too would count it twice.
    if (running)
        ESServiceTime_Text->SetText(MinutesAndSeconds(seconds));
    else if (CDMgr::IsRunning(kServiceOffer))
        CDMgr::OnTimesCDZero(kServiceOffer); // Its watcher starts the wait.
    else
        AddSeconds(kServiceCooldown, ServiceRow().cooldown);
}

void Panel_Menu::ShowESProductBtn(bool isOn)
{
    if (HasShops(Constants().produceUnlockLimit))
        ESProduct_Anim->SetBool(kShown, isOn);
}

void Panel_Menu::OnRestockOfferTime(float seconds)
{
    ShowESProductBtn(seconds > 0);
    // The ticks above 0 leave here, so the cooldown below is added at the end of the offer and not
    // at each second.
    if (seconds > 0)
        return RunDown(ESProductFill_Img, seconds, RestockRow().time);
    AddSeconds(kRestockCooldown, RestockRow().cooldown);
    ResetRing(ESProductFill_Img, 0);
}

void Panel_Menu::OnVideoBoostTime(float seconds)
{
    AdvVideoEffect_Obj->SetActive(seconds >= 0);
    // The parent is switched instead of the text, so whatever else hangs under it appears and goes
    // with the label.
    AdvVideoTips_Text->Object().Parent()->SetActive(seconds > 0);
    AdvVideoTips_Text->SetText(CDMgr::OnCdText(kVideoBoost));
}

// ---- Double gold ----

void Panel_Menu::AdvTwoAnimhPlay()
{
    // Shown with kBuff off: the offer waits to be taken.
    AdvTwo_Anim->SetBool(kShown, true);
    AdvTwo_Anim->SetBool(kBuff, false);
}

void Panel_Menu::AdvTwoAnimPause()
{
    // Shown with kBuff on: the boost is running.
    AdvTwo_Anim->SetBool(kShown, true);
    AdvTwo_Anim->SetBool(kBuff, true);
}

void Panel_Menu::AdvTwoAnimh()
{
    // Hidden. kBuff stays on until AdvTwoAnimhPlay turns it off for the next offer.
    AdvTwo_Anim->SetBool(kShown, false);
    AdvTwo_Anim->SetBool(kBuff, true);
}

void Panel_Menu::OnDoubleGoldDue()
{
    // A window still running from before is kept as it is, not lengthened.
    if (!CDMgr::IsRunning(kDoubleIncomeCooldown))
        AddSeconds(kDoubleIncomeCooldown, DoubleGoldRow().cooldown);
    // Loading a town pauses this timer, so without the release the offer would stand without
    // counting down.
    CDMgr::SetPaused(kDoubleIncomeCooldown, false);
    AdvTwo_Btn->SetActive(true);
    AdvTwoAnimhPlay();
    AwaitNextDoubleGold();
}

void Panel_Menu::OnDoubleGoldWindow(float seconds)
{
    const bool boosting = CDMgr::IsRunning(kDoubleIncome);
    if (seconds > 0) {
        // During a boost the ring goes on falling, but the animator is left to OnDoubleGoldTime,
        // which shows the boost.
        if (!boosting)
            AdvTwoAnimhPlay();
        RunDown(AdvTwo_BtnFill_Img, seconds, DoubleGoldRow().cooldown);
    } else if (boosting) {
        AdvTwoAnimPause();
    } else {
        AdvTwoAnimh();
        AwaitNextDoubleGold();
    }
}

void Panel_Menu::OnDoubleGoldTime(float seconds)
{
    AdvTwo_Btn_Obj->SetActive(seconds > 0);
    if (seconds > 0) {
        AdvTwo_BtnTime_Text->SetText(MinutesAndSeconds(seconds));
        return AdvTwoAnimPause();
    }
    AdvTwoAnimh();
    // If the window is still open this call returns without effect, and the window's own end
    // starts the wait.
    AwaitNextDoubleGold();
}

// ---- The gift and the ad-free offer ----

void Panel_Menu::CheckIAPGift()
{
    // The check starts with the panel and may run before a town is loaded.
    if (!GameMgr::GetCurrentDataMgr())
        return;
    // AdvanceGiftOffer reads m_IAPGiftEnabled as the last check left it, so the new value must be
    // stored only after it returns. That old value is how it tells an offer that has just ended
    // from one not yet begun.
    m_IAPGiftEnabled = AdvanceGiftOffer();
    IAPGift_Btn->SetActive(m_IAPGiftEnabled);
}

void Panel_Menu::EndGiftOffer()
{
    // With the flag down, the next check does not take the offer for one that ran out, so it
    // neither starts the cooldown nor moves IAPGiftLevel on for it.
    m_IAPGiftEnabled = false;
    IAPGift_Btn->SetActive(false);
}

// Starts or ends an offer when it is time, and says whether one stands.
bool Panel_Menu::AdvanceGiftOffer()
{
    PlayerData& player = Player();
    // IAPGiftLevel is the id of the gift in turn, counted from 0. Once it reaches the number of
    // gifts there are none left: with 5 gifts, 4 is the last.
    if (player.IAPGiftLevel >= IAPGift_Data::IAPGiftDataArray.Count())
        return false;
    const IAPGift_Property& gift = *IAPGift_Data::GetIAPGift_DataByID(player.IAPGiftLevel);
    if (player.Level < gift.levelCon || CDMgr::IsRunning(kGiftCooldown))
        return false;
    if (CDMgr::IsRunning(kGiftOffer))
        return true;

    // The offer's timer is out but the last check still had an offer, so it has just expired. The
    // cooldown starts and the next gift comes up, unless the gift's panel is open, when the same
    // gift stays in turn.
    if (m_IAPGiftEnabled) {
        AddSeconds(kGiftCooldown, gift.timeCon);
        if (!Hub().IAPGiftPanelShowing)
            ++player.IAPGiftLevel;
        return false;
    }
    // A gift with no entry yet reads as false, and its dialog is started. One marked true comes
    // back without the dialog.
    if (!player.IapGiftTriggerDictionary.GetOrAdd(player.IAPGiftLevel, false))
        Start(Hub().OnDialogWaitForTutorialEnd());
    AddSeconds(kGiftOffer, gift.displayTime);
    return true;
}

void Panel_Menu::OnGiftTime(float seconds)
{
    const TimeSpan left = TimeSpan::FromSeconds(seconds);
    // From an hour up the label shows hours and minutes, so 3900 seconds reads 01:05. Below that
    // it shows minutes and seconds.
    IAPGiftTime_Text->SetText(left.Hours() > 0 ? Format("{0:00}:{1:00}", left.Hours(), left.Minutes())
                                               : MinutesAndSeconds(seconds));
}

void Panel_Menu::ShowAdFreeOffer()
{
    AdsFree_Btn->SetActive(!Player().AdsFree && Player().AdsNumTotal >= Constants().adsfreeActiveTiming);
}

} // namespace Pelcro
