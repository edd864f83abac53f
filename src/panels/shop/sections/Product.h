#pragma once

#include "panels/shop/sections/ShopSection.h"
#include "shops/ProductData.h"

namespace engine {
class Button;
class Image;
class ParticleSystem;
class Text;
} // namespace engine

namespace Pelcro {

class GoodsSlot;
class GoodsSlotHelp;

// The goods section of the shop panel: a tile for each slot, and a button that unlocks or raises the selected one.
class Product : public ShopSection {
public:
    static constexpr int kNoSlot = -1;

    // The selected slot.
    Observable<int> slot{0};
    // The heading's two faces, which the panel switches as the stock runs low.
    Ref<SceneObject> titleYellow_Img, titleRed_Img;

    void InitEffect();
    void Init(std::shared_ptr<Shopping::ProductData> data);
    void ClearData() override;

    // Selects a slot. Selecting it again opens its help, which kNoSlot closes.
    void OnBtnLvUPAdopt(int m_slot);
    void OnBtnHelp(int n);
    void OnClickGoodsLVUpBtn();
    void OnGoodsLevelUp();
    // The button is refreshed every frame, so there is nothing to set.
    void SetLevelUpBtn() {}

    Ref<Button> UpgradeButton() const { return ProductLevelUpBtn; }
    Ref<Text> InventoryText() const { return Inventory_Text; }
    Ref<GoodsSlot> GetGoodsSlot(int index) const;

    void Describe(Fields& fields) override;

private:
    GoodsData& Goods(int index) const { return m_ProductData->m_ShopData->m_Goods.At(index); }
    int FirstAffordableSlot() const;
    void Raise(GoodsData& goods);
    void OpenSupply() const;
    void CloseHelp() { OnBtnHelp(kNoSlot); }

    // `raised` animates what a purchase has changed.
    void Refresh(bool raised);
    void ShowLevel(const GoodsData& goods, bool raised);
    void ShowNextStep(const GoodsData& goods);
    void ShowUnitPrice(bool raised);
    void RefreshButton();

    std::vector<Ref<GoodsSlot>> Slots;
    std::vector<Ref<GoodsSlotHelp>> SlotsHelp; // By rank.
    Ref<SceneObject> ProductHelp_Obj;
    Ref<Button> Supply_Btn;
    Ref<Text> Inventory_Text;

    Ref<Text> curGoodsName_txt, GoodsText, CurrentLevel, ProductDetailText, goldTitle_Text, shopNum_Text;
    Ref<SceneObject> goldTitle_Obj, shopNum_Obj;
    Ref<Image> CurrentSlotLevelSlider;
    Ref<ParticleSystem> SliderParticle;

    Ref<Button> ProductLevelUpBtn;
    Ref<Text> ProductTitleUpCost, ProductLevelUpCost;
    Ref<SceneObject> GoldIcon, DiamondIcon, TechIcon, ProductMaxObj, m_EffectRoot;
    Ref<UIAnimation> m_IncomeEffect;

    std::shared_ptr<Shopping::ProductData> m_ProductData;
    int helpShow = kNoSlot;
};

} // namespace Pelcro
