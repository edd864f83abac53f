/*
 * Ends a running research early, by diamonds, by a video or by a perk, and all of these meet in
 * Confirm. OnInit wires the buttons and watches, while Init ties the panel to one research and
 * fixes its price. ConfirmAction then ends that research's timer through CDMgr. Since the timer
 * keeps running behind the panel, a tap first checks that there is still something to finish.
 */
#include "staff/research/Panel_SciGoOk.h"

#include "ads/AnalyticsMgr.h"
#include "ads/VideoOffer.h"
#include "data/Player.h"
#include "data/tables/OfferTables.h"
#include "engine/core/Numbers.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/MusicMgr.h"
#include "foundation/Sounds.h"
#include "foundation/assets/SpriteMgr.h"
#include "staff/PriceOffer.h"
#include "staff/research/ScienceBar.h"
#include "town/CDMgr.h"

namespace Pelcro {

REGISTER_COMPONENT(Panel_SciGoOk);

void Panel_SciGoOk::Describe(Fields& fields)
{
    UIBase::Describe(fields);
    BIND(fields, m_Offer, NewGoodsIcon_Img, AdIcon_Obj, m_Name, Value_Text, Cost_Text, Costvd_Text, diamond_Text,
         Confirm_Btn, VD_Btn, AdsFreeWatchVideo_Btn, Close_Btn, BtnRoot_Obj);
}

void Panel_SciGoOk::OnInit()
{
    m_DefaultColor = Cost_Text->GetColor();
    CloseOnTap(Close_Btn);
    Listen(Confirm_Btn->Clicked, [this] {
        PlaySound(Sounds::kClick);
        // The order matters: diamonds are taken only after the timer is known to be running, so
        // nobody pays for a research that has already ended.
        if (!CloseIfEnded() && PayDiamonds(diamondNum))
            Confirm();
    });
    // Both buttons make the same request; the perk's state decides which of them can be seen.
    for (const Ref<Button>& button : {VD_Btn, AdsFreeWatchVideo_Btn}) {
        Listen(button->Clicked, [this] {
            PlaySound(Sounds::kClick);
            OnRewardVideoClick();
        });
    }
    Watch(Player().Diamond, [this](int64_t diamonds) {
        diamond_Text->SetText(ToText(diamonds));
        ShowPrice();
    });

    m_Offer->Init({.scene = RewardSceneID::商品补货,
                   .perk = Perk::kFinishResearch,
                   .button = VD_Btn,
                   .label = Costvd_Text,
                   .icon = AdIcon_Obj});
    // While the perk does it for nothing, there is no point in offering the other two ways.
    Watch(m_Offer->State(), [this](PerkState state) {
        BtnRoot_Obj->SetActive(state != PerkState::Ready);
        AdsFreeWatchVideo_Btn->SetActive(state == PerkState::Ready);
    });
}

void Panel_SciGoOk::OnShow()
{
    ScienceBar::SetEntriesLit(false);
}

void Panel_SciGoOk::OnHide()
{
    ScienceBar::SetEntriesLit(true);
}

void Panel_SciGoOk::Init(int SciId)
{
    m_Timer = TimerName::Research(SciId);
    // The timer's name is read when the action runs, so it is the one from the latest Init.
    ConfirmAction = [this] { CDMgr::OnTimesCDZero(m_Timer); };
    // The price is the time left multiplied by a rate, rounded, and at least 1. At a rate of 0.01,
    // for example, 600 seconds cost 6 diamonds, while 30 seconds would give 0.3 and so cost 1.
    diamondNum = RoundToInt(std::max(CDMgr::GetCDNum(m_Timer) * Constants().diamondSciTime, 1.0f));

    NewGoodsIcon_Img->SetSprite(SpriteMgr::GetTechIconMaxSprite(Research::Row(SciId).iocn));
    m_Name->SetText(Research::Name(SciId));
    Value_Text->SetText(Research::Effect(SciId));
    Cost_Text->SetText(ToText(diamondNum));
    // The watch on diamonds calls this only for a change in the balance, and here it is the price
    // that has changed.
    ShowPrice();
}

void Panel_SciGoOk::ShowPrice() const
{
    ShowPriceOffer(*Confirm_Btn, *Cost_Text, Player().Diamond >= diamondNum, m_DefaultColor);
}

bool Panel_SciGoOk::CloseIfEnded()
{
    if (CDMgr::IsRunning(m_Timer))
        return false;
    Close();
    return true;
}

void Panel_SciGoOk::OnRewardVideoClick()
{
    if (!CloseIfEnded())
        m_Offer->Request([this] { Confirm(); });
}

void Panel_SciGoOk::Confirm()
{
    // There is no action until Init has run.
    if (ConfirmAction)
        ConfirmAction();
    ReportLater(AnalyticsMgr::OnOpAdsNumAnalytics, EvenType::RDads, 1);
    Close();
}

} // namespace Pelcro
