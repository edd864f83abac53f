/*
 * Gives out free diamonds and then locks the tile until a cooldown has run down. The kFreeItem
 * timer in CDMgr holds the whole state: ShowWait draws the button and its text from the seconds
 * left, and Claim sets the timer going again.
 */
#include "ads/store/FreeItem.h"

#include "ads/store/Panel_IAPStore.h"
#include "data/Player.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/LanguageMgr.h"
#include "foundation/TimeHelp.h"
#include "foundation/ui/UIMgr.h"
#include "panels/rewards/UI_AnimCompletion.h"
#include "town/CDMgr.h"

namespace Pelcro {
namespace {

constexpr TextKey kFree{14, 3};
constexpr TextKey kDiamonds{33, 32};

} // namespace

REGISTER_COMPONENT(FreeItem);

void FreeItem::Describe(Fields& fields)
{
    BIND(fields, ValueText, Buy_Btn, BuyPrice_Text);
}

void FreeItem::OnCreate()
{
    ValueText->SetText(Format("{0} {1}", Constants().iapFreeItemNum, LanguageMgr::GetTranstion(kDiamonds)));
    Watch(CDMgr::AddTimesCD(TimerName::kFreeItem, 0, true).m_CD, [this](float seconds) { ShowWait(seconds); });
    Listen(Buy_Btn->Clicked, [this] { Claim(); });
}

void FreeItem::ShowWait(float seconds)
{
    // With 90 seconds left the button is off and the text shows the time; at 0 it is on and shows
    // kFree.
    Buy_Btn->SetInteractable(seconds <= 0);
    BuyPrice_Text->SetText(seconds > 0 ? TimeHelp::CoverNumberToTimer(seconds, true)
                                       : LanguageMgr::GetTranstion(kFree));
}

void FreeItem::Claim()
{
    // The timer itself is asked again, so a claim does not rest on the button's state alone.
    if (CDMgr::IsRunning(TimerName::kFreeItem))
        return;
    CDMgr::AddCDLength(TimerName::kFreeItem, static_cast<float>(Constants().iapFreeItem));
    UI_AnimCompletion::Give({Constants().iapFreeItemNum, ExpType::diamond});
    UIMgr::HideUI<Panel_IAPStore>();
}

} // namespace Pelcro
