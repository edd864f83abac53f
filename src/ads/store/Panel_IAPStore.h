#pragma once

#include "foundation/ui/UIBase.h"

namespace engine {
class Button;
class Text;
} // namespace engine

namespace Pelcro {

class IAPItem;

struct Panel_IAPStoreData {
    bool m_TypeDiamond = true; // Else it opens on the gold page.
};

// The store: a page of diamond packs, and one of gold for diamonds.
class Panel_IAPStore : public PanelWith<Panel_IAPStoreData> {
public:
    void Describe(Fields& fields) override;

private:
    void OnInit() override;
    void OnShow() override;
    void InitTabs();
    void InitDiamondItems();
    void InitGoldItems();
    void UpdateGoldItems();
    void CountTowardsRefresh();

    std::vector<Ref<IAPItem>> m_DiamondItem, m_GoldItem;
    Ref<SceneObject> PageDiamond_Obj, PageGold_Obj, Lock_Obj, PageLock_Obj;
    Ref<Button> AddDiamond_Btn, AddGold_Btn, Close_Btn;
    Ref<Text> Lock_Text;

    Observable<bool> m_DiaplayTypeDiamond{true};
    float m_MinuteTimer = 0;
    float m_Timer = 0;
};

} // namespace Pelcro
