#pragma once

#include "engine/scene/Template.h"
#include "shops/CapacityData.h"
#include "shops/ProductData.h"
#include "shops/ServiceData.h"
#include "shops/StorageData.h"
#include "town/IPick.h"

#include <deque>

namespace engine {
class Animator;
class ParticleSystem;
class SpriteRenderer;
enum class SortingLayer;
} // namespace engine

namespace Pelcro {
enum class AiType;
class AI;
class AdsEffectController;
class BuildingEffect;
class ParabolaEffect;
class ShootTextProController;
} // namespace Pelcro

namespace Pelcro::Shopping {

class LandEffect;
class UI_ShopInfo;

// One plot of a town and the shop that stands on it. Its object's name begins with the shop's id, as in "7_bookshop".
class Shop : public IPick {
public:
    // The answers of CheckShopState.
    static constexpr int kRefuse = 0;
    static constexpr int kAdmit = 2;

    int m_ShopId = kNoId;
    int m_ShopIndex = 0; // Its place in the town.
    int m_LandId = 0;    // The stage at which its plot opens.
    int m_UnlockSmile = 0;

    // From Init on.
    Found<ShopData> m_ShopData;
    TableRow<ShopLevelUp_Property> m_ShopProperty;
    std::shared_ptr<ProductData> m_ProductData;
    std::shared_ptr<ServiceData> m_ServiceData;
    std::shared_ptr<CapacityData> m_CapacityData;
    std::shared_ptr<StorageData> m_StorageData;

    // The visitors, who keep these up to date themselves.
    Observable<int> m_CustomerInside{0};
    std::deque<Ref<AI>> m_ShoppingQueue; // Being served, in the order they came in.
    int m_ShoppingListCount = 0;         // Units that they have claimed.
    std::deque<Ref<AI>> m_AiQueue;       // Waiting outside for CustomerOut.
    Signal<> CustomerOut;
    Observable<bool> isPopularityShow{false};

    Observable<bool> m_GoodsEnough{false};
    Decimal m_EarningPerPerson;

    // Where a customer stops, where it goes in, and where a supply car unloads.
    Ref<SceneObject> m_StandbyPos, m_ShopEnterPos, m_SupplyPos;
    Ref<SpriteRenderer> Sprite_Land, Sprite_Building;
    Ref<UI_ShopInfo> m_ShopInfo;
    Ref<SceneObject> m_LevelupHint;
    Ref<ParticleSystem> m_effectUpLv;

    // Setting up and taps (Shop.cpp).
    void Init(ShopData& shopData);
    bool IsBound() const { return m_StorageData != nullptr; }
    ShopData& GetShopData() const { return *m_ShopData; }
    bool IsOpen() const { return State() == LandState::Open; }
    LandState State() const { return m_ShopData ? m_ShopData->m_LandState.Get() : LandState::Locked; }
    void OnPick() override;
    void Describe(Fields& fields) override;

    // Trade (ShopTrade.cpp). Supply answers the units that did not fit in the Room left.
    int CheckShopState(AiType type);
    bool SupplyCarInside() const { return m_SupplyCarInside; }
    void SetSupplyCarInside(bool inside) { m_SupplyCarInside = inside; }
    int Supply(int count);
    int Room() const;
    void Income(const Decimal& value);
    void CheckGoodsStock();
    void UpdateEarning();
    void UpdateManager();
    void UpdateData();
    void OnGoodsLevelUp();

    // For balancing (ShopTrade.cpp): the customers a second that a full shop serves, and a log line of what they pay.
    float GetBuffValue() const;
    void ShowEarningOld() const;
    // UpdateEarning leaves it nothing to do.
    void UpdateEarningPerPerson() {}

    // The plot (ShopPlot.cpp). A negative `exp` is a frown.
    void SmileIncreaseEffect(int exp);
    void SetLandState();
    void UnlockShop();
    void ShowNews();
    void SetLandSprite();
    // Whether this plot's stage lets the next one begin; whether all the shops of a stage are built.
    bool CheckLandState() const;
    static bool CheckLandState(int landId);

    // The building's looks (ShopLooks.cpp).
    int CurrentLook() const { return m_CurrentViewId; }
    bool HasNewView() const;
    bool CanShowBuildEffect() const { return AfterEffectViewRank != m_CurrentViewId; }
    void PlayBuildEffect(bool newShop);
    void CameraEffect(Action callback = {});
    void SetShopSprite();

    // Effects (ShopEffects.cpp).
    void PlayGoldEffect(const std::string& value, bool cirt);
    void GoodsIncreaseEffect(bool isOn);
    void GoodsDecreaseEffect();
    void PlayClickAnimation();
    void UpdateDetection();

private:
    void OnCreate() override;
    void WatchStockForTutorial();
    void SubscribeView();
    void ShowSeats();
    void SortSprites();

    void WatchBonuses();
    void WatchStock();
    void ReportStock(bool enough);
    void EarnInit();
    void RunClock();

    void SetUpPlot();
    void ShowPlot(LandState state);
    void OpenNextLand();
    void AddSmiles(int exp);
    void ExplainFrowns();

    void ChooseLook(int capacityLevel);
    void RestoreLook();
    void ShowMaxEffect();
    Routine Rebuild(bool newShop);
    Routine SetBuildingSprite();

    void MakeShopEffects();
    void WatchBoosts();

    int aiNum = 0; // Turned away for lack of room since somebody last found some.
    bool m_SupplyCarInside = false;
    float m_Timer = 0;
    int m_MinuteTimer = 0;
    Subscriptions m_tutorialDisposable;
    bool dialogOpened = false;

    int Land_Type = 0;
    Ref<SpriteRenderer> Sprite_LandLocked;
    TemplatePtr m_LandEffectTemplate;
    Ref<SceneObject> m_LandEffectRoot;
    Vec2 m_LandEffectSize{1, 1};
    Ref<LandEffect> m_LandEffect;

    int m_CurrentViewId = -1;
    int m_RecentViewId = -1;      // The look whose bundle is held.
    int AfterEffectViewRank = -1; // The look that the build effect last ran for.
    bool m_ViewMax = false;
    Ref<Animator> m_Animator;
    Ref<SceneObject> ShopMaxEffect;
    SortingLayer m_NormalLayer{};
    int m_NormalOrder = 0;

    Ref<SpriteRenderer> Sprite_Goldx2;
    Ref<SceneObject> m_LevelupHintRoot;
    bool m_LevelupHintShow = false;
    TemplatePtr m_CustomerGoldTemplate, m_ShopServiceUpTemplate, m_ShopProduceUpTemplate;
    Ref<SceneObject> m_CustomerGoldRoot, m_AdsEffectRoot, m_GoodsEffectRoot;
    Ref<BuildingEffect> m_GoldEffect;
    Ref<ShootTextProController> m_ShootText;
    Ref<AdsEffectController> m_ShopServiceUpEffect, m_ShopProduceUpEffect;
    Ref<ParabolaEffect> m_GoodsIncreaseEffect;
    Vec2 goodsOffset{0, 0.5f};
    Vec2 smileOffset{0, 0.3f};
};

} // namespace Pelcro::Shopping

namespace Pelcro {
using Shopping::Shop;
}
