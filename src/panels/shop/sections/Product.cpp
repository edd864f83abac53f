/*
 * Drives the goods section: tile selection, help, purchase and display. Init binds the data to the
 * tiles and picks a slot, and from then on slot says which goods the texts and the purchase button
 * refer to. A click on that button goes from payment to Raise, which changes the goods, and then
 * to Refresh, which redraws from the changed goods. RefreshButton also runs every frame, because
 * the currencies can change outside this section. InitEffect must come before Init, which stops
 * the effect it makes.
 */
#include "panels/shop/sections/Product.h"

#include "engine/motion/ParticleSystem.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/ActionExtension.h"
#include "foundation/LanguageMgr.h"
#include "foundation/MusicMgr.h"
#include "foundation/effects/UIAnimation.h"
#include "foundation/ui/UIMgr.h"
#include "panels/shop/Panel_Shop.h"
#include "panels/shop/Panel_Supply.h"
#include "panels/shop/goods/GoodsSlot.h"
#include "panels/shop/goods/ImageNotice.h"
#include "shops/ShopTexts.h"
#include "town/DataMgr.h"

namespace Pelcro {
namespace {

using Shopping::ProductData;

constexpr TextKey kUpgrade{2, 22};
constexpr TextKey kUnlock{19, 12};
constexpr TextKey kNextPrice{18, 17};
constexpr TextKey kAddedPrice{18, 25};
constexpr TextKey kAddedUnits{18, 35};
constexpr TextKey kUnitPrice{18, 30};

} // namespace

REGISTER_COMPONENT(Product);

void Product::Describe(Fields& fields)
{
    BIND(fields, Slots, SlotsHelp, ProductHelp_Obj, Supply_Btn, Inventory_Text, titleYellow_Img, titleRed_Img);
    BIND(fields, curGoodsName_txt, GoodsText, CurrentLevel, ProductDetailText, CurrentSlotLevelSlider, SliderParticle);
    BIND(fields, goldTitle_Obj, goldTitle_Text, shopNum_Obj, shopNum_Text);
    BIND(fields, ProductLevelUpBtn, ProductTitleUpCost, ProductLevelUpCost, GoldIcon, DiamondIcon, TechIcon);
    BIND(fields, ProductMaxObj, m_EffectRoot);
    BIND_ACTION(fields, CloseHelp);
}

void Product::InitEffect()
{
    m_IncomeEffect = MakeUpgradeEffect(m_EffectRoot);
}

void Product::Init(std::shared_ptr<ProductData> data)
{
    ClearData();
    m_ProductData = std::move(data);
    // Forgetting the last selection keeps the choice made at the end of Init from opening the
    // help.
    helpShow = kNoSlot;
    m_IncomeEffect->Stop();

    for (int index = 0; index < std::ssize(Slots); ++index) {
        GoodsData& goods = Goods(index);
        if (goods.IsMax(index))
            goods.m_Status = GoodsStatus::Max;
        GetGoodsSlot(index)->Init(index, goods, *this);
    }
    Listen(ProductLevelUpBtn->Clicked, [this] { OnClickGoodsLVUpBtn(); }).AddTo(disposables);
    Listen(Supply_Btn->Clicked, [this] { OpenSupply(); }).AddTo(disposables);
    EveryFrame([this] { RefreshButton(); }).AddTo(disposables);
    OnBtnLvUPAdopt(FirstAffordableSlot());
}

void Product::ClearData()
{
    ShopSection::ClearData();
    for (const Ref<GoodsSlot>& tile : Slots)
        tile->ClearData();
    m_ProductData = nullptr;
}

Ref<GoodsSlot> Product::GetGoodsSlot(int index) const
{
    return index < std::ssize(Slots) ? At(Slots, index) : nullptr;
}

// Falls back to slot 0 when no tile reports IsZYTypeUp. It asks the tiles, so they have to be
// initialised first.
int Product::FirstAffordableSlot() const
{
    const auto found = std::ranges::find_if(Slots, [](const Ref<GoodsSlot>& tile) { return tile->IsZYTypeUp(); });
    return found == Slots.end() ? 0 : static_cast<int>(found - Slots.begin());
}

void Product::OnBtnLvUPAdopt(int m_slot)
{
    // With helpShow at -1, a first tap on slot 2 stores 2 and keeps the help closed, and a second
    // tap finds 2 there and opens it. Closing the help leaves helpShow alone, so the next tap on
    // slot 2 opens it again.
    const bool again = std::exchange(helpShow, m_slot) == m_slot;
    // OnBtnHelp fills its rows from slot, not from its argument, so slot is set first.
    slot = m_slot;
    OnBtnHelp(again ? m_slot : kNoSlot);
    Refresh(false);
}

void Product::OnBtnHelp(int n)
{
    ProductHelp_Obj->SetActive(n != kNoSlot);
    if (n == kNoSlot)
        return;
    // Each row of the selected slot's type fills the help entry at its breakRank, so SlotsHelp
    // needs an entry for each such rank.
    for (const auto& [id, row] : GetGoodsDictionaryData(m_ProductData->m_ShopId)->GoodsDictionaryDataArray)
        if (row.type == slot)
            At(SlotsHelp, row.breakRank)->Init(Goods(slot), id);
}

void Product::OnClickGoodsLVUpBtn()
{
    m_EffectRoot->SetWorldPosition(GetGoodsSlot(slot)->Object().WorldRect().Centre());
    m_IncomeEffect->PlayAnitiom();
    PlaySound(Sounds::kUpgrade);

    GoodsData& goods = Goods(slot);
    // A finished slot is turned away before any payment. Passing true pays, while RefreshButton
    // passes false only to ask.
    if (goods.IsMax(slot) || !PayForNextStep(goods, true))
        return;
    Raise(goods);
    Refresh(true);
}

void Product::Raise(GoodsData& goods)
{
    // Locked goods are opened by this step, and their id and level are not advanced here.
    if (!goods.IsUnlocked())
        return goods.OneStatrUp();
    ++goods.m_GoodsId;
    ++goods.m_TotalLevel;
    if (goods.IsMax(slot)) {
        goods.m_Status = GoodsStatus::Max;
        UIMgr::ShowPanel<ImageNotice>({.ShopId = goods.m_ShopId, .GoodsId = goods.m_GoodsId});
    }
}

void Product::OnGoodsLevelUp()
{
    Hub().GetShopById(m_ProductData->m_ShopId)->OnGoodsLevelUp();
}

void Product::OpenSupply() const
{
    PlaySound(Sounds::kClick);
    List<int> onSale;
    for (const auto& [index, goods] : m_ProductData->m_ShopData->m_Goods)
        if (goods.IsUnlocked())
            onSale.Add(goods.m_GoodsId);
    UIMgr::ShowPanel<Panel_Supply>()->Init(*m_ProductData->m_ShopData, std::move(onSale));
}

void Product::Refresh(bool raised)
{
    const GoodsData& goods = Goods(slot);
    curGoodsName_txt->SetText(LanguageMgr::GetTranstion(goods.Row().name));
    GoodsText->SetText(Format("+{0}%", goods.Row().goldTxt));
    ShowLevel(goods, raised);
    ShowNextStep(goods);
    ShowUnitPrice(raised);
    RefreshButton();
}

void Product::ShowLevel(const GoodsData& goods, bool raised)
{
    const int level = goods.IsUnlocked() ? goods.IsLV() : 0;
    const int levels = GetGoodsDictionaryMaxLevel(goods.m_ShopId, slot);
    const float share = static_cast<float>(level) / static_cast<float>(levels);
    CurrentLevel->SetText(Format("LV:{0}/{1}", level, levels));

    // A fill still running from an earlier purchase would overwrite the value set below.
    KillTweens(CurrentSlotLevelSlider);
    if (!raised)
        return CurrentSlotLevelSlider->SetFillAmount(share);
    TweenFill(CurrentSlotLevelSlider, share, 0.1f);
    // At level 3 of 12 the share is 0.25, so the particles sit at a quarter of the width, where
    // the new fill ends.
    SliderParticle->Object().SetAnchor({share, 0.5f});
    SliderParticle->Play();
}

// Locked goods show the price and units that unlocking brings, and unlocked goods show the next
// price or the top-level text. The cost and its icon come from the pending row in both cases.
void Product::ShowNextStep(const GoodsData& goods)
{
    const GoodsDictionaryProperty& step = ProductData::PendingRow(goods);
    const bool locked = !goods.IsUnlocked();
    const bool finished = goods.m_Status == GoodsStatus::Max;

    ProductDetailText->SetActive(!locked);
    ProductDetailText->SetText(finished ? ShopTexts::TopLevel()
                                        : LanguageMgr::GetTranstion(kNextPrice, GetLongString(step.priceBase)));
    goldTitle_Obj->SetActive(locked);
    goldTitle_Text->SetText(
        LanguageMgr::GetTranstion(kAddedPrice, "+" + GetLongString(goods.Price(GoodsData::kWithoutManager))));
    shopNum_Obj->SetActive(locked);
    shopNum_Text->SetText(LanguageMgr::GetTranstion(kAddedUnits, Format("+{0}", step.consumer)));

    ProductMaxObj->SetActive(finished);
    ProductLevelUpBtn->SetActive(!finished);
    ProductTitleUpCost->SetText(LanguageMgr::GetTranstion(locked ? kUnlock : kUpgrade));
    ProductLevelUpCost->SetText(GetLongString(step.pointCost));
    GoldIcon->SetActive(step.pointCostType == GoodsCurrency::Gold);
    DiamondIcon->SetActive(step.pointCostType == GoodsCurrency::Diamond);
    TechIcon->SetActive(step.pointCostType == GoodsCurrency::Research);
}

// The plain price of a unit, and beside it what the manager and the finished goods add.
void Product::ShowUnitPrice(bool raised)
{
    const Decimal plain = m_ProductData->GetSinglePrice(GoodsData::kWithoutManager);
    // With a plain price of 100, a managed price of 120 and 15 from finished goods, the extra is
    // 120 - 100 + 15 = 35.
    const Decimal extra =
        m_ProductData->GetSinglePrice(GoodsData::kWithManager) - plain + m_ProductData->GetMaxGoodsShowTxt();
    const std::string line =
        LanguageMgr::GetTranstion(kUnitPrice, GetLongString(plain)) + Panel_Shop::IsNpcShopGoldAdd(extra);

    Panel_Shop& panel = Panel();
    // The old text has to be compared before it is replaced. A purchase that leaves the line
    // unchanged plays no animation.
    if (raised && line != panel.goldExp_Text->GetText())
        panel.OnDoShopTxtAnim(Panel_Shop::Line::Price);
    panel.goldExp_Text->SetText(line);
}

void Product::RefreshButton()
{
    ProductLevelUpBtn->SetInteractable(PayForNextStep(Goods(slot), false));
}

} // namespace Pelcro
