#pragma once

#include "engine/motion/Tween.h"
#include "shops/Shop.h"
#include "tutorial/guides/PanelGuide.h"

#include <set>

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace Pelcro {

class Capacity;
class Product;
class Service;
class ShopNpc;
class Storage;
class UIAnimation;

// An open shop: its figures and manager, over the sections that sell its upgrades.
//
//     UIMgr::ShowPanel<Panel_Shop>()->LoadShopData(shop);
class Panel_Shop : public UIBase {
public:
    // The lines of the summary, each of which pulses by itself.
    enum class Line { Stock, Capacity, Price, Units, Service };

    int m_ShopId = 0;
    Ref<Product> m_Product;
    // The lines that the sections write.
    Ref<Text> goldExp_Text, capacity_Text, ServiceDetail_Text;

    void LoadShopData(Ref<Shop> data);
    // Runs the tutorial's step in this panel, if one is due (Panel_ShopGuide.cpp).
    void OnGuide();
    // Greets a manager who has just been put in charge.
    void IsNPCEffect();

    // For the quest pointer.
    Ref<Button> GetCapacityBtn() const;
    Ref<Button> GetStorageBtn() const;
    Ref<SceneObject> GetGoodsSlot(int index) const;

    // For the sections. The notes are green, and empty when there is nothing to note.
    void OnDoShopTxtAnim(Line line);
    static std::string IsNpcShopGoldAdd(const Decimal& goldNpc2);
    std::string IsNpcShopServeCd() const;
    float GetNpcShopServeCd() const;

    void Describe(Fields& fields) override;

private:
    void OnInit() override;
    void OnPreLoad() override;
    void OnShow() override;
    void OnHide() override;
    void ClearSections();

    void OnCloseClick();
    void OnManagerClick();
    void EnterFactory();
    void BlockPanel();

    // The figures (Panel_ShopFigures.cpp).
    void WatchFigures();
    void ShowBuilding(int capacityLevel);
    void IsShopGoodsNum();
    void ShowEarnings();
    void ShowGold();
    void ShowStock();
    Color OnFillTitleImg(float f);
    void StopRestockPulse();
    Text& LabelOf(Line line) const;

    // The tutorial and the quest pointer (Panel_ShopGuide.cpp).
    void CoverUntaughtSections();
    void GuideGoods();
    void GuideCapacity();
    void GuideStorage();
    void PointAtQuest();
    void LeaveQuest() const;

    Ref<Service> m_Service;
    Ref<Capacity> m_Capacity;
    Ref<Storage> m_Storage;
    Ref<SceneObject> m_CapacityLock, m_StorageLock;
    Ref<ShopNpc> ShopInfo;
    Ref<SceneObject> SupplyAnim_Obj, Block_Img, m_EffectRoot;
    Ref<Button> Close_Btn, NoManager_Btn, SwitchManager_Btn;
    Ref<Text> ShopName_Text, Earn_Text, shopExp_Text, shopNum_Text, Gold_Text;
    Ref<Text> ResearchPoint_Text; // Shows the diamonds.
    Ref<Image> Building_Img;
    Ref<UIAnimation> m_IncomeEffect;

    Ref<Shop> m_Shop;
    int shopNpcId = kNoId;
    Subscriptions disposables;
    PanelGuide m_Guide{*this};

    // What the labels last showed.
    Decimal m_RecentEarnValue;
    int isdoTxtshopNum = 0;
    std::set<Line> doAnimComps;
    Tween doSuppl;

    // Where the player is going, when the panel hides for another.
    bool m_EnterGoodsPanel = false;
    bool m_EnterJobNpc = false;
    bool m_SkipQuest = false;
};

} // namespace Pelcro
