/*
 * Offers a restock in two ways that both end in OnSupply, which fills the shop, shows what was
 * added, reports it and closes the panel. Init must follow each show, as it sets the shop and the
 * two amounts that the rest works from. While the panel is open, OnUpdate compares the shop's room
 * with the room last shown and redraws through ShowAmounts when they differ. The state of the
 * video perk comes from m_Offer and decides which buttons appear.
 */
#include "panels/shop/Panel_Supply.h"

#include "ads/AnalyticsMgr.h"
#include "ads/VideoOffer.h"
#include "ads/store/Panel_DiamondConfirm.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/LanguageMgr.h"
#include "foundation/MusicMgr.h"
#include "foundation/ui/UIMgr.h"
#include "panels/rewards/IsAwardShow.h"
#include "shops/Shop.h"
#include "shops/ShopTexts.h"
#include "town/DataMgr.h"
#include "town/rules/NumberRules.h"

namespace Pelcro {
namespace {

constexpr int kDiamondRestocksToFill = 3;
constexpr TextKey kHowToRestock{30, 2};
constexpr TextKey kShelvesFull{30, 7};
// Kept apart from 0, which means full shelves: with the shop gone, IsShopFull is false and
// UnitsToAdd does not cap the amount.
constexpr int kNoShop = -1; // The room of a shop that has gone.

} // namespace

REGISTER_COMPONENT(Panel_Supply);

void Panel_Supply::Describe(Fields& fields)
{
    UIBase::Describe(fields);
    BIND(fields, m_Offer, Close_Btn, Confirm_Btn, WatchVideo_Btn, AdsFreeWatchVideo_Btn, BtnRoot_Obj, AdsFreeCD_Obj);
    BIND(fields, WatchVideo_Text, AddCount_Text, Cost_Text, Dialog_Text);
}

void Panel_Supply::OnInit()
{
    // Read before the first OnUpdate can turn the text red, so that the scene's own colour can be
    // put back later.
    m_CostDefaultColor = Cost_Text->GetColor();
    Cost_Text->SetText(std::to_string(Constants().supplyDiamondCost));
    m_Offer->Init({.scene = RewardSceneID::商品补货,
                   .perk = Perk::kRestockShop,
                   .button = WatchVideo_Btn,
                   .label = WatchVideo_Text});
    Watch(m_Offer->State(), [this](PerkState state) { ShowPerk(state); });

    CloseOnTap(Close_Btn);
    Listen(Confirm_Btn->Clicked, [this] { OnDiamondClick(); });
    Listen(WatchVideo_Btn->Clicked, [this] { OnRewardVideoClick(); });
    Listen(AdsFreeWatchVideo_Btn->Clicked, [this] { OnRewardVideoClick(); });
}

void Panel_Supply::Init(const ShopData& shop, List<int> goodsId)
{
    // The id comes first, because ShowAmounts finds the shop through it. The shop must exist at
    // this point.
    m_ShopId = shop.m_ShopId;
    m_GoodsId = std::move(goodsId);
    supplyAdsCount = Hub().GetShopById(m_ShopId)->m_StorageData->m_Storage;
    // Whole-number division drops the remainder: a storage of 100 gives 33 units for diamonds and
    // 100 for a video.
    supplyCount = supplyAdsCount / kDiamondRestocksToFill;
    ShowAmounts();
}

void Panel_Supply::ShowPerk(PerkState state)
{
    BtnRoot_Obj->SetActive(state != PerkState::Ready);
    AdsFreeWatchVideo_Btn->SetActive(state == PerkState::Ready);
    AdsFreeCD_Obj->SetActive(state == PerkState::CoolingDown);
    // The offer has just set the video button and its label for the perk. A closed panel shows them at its next Init.
    if (Object().IsActive())
        ShowAmounts();
}

void Panel_Supply::OnUpdate()
{
    // The price turns red only if diamonds are short and the diamond purchase entrance is open.
    const bool isShort = Player().Diamond < Constants().supplyDiamondCost && APPStaticFunction::IAPDiamondEntrance();
    Cost_Text->SetColor(isShort ? ShopTexts::kShortRed : m_CostDefaultColor);

    // Customers and supply cars change the stock while the panel is open.
    ShowRoom();
}

void Panel_Supply::ShowRoom()
{
    if (Room() != m_ShownRoom)
        ShowAmounts();
}

// Each button promises what it would add now, and one that would add nothing, on full shelves, is grey.
void Panel_Supply::ShowAmounts()
{
    // Noted on every redraw, whoever asked for it, so that ShowRoom does not redraw again for the
    // same room.
    m_ShownRoom = Room();
    const bool full = IsShopFull();
    Dialog_Text->SetText(LanguageMgr::GetTranstion(full ? kShelvesFull : kHowToRestock));
    AddCount_Text->SetText(Format("+{0}", UnitsToAdd(false)));
    Confirm_Btn->SetInteractable(!full);
    AdsFreeWatchVideo_Btn->SetInteractable(!full);
    // While the perk is owned, the offer writes the video's label and keeps its button grey as the perk cools down.
    const PerkState perk = m_Offer->State();
    if (perk == PerkState::Off)
        WatchVideo_Text->SetText(Format("+{0}", UnitsToAdd(true)));
    WatchVideo_Btn->SetInteractable(!full && perk != PerkState::CoolingDown);
}

int Panel_Supply::Room() const
{
    const Ref<Shop> shop = Hub().GetShopById(m_ShopId);
    return shop ? shop->Room() : kNoShop;
}

bool Panel_Supply::IsShopFull() const
{
    return Room() == 0;
}

int Panel_Supply::UnitsToAdd(bool ads) const
{
    const int units = ads ? supplyAdsCount : supplyCount;
    const int room = Room();
    // With 33 and 100 units on offer, a room of 50 gives 33 and 50, and a room of 20 gives 20 for
    // both.
    return room == kNoShop ? units : std::min(units, room);
}

void Panel_Supply::OnDiamondClick()
{
    PlaySound(Sounds::kClick);
    // Checked again at the tap, since the shelves may have filled after the button was last drawn,
    // and it must come before the diamonds are taken.
    if (IsShopFull())
        return;
    const int price = Constants().supplyDiamondCost;
    if (Hub().UseDiamond(price, true))
        OnSupply(false);
    else if (APPStaticFunction::IAPDiamondEntrance())
        UIMgr::ShowPanel<Panel_DiamondConfirm>({price});
}

void Panel_Supply::OnRewardVideoClick()
{
    PlaySound(Sounds::kClick);
    if (!IsShopFull())
        m_Offer->Request([this] { OnSupply(true); });
}

void Panel_Supply::OnSupply(bool ads)
{
    if (const Ref<Shop> shop = Hub().GetShopById(m_ShopId)) {
        const int units = ads ? supplyAdsCount : supplyCount;
        // Supply's result is taken as the units that did not fit: if 33 are sent and 13 come back,
        // the reward shows 20.
        const int added = units - shop->Supply(units);
        UIMgr::ShowPanel<IsAwardShow>()->MySHow_Goods(m_ShopId, m_GoodsId, added);
        // The count is raised before it is reported, so the report includes this restock.
        if (ads)
            ReportLater(AnalyticsMgr::OnAdsSupplyAnalytics, m_ShopId, ++shop->GetShopData().m_AdsSupplyTimes);
        else
            ReportLater(AnalyticsMgr::OnGemsChangeAnalytics, false, Constants().supplyDiamondCost, GemSource::Restock);
    }
    Close();
}

} // namespace Pelcro
