/*
 * Draws one ornament row and sells the next piece of its kind. Init takes the kind and the town's
 * count, then watches the research bonus that feeds the description. SetLevelUpBtn shows either
 * the finished state or the price, and OnUpdate calls it again when a gold price becomes
 * affordable or stops being so. Buy pays in the row's currency, adds the ornament through the hub
 * and closes the panel.
 */
#include "panels/town/OrnamentalItem.h"

#include "ads/AnalyticsMgr.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/ActionExtension.h"
#include "foundation/LanguageMgr.h"
#include "foundation/MusicMgr.h"
#include "foundation/ui/UIMgr.h"
#include "panels/town/Panel_Ornamental.h"
#include "staff/PriceOffer.h"
#include "town/DataMgr.h"
#include "town/rules/NumberRules.h"
#include "town/world/Ornamental.h"

namespace Pelcro {
namespace {

constexpr std::string_view kAffordablePrice = "<color=#C06124>{0}</color>";
constexpr std::string_view kPriceToTopUpFor = "<color=red>{0}</color>";
constexpr std::string_view kPriceOutOfReach = "<color=#5C757D>{0}</color>";

bool PayAndReportDiamonds(int price)
{
    if (!PayDiamonds(price))
        return false;
    // Reported after the payment has gone through, so a refused one leaves no record.
    ReportLater(AnalyticsMgr::OnGemsChangeAnalytics, false, price, GemSource::Ornament);
    return true;
}

bool PayResearch(int price)
{
    // Points equal to the price are enough, and the check keeps the balance from going below zero.
    if (CurrentTown().ResearchPoints < price)
        return false;
    CurrentTown().ResearchPoints -= price;
    return true;
}

// Returns whether the sale may go ahead. Diamond and research prices are narrowed to int, so the
// table must keep them within that range. An unlisted currency refuses the sale.
bool Pay(Currency currency, const BigInt& price)
{
    switch (currency) {
    case Currency::Gold: return Hub().UseGold(price, true);
    case Currency::Diamond: return PayAndReportDiamonds(price.ToInt());
    case Currency::Research: return PayResearch(price.ToInt());
    default: return false;
    }
}

} // namespace

REGISTER_COMPONENT(OrnamentalItem);

void OrnamentalItem::Describe(Fields& fields)
{
    BIND(fields, Text_Name, Text_Detail, Text_Count, Text_Cost, GoldIcon_Obj, DiamondIcon_Obj, Tech_Obj);
    BIND(fields, Obj_Upgrade, Obj_Max, Btn_Add);
}

void OrnamentalItem::OnCreate()
{
    Listen(Btn_Add->Clicked, [this] { Buy(); });
}

const Ornamentals& OrnamentalItem::Row() const
{
    return APPStaticFunction::Ornamental(GetCurrentMapId(), m_OrnamentalType);
}

void OrnamentalItem::Init(OrnamentalType type, const Observable<int>& i)
{
    // Has to be set before the first Row() call, which looks the row up by this kind and the
    // current town.
    m_OrnamentalType = type;
    // This is a copy, so the row doesn't follow later changes of the count until the next Init.
    m_CurrentLevel = i;
    m_MaxLevel = Row().max;
    Text_Name->SetText(LanguageMgr::GetTranstion(Row().name));

    disposable.Clear();
    Watch(GetScienceTotalById(ResearchKind::OrnamentBonus), [this](float research) {
        // Research is a percentage on top of the base value: a value of 0.2 with research at 50
        // gives 0.3, passed to the text as 30.
        const float bonus = Row().value + Row().value * research * 0.01f;
        Text_Detail->SetText(LanguageMgr::GetTranstion(Row().describe, bonus * 100));
    }).AddTo(disposable);
    SetLevelUpBtn();
}

// Gold keeps coming in while the panel is open.
void OrnamentalItem::OnUpdate()
{
    // Redraws when affordability flips, not on each frame. Rows priced in diamonds or research are
    // not polled.
    if (Row().costType == Currency::Gold &&
        Ornamental::OrnamentalCost(m_CurrentLevel, m_OrnamentalType) != m_IsAffordable)
        SetLevelUpBtn();
}

void OrnamentalItem::SetLevelUpBtn()
{
    const bool complete = m_CurrentLevel >= m_MaxLevel;
    m_IsAffordable = Ornamental::OrnamentalCost(m_CurrentLevel, m_OrnamentalType);
    Text_Count->SetText(Format("{0}/{1}", m_CurrentLevel, m_MaxLevel));
    Obj_Max->SetActive(complete);
    Obj_Upgrade->SetActive(!complete);
    // Prices are indexed by the number owned. With a maximum of 5, indexes 0 to 4 are used, and at
    // 5 ShowPrice is skipped so that it doesn't read past them.
    if (complete)
        Btn_Add->SetInteractable(false);
    else
        ShowPrice();
}

void OrnamentalItem::ShowPrice()
{
    const Currency currency = Row().costType;
    GoldIcon_Obj->SetActive(currency == Currency::Gold);
    DiamondIcon_Obj->SetActive(currency == Currency::Diamond);
    Tech_Obj->SetActive(currency == Currency::Research);

    // A diamond price the player can't meet keeps the button pressable when the store entrance is
    // available, and the price then turns red.
    const bool leadsToStore = currency == Currency::Diamond && APPStaticFunction::IAPDiamondEntrance();
    const std::string_view look = m_IsAffordable ? kAffordablePrice
                                  : leadsToStore ? kPriceToTopUpFor
                                                 : kPriceOutOfReach;
    Text_Cost->SetText(Format(look, GetLongString(Row().costValue[m_CurrentLevel])));
    Btn_Add->SetInteractable(m_IsAffordable || leadsToStore);
}

void OrnamentalItem::Buy()
{
    PlaySound(Sounds::kClick);
    const Observable<int>& owned = CurrentTown().Ornamental.Count(m_OrnamentalType);
    // Uses the town's live count, not the drawn copy. The limit is tested first, so at the maximum
    // no price is read and nothing is charged.
    if (owned < m_MaxLevel && Pay(Row().costType, Row().costValue[owned])) {
        Hub().m_Ornamental->AddItem(m_OrnamentalType, 1);
        UIMgr::HideUI<Panel_Ornamental>();
    }
    // Also reached after a refused payment, which may have found the balance different from what
    // was drawn.
    SetLevelUpBtn();
}

} // namespace Pelcro
