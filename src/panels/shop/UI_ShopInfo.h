#pragma once

#include "engine/assets/Sprite.h"
#include "engine/core/Decimal.h"
#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace engine {
class Button;
class Image;
class ParticleSystem;
class Text;
} // namespace engine

namespace Pelcro {
class AI;
}

namespace Pelcro::Shopping {

class Shop;

// The sign that floats over an open shop: its stock, its seats, and how far the serving has come. It is more than a
// view, for those who come in while one customer is being served are all let out with that one. Its part is ShopInfo.
class UI_ShopInfo : public Component {
public:
    int m_ShopId = -1;
    // Customers inside over capacity. The shop writes it.
    Ref<Text> Text_Capacity;

    void Init();
    Ref<Image> GuidePos();
    void Describe(Fields& fields) override;

    // Stock.
    void StockOut(bool isOn) { m_Stockout = isOn; }
    void GoodsDecreaseEffect();
    void MaxShow(float fill);

    // Seats: how many there are, and how many are taken.
    void ShopCustomerInt(int len);
    void SettingShopCustomerInt(int len);

    // Serving. A customer has come in; and what one is about to pay, for the takings that float up.
    void GenerateCustomerInfo(Ref<AI> ai);
    Decimal aiTxt(const AI& curAi);

private:
    enum class Popularity { Idle, Showing, CoolingDown };

    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;

    void shopNumObj();
    void ShowStock();
    void ShowBossMark(bool bossIsInside);
    void ShowServiceBoost();
    void UpdatePopularity();
    void PunchCapacity();
    void FollowService();
    void SettleBatch();

    Ref<Shop> shop;
    Ref<Image> m_GuidePos;
    Ref<SceneObject> BossVip_Obj;

    Ref<Image> shopBar, shopIocn, forbid_Img;
    Ref<Text> shopBarNum_Text, Max_Text;
    SpritePtr redImg, greenImg;
    Ref<SceneObject> maxImage, Image_Stockout, m_GoodsEffectRoot;
    Ref<Button> Image_Stockout_Btn;
    Ref<ParticleSystem> m_GoodsDecreaseEffect;
    Observable<bool> m_Stockout{false};

    Ref<SceneObject> shopNum_Obj, CapShopRoot, ShopCustomerInfo;
    std::vector<Ref<SceneObject>> ShopCustomer;
    bool doAnimComp = true;

    Ref<SceneObject> ShopCD;
    Ref<Image> m_HpImage;
    SpritePtr visitor_01, visitor_02;
    // The customer whom the ring follows, the time their visit began with, and the rest of the batch.
    Ref<AI> m_AI;
    float m_Max = 0;
    std::vector<Ref<AI>> ais;
    Subscription m_Service;
    bool m_AICirt = false;

    Ref<SceneObject> aiNumPop;
    Ref<Text> aiNum_Text, Content_Text;
    Popularity StopPopCtnTime = Popularity::Idle;
    float timer = 0;
};

} // namespace Pelcro::Shopping

namespace Pelcro {
using Shopping::UI_ShopInfo;
}
