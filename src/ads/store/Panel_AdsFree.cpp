/*
 * Lists the perks of the ad-free pack and hands out its rewards when the confirm button is tapped.
 * The perk rows are built once, in OnInit, while OnShow reports the offer and starts a per-frame
 * check of the scroll position that OnHide ends. For a player who already has the pack, the
 * background stays hidden and the panel closes itself shortly after it opens.
 */
#include "ads/store/Panel_AdsFree.h"

#include "ads/store/AdsFreeReward.h"
#include "ads/store/OfferReports.h"
#include "data/tables/OfferTables.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "foundation/ActionExtension.h"
#include "foundation/LanguageMgr.h"
#include "foundation/Scaling.h"
#include "foundation/ui/UIMgr.h"
#include "town/DataMgr.h"

namespace Pelcro {
namespace {

constexpr TextKey kEveryMinutes{33, 17};
constexpr float kNearTheBottom = 0.1f;
constexpr float kOwnedCloseDelay = 0.1f;

std::string PerkLine(const IAPVip_Property& perk)
{
    if (perk.value <= 0)
        return LanguageMgr::GetTranstion(perk.content);
    if (!perk.IsTimed())
        return LanguageMgr::GetTranstion(perk.content, GetLongString(perk.value));
    // A timed value counts seconds: 300 becomes 5 minutes, and that phrase is appended to the
    // perk's own text.
    const int minutes = perk.value / 60;
    return LanguageMgr::GetTranstion(perk.content) + LanguageMgr::GetTranstion(kEveryMinutes, ToText(minutes, "0.0"));
}

} // namespace

REGISTER_COMPONENT(Panel_AdsFree);

void Panel_AdsFree::Describe(Fields& fields)
{
    UIBase::Describe(fields);
    BIND(fields, BG_Obj, Effect_Obj, Confirm_Btn, Close_Btn);
    BIND(fields, Detail_SRect, DetailsRoot_Trans, m_PerkLine, MoreDetails_Obj);
}

void Panel_AdsFree::OnInit()
{
    Listen(Close_Btn->Clicked, [this] { Close(); });
    Listen(Confirm_Btn->Clicked, [this] { OnCompleted(); });
    m_IAPProductId = IAPProductId_Data::GetIAPProductId_DataByID(IAPProductId_Property::kAdFreeId)->productId;
    CreatDetailText();
}

void Panel_AdsFree::CreatDetailText()
{
    // Must run once per panel, as a second run would add every row again.
    for (const IAPVip_Property& perk : IAPVip_Data::IAPVipDataArray)
        Duplicate(m_PerkLine, DetailsRoot_Trans).GetInChildren<Text>()->SetText(PerkLine(perk));
}

void Panel_AdsFree::OnShow()
{
    ReportOfferShown(m_IAPProductId);
    BG_Obj->SetActive(!Player().AdsFree);
    if (Player().AdsFree) {
        After(kOwnedCloseDelay, [this] { Close(); });
        return;
    }
    Effect_Obj->SetActive(true);
    // Cleared before the new check starts, so that a repeated show does not leave two running.
    disposable.Clear();
    EveryFrame([this] {
        // The hint for more details goes away once the scroll position falls below 0.1.
        MoreDetails_Obj->SetActive(Detail_SRect->VerticalPosition() >= kNearTheBottom);
    }).AddTo(disposable);
}

void Panel_AdsFree::OnHide()
{
    Effect_Obj->SetActive(false);
    disposable.Clear();
}

void Panel_AdsFree::OnCompleted()
{
    Player().AdsFree = true;
    // The gold scales with the minute bonus at the moment of the claim; the diamonds are a fixed
    // number from the perk's row.
    const BigInt gold = BigMultiply(GetMinuteBonus(), Constants().iapGoldBonus);
    const int diamonds = IAPVip_Data::GetIAPVip_DataByID(Perk::kAdFreeOffer)->value;
    ReportOfferTaken(m_IAPProductId);
    Hub().GainGold(gold);
    Hub().GainDiamond(diamonds);
    UIMgr::ShowPanel<AdsFreeReward>({gold, diamonds});
    Close();
}

} // namespace Pelcro
