/*
 * Keeps a shop's sign up to date and settles the customers' payments. Stock, popularity and the
 * boss mark follow watched values set up in OnStart, which needs Init to have found the shop
 * first. Customers arrive through GenerateCustomerInfo: the first becomes m_AI and its
 * m_ShoppingTime drives the ring, while later ones wait in ais. When that time runs out,
 * SettleBatch rings up the whole batch and leaves m_AI empty for the next one.
 */
#include "panels/shop/UI_ShopInfo.h"

#include "data/save/TimerName.h"
#include "engine/core/Log.h"
#include "engine/motion/ParticleSystem.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Fields.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/ActionExtension.h"
#include "foundation/LanguageMgr.h"
#include "foundation/effects/EffectMgr.h"
#include "foundation/ui/UIMgr.h"
#include "panels/town/Panel_Plant.h"
#include "shops/Shop.h"
#include "shops/customers/AI.h"
#include "shops/customers/AIMgr.h"
#include "shops/customers/Sale.h"
#include "town/CDMgr.h"
#include "town/DataMgr.h"
#include "town/rules/BossRules.h"

namespace Pelcro::Shopping {
namespace {

constexpr TextKey kPopular{30, 6};
constexpr TextKey kMax{32, 12};

// The limit itself counts as low: 20 of 100 shows the red bar, 21 the green one.
constexpr float kLowStock = 0.2f;

// A new shop has its moment before the sign pops up over it.
constexpr float kPopDelay = 1.2f;
constexpr float kPopSeconds = 0.5f;
constexpr float kPunchScale = 1.2f;
constexpr float kPunchSeconds = 0.3f;

// The two boosts add up, 15 and 100 making 115. This is text alone and does not alter the sum it
// is appended to.
std::string_view BoostSuffix()
{
    const bool doubled = CDMgr::IsRunning(TimerName::kDoubleIncome);
    if (CDMgr::IsRunning(TimerName::kVideoBoost))
        return doubled ? " +115%" : " +15%";
    return doubled ? " +100%" : "";
}

} // namespace

REGISTER_COMPONENT(UI_ShopInfo);

void UI_ShopInfo::Describe(Fields& fields)
{
    BIND(fields, shopBar, shopBarNum_Text, shopIocn, forbid_Img, redImg, greenImg, maxImage, Max_Text);
    BIND(fields, Image_Stockout, Image_Stockout_Btn, m_GoodsEffectRoot);
    BIND(fields, CapShopRoot, ShopCustomerInfo, shopNum_Obj, Text_Capacity);
    BIND(fields, ShopCD, m_HpImage, visitor_01, visitor_02);
    BIND(fields, aiNumPop, aiNum_Text, Content_Text, BossVip_Obj);
}

void UI_ShopInfo::Init()
{
    // m_ShopId must be set before this, as its default of -1 is no more than a placeholder.
    shop = Hub().GetShopById(m_ShopId);
    shopBar->SetActive(false);
}

// Looked up by name on the first call and kept. The sign must have a child called GuidePos.
Ref<Image> UI_ShopInfo::GuidePos()
{
    if (!m_GuidePos)
        m_GuidePos = Object().Find("GuidePos")->Get<Image>();
    return m_GuidePos;
}

void UI_ShopInfo::OnEnable()
{
    Later(kPopDelay, [this] { shopNumObj(); });
}

void UI_ShopInfo::shopNumObj()
{
    shopNum_Obj->SetActive(true);
    shopNum_Obj->SetScale(0);
    // The seats appear after the sign has grown to full size, not along with it.
    TweenScale(shopNum_Obj, 1, kPopSeconds).Ease(Ease::Linear).Then([this] { CapShopRoot->SetActive(true); });
}

void UI_ShopInfo::OnStart()
{
    // The text and the bar depend on both storage and stock, so a change in either redraws them.
    Watch(shop->m_StorageData->m_Storage, [this] { ShowStock(); });
    Watch(shop->GetShopData().m_Inventory, [this] { ShowStock(); });
    Watch(m_Stockout, [this](bool isOut) { Image_Stockout->SetActive(isOut); });
    Listen(Image_Stockout_Btn->Clicked, [] { UIMgr::ShowPanel<Panel_Plant>(); });
    const SceneObject& effect = Instantiate(EffectMgr::Instance().Effect_GoodsDecrease, m_GoodsEffectRoot);
    m_GoodsDecreaseEffect = effect.Child(0).Get<ParticleSystem>();

    Content_Text->SetText(LanguageMgr::GetTranstion(kPopular));
    aiNum_Text->SetText(LanguageMgr::GetTranstion(kPopular));
    // Only the rise to true matters here; UpdatePopularity ends the showing by its own timer.
    Watch(shop->isPopularityShow, [this](bool popular) {
        if (popular)
            StopPopCtnTime = Popularity::Showing;
    });
    Watch(GameMgr::GetCurrentAIMgr()->shopVipShow, [this](bool bossIsInside) { ShowBossMark(bossIsInside); });
}

void UI_ShopInfo::OnUpdate()
{
    if (ShopCD->IsActive())
        ShowServiceBoost();
    UpdatePopularity();
}

// Stock.

void UI_ShopInfo::ShowStock()
{
    const int stock = shop->GetShopData().m_Inventory, storage = shop->m_StorageData->m_Storage;
    shopBarNum_Text->SetText(Format("{0}/{1}", stock, storage));
    // Zero storage would divide by zero, so it counts as an empty share: the bar keeps its old
    // fill but turns red, and the forbidden mark shows. A stock of 30 in a storage of 120 gives
    // 0.25.
    const float share = storage == 0 ? 0 : static_cast<float>(stock) / storage;
    if (storage != 0) {
        shopBar->SetFillAmount(share);
        MaxShow(share);
    }
    shopBar->SetSprite(share <= kLowStock ? redImg : greenImg);
    shopIocn->SetEnabled(share > 0);
    forbid_Img->SetEnabled(share <= 0);
}

void UI_ShopInfo::MaxShow(float /*fill*/)
{
    maxImage->SetActive(false);
    Max_Text->SetText(LanguageMgr::GetTranstion(kMax));
}

void UI_ShopInfo::GoodsDecreaseEffect()
{
    // The effect is created in OnStart, so a call before that does nothing.
    if (m_GoodsDecreaseEffect)
        m_GoodsDecreaseEffect->Play();
}

// Seats.

void UI_ShopInfo::ShopCustomerInt(int len)
{
    while (std::ssize(ShopCustomer) < len)
        ShopCustomer.emplace_back(Duplicate(ShopCustomerInfo, CapShopRoot));
    // Trims from the back, and takes a negative length as 0 so that pop_back never meets an empty
    // list. With 3 seats, a length of 5 adds two and a length of 1 destroys two.
    for (; std::ssize(ShopCustomer) > std::max(len, 0); ShopCustomer.pop_back())
        ShopCustomer.back()->Destroy();
}

void UI_ShopInfo::SettingShopCustomerInt(int len)
{
    for (int seat = 0; seat < std::ssize(ShopCustomer); ++seat)
        ShopCustomer[seat]->Child(0).SetActive(seat < len);
}

void UI_ShopInfo::PunchCapacity()
{
    // The flag is true while no punch is running. Customers who enter during one do not start a
    // second tween on the same text.
    if (!std::exchange(doAnimComp, false))
        return;
    TweenScale(Text_Capacity, kPunchScale, kPunchSeconds).Then([this] {
        Text_Capacity->Object().SetScale(1);
        doAnimComp = true;
    });
}

// Serving.

void UI_ShopInfo::GenerateCustomerInfo(Ref<AI> ai)
{
    PunchCapacity();
    if (!ai)
        return;
    // Joins the running batch without a subscription of its own, since it will be settled along
    // with m_AI.
    if (m_AI)
        return ais.push_back(ai);
    m_AI = ai;
    m_Max = ai->m_ShoppingTime;
    ShopCD->SetActive(true);
    m_Service = Listen(ai->m_ShoppingTime.Changed(), [this] { FollowService(); });
    // Draws the ring now instead of waiting for the first change of the time.
    FollowService();
}

void UI_ShopInfo::FollowService()
{
    const float secondsLeft = m_AI->m_ShoppingTime, end = m_AI->m_BuffTime;
    if (secondsLeft <= 0)
        return SettleBatch();
    // The ring is full when the time left has fallen to m_BuffTime. With a start of 10 and an end
    // of 2, 6 seconds left gives 1 - 4/8, or half. An equal start and end would divide by zero.
    m_HpImage->SetFillAmount(m_Max == end ? 0 : 1 - (secondsLeft - end) / (m_Max - end));
}

// The others follow the served customer out in quick succession, and all their takings float up as one sum.
void UI_ShopInfo::SettleBatch()
{
    // Ended before m_AI is emptied, because FollowService reads m_AI without a check.
    m_Service.End();
    m_HpImage->SetFillAmount(1);
    ShopCD->SetActive(false);

    Decimal total = aiTxt(*std::exchange(m_AI, nullptr));
    int place = 0;
    for (const Ref<AI>& customer : std::exchange(ais, {})) {
        // An upgrade in mid-batch can let a later customer out first, and on to another shop.
        if (!customer || !customer->IsServedAt(*shop))
            continue;
        total += aiTxt(*customer);
        // The place counts only customers still here, so the waits are one, two, three times
        // AIshopCD with no gap for those skipped.
        customer->m_ShoppingTime = Constants().AIshopCD * ++place;
    }
    shop->PlayGoldEffect(GetLongString(total).append(BoostSuffix()), std::exchange(m_AICirt, false));
}

Decimal UI_ShopInfo::aiTxt(const AI& curAi)
{
    // Outside day time nothing is rung up and the customer adds 0.
    if (!Hub().m_DayTime)
        return 0;
    const Sale sale = RingUp(*shop, curAi.m_CurrentConsumeList);
    // One critical sale marks the whole batch, until SettleBatch resets the flag.
    m_AICirt |= sale.critical;
    return curAi.m_AiData.ConsumeShow(sale.amount);
}

void UI_ShopInfo::ShowServiceBoost()
{
    static const std::string serviceBoost = TimerName::kServiceBoost;
    // The sprite is set only when it differs, as this runs each frame while the ring is shown.
    if (const SpritePtr& ring = CDMgr::IsRunning(serviceBoost) ? visitor_02 : visitor_01;
        m_HpImage->GetSprite() != ring)
        m_HpImage->SetSprite(ring);
}

// Marks.

void UI_ShopInfo::UpdatePopularity()
{
    if (StopPopCtnTime == Popularity::Idle)
        return;
    const bool showing = StopPopCtnTime == Popularity::Showing;
    const bool over = timer >= (showing ? Constants().aiNumPopCtnTime : Constants().aiNumPopCdTime);
    aiNumPop->SetActive(showing && !over);
    // The timer returns to 0 at the end of each phase, so showing and cooling down are timed
    // separately.
    timer = over ? 0 : timer + World::DeltaTime();
    if (!over)
        return;
    // Showing leads to CoolingDown and that to Idle. The shop's flag is cleared only at the last
    // step, so it stays set through the cool-down.
    StopPopCtnTime = showing ? Popularity::CoolingDown : Popularity::Idle;
    if (!showing)
        shop->isPopularityShow = false;
}

void UI_ShopInfo::ShowBossMark(bool bossIsInside)
{
    const Ref<AI> boss = APPStaticFunction::boss_Obj ? APPStaticFunction::boss_Obj->Get<AI>() : nullptr;
    if (boss && !boss->m_CurrentShop)
        Log::Info("=======AInull=====");
    // The watched flag is shared by the signs, so each checks that the boss is in its own shop.
    BossVip_Obj->SetActive(bossIsInside && boss && boss->m_CurrentShop == shop);
}

} // namespace Pelcro::Shopping
