/*
 * Offers a sum of gold while a random event lasts, with a countdown. OnShow fixes the sum and
 * holds the event; confirming goes through m_Offer to GetReward, which pays and ends the event,
 * and the close button ends it unpaid.
 */
#include "tasks/events/Panel_Investment.h"

#include "ads/VideoOffer.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/ActionExtension.h"
#include "foundation/Scaling.h"
#include "foundation/TimeHelp.h"
#include "panels/rewards/UI_AnimCompletion.h"
#include "tasks/events/RandomEvent.h"
#include "town/DataMgr.h"

namespace Pelcro {
namespace {

constexpr TextKey kSum{29, 12};

} // namespace

REGISTER_COMPONENT(Panel_Investment);

void Panel_Investment::Describe(Fields& fields)
{
    UIBase::Describe(fields);
    BIND(fields, DetailValue_Text, Confirm_Text, Progress_Text, AdsIcon_Img, Progress_Img, Confirm_Btn, Close_Btn,
         m_Offer);
}

void Panel_Investment::OnInit()
{
    m_Offer->Init({RewardSceneID::商业投资, Perk::kInvestment, Confirm_Btn, Confirm_Text, AdsIcon_Img});
    Listen(Confirm_Btn->Clicked, [this] { m_Offer->Request([this] { GetReward(); }); });
    Listen(Close_Btn->Clicked, [this] {
        RandomEvent::End();
        Close();
    });
}

void Panel_Investment::OnShow()
{
    const auto minutes = static_cast<float>(Invest_Data::GetInvest_DataByID(0)->number);
    // Shop bonus and minutes add up before multiplying: at 100 a minute, a bonus of 2 and 10
    // minutes give 1200. The sum is fixed here, so GetReward pays what was shown even if income
    // changes.
    m_GoldGet = BigMultiply(GetMinuteBonus(), DataMgr::GetShopBonus() + minutes);
    DetailValue_Text->SetText(LanguageMgr::GetTranstion(kSum, GetLongString(m_GoldGet)));

    // Undone in OnHide, whichever way the panel closes.
    RandomEvent::Hold(true);
    Watch(CDMgr::GetCDNum(TimerName::kRandomEvent), [this](float seconds) {
        // When the time runs out, the offer closes without paying.
        if (seconds <= 0)
            return Close();
        Progress_Img->SetFillAmount(RandomEvent::ShareLeft());
        Progress_Text->SetText(TimeHelp::CoverNumberToTimer(seconds, false));
    }).AddTo(disposables);
}

void Panel_Investment::OnHide()
{
    RandomEvent::Hold(false);
    disposables.Clear();
}

void Panel_Investment::GetReward()
{
    UI_AnimCompletion::Give({m_GoldGet, ExpType::gold});
    RandomEvent::End();
    Close();
}

} // namespace Pelcro
