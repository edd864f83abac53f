/*
 * Shows the gift that the player's gift level points at, pays it out on a claim, and moves the
 * level on when the offer ends. OnShow copies the row into the reward members through FillIn, and
 * OnCompleted pays from those copies. An offer ends through EndOffer, called either by a claim or
 * by OnHide when the timer has run out; m_Buy keeps the two from both doing it. Closing the panel
 * with time left keeps the offer.
 */
#include "ads/store/Panel_IAPGift.h"

#include "ads/store/GiftManagerView.h"
#include "ads/store/IAPGiftReward.h"
#include "ads/store/OfferReports.h"
#include "data/tables/OfferTables.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/ActionExtension.h"
#include "foundation/LanguageMgr.h"
#include "foundation/Scaling.h"
#include "foundation/TimeHelp.h"
#include "foundation/assets/SpriteMgr.h"
#include "foundation/ui/UIMgr.h"
#include "panels/hud/Panel_Menu.h"
#include "staff/managers/Hiring.h"
#include "town/CDMgr.h"
#include "town/DataMgr.h"

namespace Pelcro {
namespace {

constexpr TextKey kEndsIn{17, 5};

// The level has to be in range, so callers check IsGiftLeft first.
TableRow<IAPGift_Property> CurrentGift()
{
    return IAPGift_Data::GetIAPGift_DataByID(Player().IAPGiftLevel);
}

// A reward of zero hides its whole line.
void ShowLine(Target line, Text& label, const BigInt& amount)
{
    line->SetActive(amount > 0);
    label.SetText(GetLongString(amount));
}

} // namespace

REGISTER_COMPONENT(Panel_IAPGift);

bool Panel_IAPGift::IsGiftLeft()
{
    const int level = Player().IAPGiftLevel;
    // The level is used as a row number: with 5 gifts, 0 to 4 are valid, and 5 means that all are
    // used up.
    return level >= 0 && level < IAPGift_Data::IAPGiftDataArray.Count();
}

void Panel_IAPGift::Describe(Fields& fields)
{
    UIBase::Describe(fields);
    BIND(fields, m_Manager, Time_Text, Buy_Btn, Close_Btn);
    BIND(fields, RewardDiamond_Obj, RewardDiamond_Text, RewardTech_Obj, RewardTech_Text, RewardGold_Obj,
         RewardGold_Text);
}

void Panel_IAPGift::OnInit()
{
    Listen(Close_Btn->Clicked, [this] { Close(); });
}

void Panel_IAPGift::OnShow()
{
    // While this is set, the HUD does not end an expired offer, and OnHide takes that over.
    Hub().IAPGiftPanelShowing = true;
    m_Buy = false;
    disposable.Clear();
    // A button or a dialog may outlast the last gift, and there is no row to show then.
    if (!IsGiftLeft()) {
        // Close leads to OnHide, which must not work with the manager of an earlier gift.
        m_ManagerId = kNoId;
        Close();
        return;
    }
    FillIn();
    ReportOfferShown(m_IAPProductId);
    // Bound to this show, so a panel without a gift has no claim to make.
    Listen(Buy_Btn->Clicked, [this] { OnCompleted(); }).AddTo(disposable);
    Watch(CDMgr::GetCDNum(TimerName::kGiftOffer), [this](float seconds) {
        Time_Text->SetText(LanguageMgr::GetTranstion(kEndsIn) + " " + TimeHelp::CoverNumberToTimer(seconds, true));
    }).AddTo(disposable);
}

void Panel_IAPGift::FillIn()
{
    const IAPGift_Property& gift = *CurrentGift();
    m_IAPProductId = IAPProductId_Data::GetIAPProductId_DataByID(gift.iapId)->productId;
    m_ManagerId = gift.managers;
    // A negative amount in the table counts as none: -1 becomes 0, which hides the line and pays
    // nothing.
    m_DiamondReward = std::max(gift.diamond, 0);
    m_TechReward = std::max(gift.tech, 0);
    m_GoldReward = BigMultiply(GetMinuteBonus(), std::max(gift.gold, 0.0f));

    m_Manager->Show(m_ManagerId);
    ShowLine(RewardDiamond_Obj, *RewardDiamond_Text, m_DiamondReward);
    ShowLine(RewardTech_Obj, *RewardTech_Text, m_TechReward);
    ShowLine(RewardGold_Obj, *RewardGold_Text, m_GoldReward);
}

void Panel_IAPGift::OnHide()
{
    disposable.Clear();
    if (const Ref<DataMgr> hub = GameMgr::GetCurrentDataMgr())
        hub->IAPGiftPanelShowing = false;
    // A claim has already ended the offer. Ending it here again would skip a gift, taking level 2
    // to 4 instead of 3.
    if (m_Buy)
        return;
    SpriteMgr::NPCSpUnloadAsset(m_ManagerId);
    // The HUD leaves an offer that runs out to this panel while it shows.
    if (!CDMgr::IsRunning(TimerName::kGiftOffer))
        EndOffer();
}

void Panel_IAPGift::OnCompleted()
{
    // Set before Close, because OnHide reads it.
    m_Buy = true;
    if (m_ManagerId >= 0)
        EnlistManager(m_ManagerId);
    Hub().GainDiamond(m_DiamondReward);
    Hub().GainGold(m_GoldReward);
    CurrentTown().ResearchPoints += m_TechReward;
    UIMgr::ShowPanel<IAPGiftReward>({m_ManagerId, m_DiamondReward, m_TechReward, m_GoldReward});
    ReportOfferTaken(m_IAPProductId);
    EndOffer();
    Close();
}

// Moves on to the next gift, and keeps the HUD from doing so as well.
void Panel_IAPGift::EndOffer()
{
    if (!IsGiftLeft())
        return;
    // Taken before the level rises, so that the cooldown comes from the gift that just ended.
    const TableRow<IAPGift_Property> gift = CurrentGift();
    CDMgr::OnTimesCDZero(TimerName::kGiftOffer);
    // A cooldown that is already running is left as it is, not lengthened.
    if (!CDMgr::IsRunning(TimerName::kGiftCooldown))
        CDMgr::AddCDLength(TimerName::kGiftCooldown, static_cast<float>(gift->timeCon));
    ++Player().IAPGiftLevel;
    if (const Ref<Panel_Menu> hud = UIMgr::GetUI<Panel_Menu>())
        hud->EndGiftOffer();
}

} // namespace Pelcro
