/*
 * Sets a shop up, keeps its seat display current and answers taps on it. OnCreate takes the id
 * from the object's name, and Init needs that id to find the table row and to build the four data
 * objects. Init then places the watches, so that later changes to seats, levels, stock and land
 * state reach the shop through observables rather than direct calls. OnPick opens a different
 * panel depending on the land state.
 */
#include "shops/Shop.h"

#include "engine/assets/TemplateAsset.h"
#include "engine/core/Format.h"
#include "engine/motion/Animator.h"
#include "engine/motion/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "foundation/MusicMgr.h"
#include "foundation/ui/UIMgr.h"
#include "panels/shop/Panel_BuildConfirm_l.h"
#include "panels/shop/Panel_BuildProcess.h"
#include "panels/shop/Panel_Shop.h"
#include "panels/shop/UI_ShopInfo.h"
#include "town/DataMgr.h"
#include "tutorial/TutorialMgr.h"

namespace Pelcro::Shopping {
namespace {

constexpr float kUpgradeHintPeriod = 30;

// The plot and its cover lie under everybody who walks across them.
constexpr int kPlotOrder = -500;

} // namespace

REGISTER_COMPONENT(Shop);

void Shop::Describe(Fields& fields)
{
    BIND(fields, m_ShopIndex, m_UnlockSmile, Land_Type, m_NormalLayer, m_NormalOrder, goodsOffset, smileOffset);
    BIND(fields, m_StandbyPos, m_ShopEnterPos, m_SupplyPos);
    BIND(fields, Sprite_Land, Sprite_LandLocked, Sprite_Building, Sprite_Goldx2);
    BIND(fields, m_LandEffectTemplate, m_LandEffectRoot, m_LandEffectSize);
    BIND(fields, m_effectUpLv, ShopMaxEffect, m_LevelupHint, m_LevelupHintRoot);
    BIND(fields, m_CustomerGoldTemplate, m_ShopServiceUpTemplate, m_ShopProduceUpTemplate);
    BIND(fields, m_CustomerGoldRoot, m_AdsEffectRoot, m_GoodsEffectRoot);
    BIND(fields, m_ShopInfo);
    BIND_ACTION(fields, SetShopSprite);
}

void Shop::OnCreate()
{
    m_Animator = Get<Animator>();
    // The conversion stops at the first character that is not a digit, so "7_bookshop" gives 7. A
    // name that does not begin with a number throws.
    m_ShopId = std::stoi(Object().Name());
}

void Shop::Init(ShopData& shopData)
{
    m_ShopData = &shopData;
    m_ShopProperty = ShopLevelUp_Data::GetShopLevelUp_DataByID(m_ShopId);
    m_LandId = m_ShopProperty->land;
    m_SupplyCarInside = false;
    m_ShopInfo->m_ShopId = m_ShopId;
    m_ShopInfo->Init();
    m_Tutorial = !TutorialMgr::IsCanSave();
    WatchStockForTutorial();

    // These must exist before SubscribeView, which watches the capacity data. The storage data
    // comes last, and since IsBound tests only that one, it turns true once all four are there.
    m_ProductData = std::make_shared<ProductData>(m_ShopId);
    m_ServiceData = std::make_shared<ServiceData>(m_ShopId);
    m_CapacityData = std::make_shared<CapacityData>(m_ShopId, shopData.m_Capacity);
    m_StorageData = std::make_shared<StorageData>(m_ShopId, shopData.m_Storage);

    SubscribeView();
    SortSprites();
    WatchBonuses();
    WatchBoosts();
    WatchStock();
    Watch(shopData.m_LandState, [this] { OpenNextLand(); });
    WatchUntil(
        shopData.m_LandState, [](LandState state) { return state == LandState::Open; }, [this] { EarnInit(); });
    // When somebody leaves and a seat is free, the signal tells those waiting outside. With nobody
    // in the queue there is no one to call.
    Watch(m_CustomerInside, [this](int inside) {
        if (!m_AiQueue.empty() && inside < m_CapacityData->Seats())
            CustomerOut.Emit();
    });

    m_LevelupHint->SetActive(false);
    Repeat(0, kUpgradeHintPeriod, [this] { UpdateDetection(); });
}

// The first time that a shop runs low, the tutorial introduces the factory.
void Shop::WatchStockForTutorial()
{
    if (!TutorialMgr::IsTutorialOn() || TutorialMgr::IsDone(TutorialSteps::kFactory))
        return;
    Watch(m_ShopData->m_Inventory, [](int stock) {
        if (stock < Constants().factoryGoodCondition)
            TutorialMgr::Instance().m_FactoryCondition = true;
    }).AddTo(m_tutorialDisposable);
    // Once the tutorial is off, the stock no longer needs watching for it.
    WatchUntil(Player().Tutorial, std::logical_not{}, [this] { m_tutorialDisposable.Clear(); });
}

void Shop::SubscribeView()
{
    // The text shows both numbers, so a change in either the customers or the capacity has to
    // redraw it.
    Watch(m_CustomerInside, [this] { ShowSeats(); });
    Watch(m_CapacityData->m_Capacity, [this] { ShowSeats(); });
    Watch(m_CapacityData->m_Level, [this](int level) { ChooseLook(level); });
    SetUpPlot();
    RestoreLook();
}

void Shop::ShowSeats()
{
    const int seats = m_CapacityData->Seats();
    m_ShopInfo->ShopCustomerInt(seats);
    m_ShopInfo->SettingShopCustomerInt(m_CustomerInside);
    m_ShopInfo->Text_Capacity->SetText(Format("{0}/{1}", m_CustomerInside.Get(), seats));
}

void Shop::SortSprites()
{
    const auto sort = [this](SpriteRenderer& sprite, int offset) {
        sprite.SetLayer(m_NormalLayer);
        sprite.SetOrder(m_NormalOrder + offset);
    };
    // The offsets are added to the shop's own order. With m_NormalOrder at 10 the plot lies at
    // -490, its cover at -489, the building at 10 and Sprite_Goldx2 at 11.
    sort(*Sprite_Land, kPlotOrder);
    sort(*Sprite_LandLocked, kPlotOrder + 1);
    sort(*Sprite_Building, 0);
    sort(*Sprite_Goldx2, 1);
}

void Shop::OnPick()
{
    if (m_Tutorial)
        return;
    switch (State()) {
    case LandState::Locked: break;
    case LandState::CollectingSmiles:
        // With the build process switched off, the tap itself fills the smiles up to the plot's
        // goal instead of opening a panel.
        if (Constants().buildProcessEnabled == 1)
            UIMgr::ShowPanel<Panel_BuildProcess>({.m_ShopId = m_ShopId});
        else
            m_ShopData->m_LandUnlockSmile = m_UnlockSmile;
        break;
    case LandState::ReadyToBuild:
        PlaySound(Sounds::kTapShop);
        UIMgr::ShowPanel<Panel_BuildConfirm_l>()->InfoConfirm(m_ShopId);
        break;
    case LandState::Open:
        PlaySound(Sounds::kTapShop);
        UIMgr::ShowPanel<Panel_Shop>()->LoadShopData(this);
        break;
    }
}

} // namespace Pelcro::Shopping
