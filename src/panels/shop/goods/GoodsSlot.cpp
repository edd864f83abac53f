/*
 * Draws the cards for a shop's goods and tells whether a slot's next step can be paid for.
 * GoodsSlot.Init ties a tile to its GoodsData and to the section: data changes redraw the tile,
 * and taps go to the section, which handles them. ClearData undoes those ties and must run before
 * the data goes away or the tile is given another slot. GoodsSlotHelp fills the same kind of card
 * once, with no subscriptions.
 */
#include "panels/shop/goods/GoodsSlot.h"

#include "engine/core/Log.h"
#include "engine/motion/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/ActionExtension.h"
#include "foundation/MusicMgr.h"
#include "foundation/assets/SpriteMgr.h"
#include "panels/shop/sections/Product.h"
#include "town/DataMgr.h"

namespace Pelcro {

REGISTER_COMPONENT(GoodsSlot);
REGISTER_COMPONENT(GoodsSlotHelp);

bool PayForNextStep(const GoodsData& goods, bool pay)
{
    const GoodsDictionaryProperty& step = Shopping::ProductData::PendingRow(goods);
    if (step.pointCostType == GoodsCurrency::Gold)
        return Hub().UseGold(step.pointCost, pay);
    // Any currency other than gold or diamonds gives false, with nothing taken.
    return step.pointCostType == GoodsCurrency::Diamond && Hub().UseDiamond(step.pointCost.ToInt(), pay);
}

void GoodsTile::Describe(Fields& fields)
{
    BIND(fields, Locked_Obj, Unlocked_Obj, SlotImage_Img, SlotSketchImage_Img, m_BoardImg, GoodsText);
    BIND(fields, LockedSprite, UnlockedSprite);
}

void GoodsTile::ShowGoods(int shopId, int goodsId, bool unlocked)
{
    const SpritePtr picture = SpriteMgr::GetGoodsIconSpriteById(shopId, goodsId);
    SlotImage_Img->SetSprite(picture);
    SlotSketchImage_Img->SetSprite(picture);
    Unlocked_Obj->SetActive(unlocked);
    Locked_Obj->SetActive(!unlocked);
    m_BoardImg->SetSprite(unlocked ? UnlockedSprite : LockedSprite);
}

void GoodsTile::ShowPrice(const GoodsDictionaryProperty& row)
{
    GoodsText->SetText("+" + GetLongString(row.priceBase));
}

void GoodsSlot::Describe(Fields& fields)
{
    GoodsTile::Describe(fields);
    BIND(fields, Level_Obj, LevelText, HelpBtn, click_Img, NotZY_Img, addGood_Img, tips_Img, maxTxt_Img,
         m_NewGoodsBurst, mTime);
}

void GoodsSlot::Init(int index, GoodsData& data, Product& section)
{
    // A pointer to the caller's data, not a copy, so later changes are seen here.
    m_GoodsData = &data;
    // The price shown comes from the row of this slot's type at breakRank 0, not from the goods it
    // has reached.
    for (const auto& [id, row] : GetGoodsDictionaryData(data.m_ShopId)->GoodsDictionaryDataArray)
        if (row.type == index && row.breakRank == 0)
            ShowPrice(row);
    LevelText->SetText(std::to_string(data.m_TotalLevel));
    ShowImg();

    const auto onNewGoods = [this] {
        ShowImg();
        GoodsEffect();
    };
    Listen(data.m_GoodsId.Changed(), onNewGoods).AddTo(disposables);
    Listen(data.m_Status.Changed(), onNewGoods).AddTo(disposables);
    Listen(data.m_TotalLevel.Changed(), [this](int level) { OnLevelRaised(level); }).AddTo(disposables);
    // Polled each frame because the player's gold and diamonds can change without any change in
    // this slot's data.
    EveryFrame([this] { StatusIocnType(); }).AddTo(disposables);

    // The section holds this tile, so it outlives these.
    Watch(section.slot, [this, index](int selected) {
        click_Img->SetActive(selected == index);
        HelpBtn->SetActive(selected == index);
    }).AddTo(disposables);
    Listen(Get<Button>()->Clicked, [&section, index] {
        PlaySound(Sounds::kClick);
        section.OnBtnLvUPAdopt(index);
    }).AddTo(disposables);
    Listen(HelpBtn->Clicked, [&section, index] { section.OnBtnHelp(index); }).AddTo(disposables);
}

void GoodsSlot::ClearData()
{
    // The subscriptions go first, since their callbacks use m_GoodsData without a check.
    disposables.Clear();
    m_GoodsData = nullptr;
}

bool GoodsSlot::IsZYTypeUp() const
{
    // A slot at Max is ruled out before its next step is looked up. Passing false asks about the
    // price without taking it.
    return m_GoodsData->m_Status != GoodsStatus::Max && PayForNextStep(*m_GoodsData, false);
}

void GoodsSlot::ShowImg()
{
    ShowGoods(m_GoodsData->m_ShopId, m_GoodsData->m_GoodsId, m_GoodsData->IsUnlocked());
    Level_Obj->SetActive(m_GoodsData->IsUnlocked());
    maxTxt_Img->SetActive(m_GoodsData->m_Status == GoodsStatus::Max);
    StatusIocnType();
}

// An unlocked slot shows the raise mark or nothing, a locked one shows either "can unlock" or
// "cannot unlock". At Max no mark is left, as IsZYTypeUp is false.
void GoodsSlot::StatusIocnType()
{
    const bool unlocked = m_GoodsData->IsUnlocked();
    const bool affordable = IsZYTypeUp();
    tips_Img->SetActive(unlocked && affordable);
    addGood_Img->SetActive(!unlocked && affordable);
    NotZY_Img->SetActive(!unlocked && !affordable);
}

void GoodsSlot::GoodsEffect()
{
    // Goods and status can change together and each calls this, so a burst already running is not
    // started again.
    if (tweener)
        return;
    m_NewGoodsBurst->Play();
    // With the default mTime of 0.7, the picture grows for 0.14 seconds and shrinks back for 0.28.
    tweener = TweenScale(SlotImage_Img, 1.3f, mTime * 0.2f)
                  .Next(TweenScale(SlotImage_Img, 1, mTime * 0.4f).Ease(Ease::InExpo));
}

void GoodsSlot::OnLevelRaised(int level)
{
    LevelText->SetText(std::to_string(level));
    Log::Info("当前格子等级：" + std::to_string(level));
    // Counts one raise for each change of level, whatever the size of the step.
    Hub().SetTaskDayNumId(DailyCounter::kGoodsRaised, 1);
    // Stops the tween of an earlier raise, which would otherwise fight with the new one over the
    // scale.
    KillTweens(LevelText);
    TweenScale(LevelText, 3, 0.15f).Next(TweenScale(LevelText, 1, 0.15f));
}

void GoodsSlotHelp::Init(const GoodsData& data, int id)
{
    ShowPrice(*GetGoodsDictionaryData(data.m_ShopId)->GetGoodsDictionaryDataByID(id));
    // Goods up to the slot's current id show as unlocked: with 103 reached, 102 and 103 are open
    // and 104 is locked. In a slot not yet unlocked, all are locked.
    ShowGoods(data.m_ShopId, id, data.IsUnlocked() && data.m_GoodsId >= id);
}

} // namespace Pelcro
