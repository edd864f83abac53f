/*
 * Fills the diamond and gold pages with packs from the tables and switches between them. The tab
 * buttons and OnShow only set m_DiaplayTypeDiamond, and a watch on it changes the pages. Diamond
 * packs are set up once, whereas gold packs depend on the town's earnings and are recomputed on
 * each show and about once a minute. That minute is counted by a per-frame callback which starts
 * in OnInit and is not tied to the panel being visible.
 */
#include "ads/store/Panel_IAPStore.h"

#include "ads/store/IAPItem.h"
#include "data/tables/OfferTables.h"
#include "engine/core/Format.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/Scaling.h"
#include "town/DataMgr.h"

namespace Pelcro {
namespace {

constexpr int kRefreshSeconds = 60;

// Gold packs are so many minutes of the town's earnings.
IAPItemData GoldPack(int index)
{
    const IAPStoreGold_Property& row = *IAPStoreGold_Data::GetIAPStoreGold_DataByID(index);
    const BigInt minute = GetMinuteBonus();
    // The shop bonus raises the pack itself but not its gift. With a minute bonus of 100, a row of
    // 10 gold and 2 gift, and a shop bonus of 0.5, the pack holds 100 * 15 = 1500 and the gift is
    // 200.
    return {.m_Type = IAPRewardType::Gold,
            .m_Index = index,
            .m_Value = BigMultiply(minute, row.gold * (1 + DataMgr::GetShopBonus())),
            .m_Gift = BigMultiply(minute, row.gift),
            .m_TipType = row.tip,
            .m_Price = row.price};
}

// Fixed amounts from the table. The pack carries a product id where a gold pack carries a price.
IAPItemData DiamondPack(int index)
{
    const IAPStoreDiamod_Property& row = *IAPStoreDiamod_Data::GetIAPStoreDiamod_DataByID(index);
    return {.m_Type = IAPRewardType::Diamond,
            .m_Index = index,
            .m_Value = row.diamond,
            .m_Gift = row.gift,
            .m_TipType = row.tip,
            .m_IAPId = row.iapId};
}

} // namespace

REGISTER_COMPONENT(Panel_IAPStore);

void Panel_IAPStore::Describe(Fields& fields)
{
    UIBase::Describe(fields);
    BIND(fields, PageDiamond_Obj, PageGold_Obj, m_DiamondItem, m_GoldItem, Lock_Obj, PageLock_Obj, Lock_Text);
    BIND(fields, AddDiamond_Btn, AddGold_Btn, Close_Btn);
}

void Panel_IAPStore::OnInit()
{
    InitTabs();
    InitDiamondItems();
    InitGoldItems();
    Listen(Close_Btn->Clicked, [this] { Close(); });
    // Starts the count inside the town's current minute: a game time of 130 gives 10, so the first
    // refresh is due after 50 more counts.
    m_MinuteTimer = static_cast<float>(CurrentTown().GameTime % kRefreshSeconds);
    EveryFrame([this] { CountTowardsRefresh(); });
}

void Panel_IAPStore::OnShow()
{
    // The panel is reused, so the page asked for is applied on each show.
    m_DiaplayTypeDiamond = mPanelData.m_TypeDiamond;
    UpdateGoldItems();
}

void Panel_IAPStore::InitTabs()
{
    Lock_Text->SetText(Format("LV{0}", Constants().iapGoldLockLevel));
    // Follows the level, so the gold page unlocks even while the store is open. At the lock level
    // itself it is already unlocked.
    Watch(Player().Level, [this](int level) {
        const bool locked = level < Constants().iapGoldLockLevel;
        Lock_Obj->SetActive(locked);
        PageLock_Obj->SetActive(locked);
        AddGold_Btn->SetEnabled(!locked);
        AddGold_Btn->Get<Image>()->SetEnabled(!locked);
    });
    // The tab of the page that shows is the one that cannot be tapped.
    Watch(m_DiaplayTypeDiamond, [this](bool diamonds) {
        PageDiamond_Obj->SetActive(diamonds);
        PageGold_Obj->SetActive(!diamonds);
        AddDiamond_Btn->SetInteractable(!diamonds);
        AddGold_Btn->SetInteractable(diamonds);
    });
    Listen(AddDiamond_Btn->Clicked, [this] { m_DiaplayTypeDiamond = true; });
    Listen(AddGold_Btn->Clicked, [this] { m_DiaplayTypeDiamond = false; });
}

void Panel_IAPStore::InitDiamondItems()
{
    // The position of an item in the list is the id of its row, so the order of the bound items
    // decides which pack each one sells.
    for (int index = 0; const Ref<IAPItem>& item : m_DiamondItem)
        item->Init(DiamondPack(index++));
}

void Panel_IAPStore::InitGoldItems()
{
    // Pairs items and rows by position too, as UpdateGoldItems must do for each item to keep its
    // pack.
    for (int index = 0; const Ref<IAPItem>& item : m_GoldItem)
        item->Init(GoldPack(index++));
}

void Panel_IAPStore::UpdateGoldItems()
{
    for (int index = 0; const Ref<IAPItem>& item : m_GoldItem)
        item->UpdateData(GoldPack(index++));
}

// It also runs while the store is hidden, and so between two towns.
void Panel_IAPStore::CountTowardsRefresh()
{
    m_Timer += World::DeltaTime();
    // Without a town there are no earnings to compute from, so the count waits. However long the
    // wait was, it adds a single count once a town is back.
    if (m_Timer < 1 || !GameMgr::GetCurrentDataMgr())
        return;
    m_Timer = 0;
    if (++m_MinuteTimer >= kRefreshSeconds) {
        m_MinuteTimer = 0;
        UpdateGoldItems();
    }
}

} // namespace Pelcro
