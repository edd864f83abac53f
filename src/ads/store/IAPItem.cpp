/*
 * Draws one store pack and carries out its purchase, for diamond packs and gold packs alike. Init
 * does what is needed once and calls UpdateData, which can be repeated to refresh the amounts. Buy
 * leads to OnCompleted, which pays out, marks the first-time bonus as taken and opens the reward
 * panel. The bonus flag lives in the player's or the town's data, not in this item.
 */
#include "ads/store/IAPItem.h"

#include "ads/store/IAPStoreReward.h"
#include "ads/store/OfferReports.h"
#include "data/tables/OfferTables.h"
#include "engine/core/Numbers.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/ActionExtension.h"
#include "foundation/LanguageMgr.h"
#include "foundation/assets/SpriteMgr.h"
#include "foundation/ui/UIMgr.h"
#include "town/DataMgr.h"

namespace Pelcro {
namespace {

constexpr TextKey kDiamonds{33, 32};
constexpr TextKey kGold{33, 33};
constexpr TextKey kFirstTimeBonus{33, 36};

} // namespace

REGISTER_COMPONENT(IAPItem);

void IAPItem::Describe(Fields& fields)
{
    BIND(fields, MainIcon_Img, AddValue_Text, Type_Text, GiftValue_Text, Popular_Obj, Effective_Obj);
    BIND(fields, Buy_Btn, Price_Text, DiamondIcon_Obj);
}

void IAPItem::Init(const IAPItemData& data)
{
    UpdateData(data);
    MainIcon_Img->SetSprite(SpriteMgr::GetIAPStoreRewardSprite(static_cast<int>(data.m_Type), data.m_Index));
    Popular_Obj->SetActive(data.m_TipType == StoreBadge::Popular);
    Effective_Obj->SetActive(data.m_TipType == StoreBadge::BestValue);
    // Gold packs are priced in diamonds, so their button follows the player's balance. The price
    // is read from m_IAPItemData at each change, so it stays right after UpdateData.
    if (!data.IsDiamond())
        Watch(Player().Diamond, [this](int64_t diamonds) {
            Buy_Btn->SetInteractable(m_IAPItemData.m_Price <= static_cast<double>(diamonds));
        });
    Listen(Buy_Btn->Clicked, [this] { Buy(); });
}

void IAPItem::UpdateData(const IAPItemData& data)
{
    m_IAPItemData = data;
    const bool isDiamond = data.IsDiamond();
    AddValue_Text->SetText(GetLongString(data.m_Value));
    Type_Text->SetText(LanguageMgr::GetTranstion(isDiamond ? kDiamonds : kGold));
    GiftValue_Text->SetText(
        LanguageMgr::GetTranstion(kFirstTimeBonus, isDiamond ? "[4]" : "[3]", GetLongString(data.m_Gift)));
    DiamondIcon_Obj->SetActive(!isDiamond);
    if (isDiamond)
        m_IAPProductId = IAPProductId_Data::GetIAPProductId_DataByID(data.m_IAPId)->productId;
    else
        Price_Text->SetText(GetLongString(data.m_Price));

    // The flag watched before may belong to another pack or town. Without the Clear, old and new
    // watchers would both switch the same text.
    disposable.Clear();
    Watch(BonusTaken(), [this](bool taken) { GiftValue_Text->SetActive(!taken); }).AddTo(disposable);
}

// A diamond pack has its bonus once, and a gold pack once in each town.
Observable<bool>& IAPItem::BonusTaken() const
{
    auto& taken = m_IAPItemData.IsDiamond() ? Player().IapDiamondDictionary : CurrentTown().IapGoldDictionary;
    // A pack that has no entry yet gets one set to false, so its bonus is still open.
    return taken.GetOrAdd(m_IAPItemData.m_Index, false);
}

void IAPItem::Buy()
{
    if (m_IAPItemData.IsDiamond()) {
        OnCompleted();
        ReportOfferShown(m_IAPProductId);
    } else if (Hub().UseDiamond(ToInt(m_IAPItemData.m_Price), true)) {
        OnCompleted();
    }
}

void IAPItem::OnCompleted()
{
    const IAPItemData& pack = m_IAPItemData;
    // The flag must be read before it is set. With a value of 100 and a gift of 50, the first
    // purchase gives 150 and later ones 100.
    const BigInt amount = BonusTaken() ? pack.m_Value : pack.TotalReward();
    BonusTaken() = true;
    // The index is an offset from the first event code: index 2 reports the code two places after
    // it.
    ReportLater(AnalyticsMgr::OnShopBuyOrOpNumAnalytics, EvenType::Buy80tokens_click + pack.m_Index, 1);
    if (pack.IsDiamond())
        Hub().GainDiamond(amount.ToInt());
    else
        Hub().GainGold(amount);
    UIMgr::ShowPanel<IAPStoreReward>({pack.m_Type, pack.m_Index, amount});
}

} // namespace Pelcro
