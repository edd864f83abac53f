/*
 * Keeps the summary lines of the open shop up to date. WatchFigures sets the starting values, then
 * polls units each frame and earnings and gold less often, while stock, diamonds and the building
 * follow their own change signals. The remembered values tell whether a line has changed and
 * should pulse. The shop, its manager id and the product section must be in place first, and the
 * caller clears disposables.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/ActionExtension.h"
#include "foundation/LanguageMgr.h"
#include "foundation/assets/SpriteMgr.h"
#include "foundation/effects/UIAnimation.h"
#include "panels/shop/Panel_Shop.h"
#include "panels/shop/sections/Product.h"
#include "shops/ManagerBonus.h"
#include "shops/ShopTexts.h"
#include "town/DataMgr.h"

namespace Pelcro {
namespace {

constexpr TextKey kInStock{18, 13};
constexpr TextKey kSoldOut{18, 14};
constexpr TextKey kStock{18, 15};
constexpr TextKey kUnitsSummary{18, 26};
constexpr TextKey kStockSummary{18, 28};

constexpr Color kStockBrown = Color::Bytes(176, 84, 23);
// At 60 frames a second, earnings and gold are looked at 12 times a second.
constexpr int kFramesPerRefresh = 5;

} // namespace

void Panel_Shop::WatchFigures()
{
    // Brings the earnings up to date before they are remembered, so that opening the panel doesn't
    // look like a rise and set off the effect.
    m_Shop->UpdateEarning();
    m_RecentEarnValue = m_Shop->m_EarningPerPerson;
    // A tween left from an earlier showing could still change the text or leave the label
    // enlarged.
    KillTweens(Earn_Text);
    Earn_Text->Object().SetScale(1);
    Earn_Text->SetText(GetLongString(m_RecentEarnValue));
    m_IncomeEffect->Stop();
    // Zero stands for nothing shown yet, so the first count is written without a pulse.
    isdoTxtshopNum = 0;
    IsShopGoodsNum();
    ShowGold();

    EveryFrame([this] {
        IsShopGoodsNum();
        if (World::Frame() % kFramesPerRefresh == 0) {
            ShowEarnings();
            ShowGold();
        }
    }).AddTo(disposables);
    Watch(Player().Diamond, [this](int64_t diamonds) {
        ResearchPoint_Text->SetText(std::to_string(diamonds));
    }).AddTo(disposables);
    // Stock and room both appear in the same lines, so a change in either redraws them.
    Watch(m_Shop->GetShopData().m_Inventory, [this] { ShowStock(); }).AddTo(disposables);
    Listen(m_Shop->m_StorageData->m_Storage.Changed(), [this] { ShowStock(); }).AddTo(disposables);
    Watch(m_Shop->m_CapacityData->m_Level, [this](int level) { ShowBuilding(level); }).AddTo(disposables);
}

void Panel_Shop::ShowBuilding(int capacityLevel)
{
    // Picks the highest listed level that has been reached, in whatever order they are listed.
    // With levels 1, 10 and 25 and a capacity level of 12, the picture is that of 10; with none
    // reached it is that of 0.
    int lookLevel = 0;
    for (const int level : m_Shop->m_ShopProperty->image)
        if (level <= capacityLevel)
            lookLevel = std::max(lookLevel, level);
    Building_Img->SetSprite(SpriteMgr::GetShopPanelShopSpriteById(m_ShopId, lookLevel));
}

void Panel_Shop::IsShopGoodsNum()
{
    const int units = m_Shop->m_ProductData->SalesCount();
    if (units == isdoTxtshopNum)
        return;
    // The exchange stores the new count and answers the old one: going from 0 to 4 is silent,
    // going from 4 to 6 pulses.
    if (std::exchange(isdoTxtshopNum, units) != 0)
        OnDoShopTxtAnim(Line::Units);

    // The manager's share is shown apart. Of 6 units with 2 from the manager, the line says 4 and
    // adds a bonus of 2; if all come from the manager, the first part is blank.
    const int fromManager = Shopping::ManagerBonus::Units(m_Shop->GetShopData().m_CurrentManager);
    const std::string own = units == fromManager ? "" : std::to_string(units - fromManager);
    shopExp_Text->SetText(LanguageMgr::GetTranstion(kUnitsSummary, own) + ShopTexts::Bonus(fromManager));
}

void Panel_Shop::ShowEarnings()
{
    if (m_RecentEarnValue == m_Shop->m_EarningPerPerson)
        return;
    // Remembered before the tween starts, so the next polls see no change and let it finish. The
    // text is swapped at the peak, after 0.2 seconds, and reads the member, so it shows the latest
    // value.
    m_RecentEarnValue = m_Shop->m_EarningPerPerson;
    KillTweens(Earn_Text);
    TweenScale(Earn_Text, 1.5f, 0.2f)
        .Then([this] { Earn_Text->SetText(GetLongString(m_RecentEarnValue)); })
        .Next(TweenScale(Earn_Text, 1, 0.1f));
    m_IncomeEffect->PlayAnitiom();
}

void Panel_Shop::ShowGold()
{
    Gold_Text->SetText(GetLongString(CurrentTown().Gold));
}

void Panel_Shop::ShowStock()
{
    const int stock = m_Shop->GetShopData().m_Inventory;
    const int room = m_Shop->m_StorageData->m_Storage;
    // The summary splits off the manager's share and the heading doesn't. With a stock of 30 and
    // room for 100, of which 20 are the manager's, the summary says 30/80 plus a bonus of 20, and
    // the heading 30/100.
    const int fromManager = Shopping::ManagerBonus::Storage(shopNpcId);
    shopNum_Text->SetText(LanguageMgr::GetTranstion(kStockSummary, Format("{0}/{1}", stock, room - fromManager)) +
                          ShopTexts::Bonus(fromManager));

    Text& heading = *m_Product->InventoryText();
    heading.SetText(LanguageMgr::GetTranstion(stock > 0 ? kInStock : kSoldOut,
                                              LanguageMgr::GetTranstion(kStock, Format("{0}/{1}", stock, room))));
    // Without room there is no share to work out, so the heading keeps its last look.
    if (room != 0)
        heading.SetColor(OnFillTitleImg(static_cast<float>(stock) / static_cast<float>(room)));
}

// Dresses the goods' heading for the share of the storage that is filled, and answers the colour of its words.
Color Panel_Shop::OnFillTitleImg(float f)
{
    // A share exactly at the limit does not count as low. The pulse is started only if none is
    // running, since this is called at every change of stock.
    const bool low = f < Constants().TitleImgColor;
    m_Product->titleRed_Img->SetActive(low);
    m_Product->titleYellow_Img->SetActive(!low);
    if (!low)
        StopRestockPulse();
    else if (!doSuppl)
        doSuppl = TweenScale(SupplyAnim_Obj, 1.1f, 1.3f).Ease(Ease::Linear).Loops(Tween::kForever, LoopType::Yoyo);
    return low ? kWhite : kStockBrown;
}

void Panel_Shop::StopRestockPulse()
{
    // Stopping the endless tween can leave the object at any size up to 1.1, so its scale is put
    // back.
    doSuppl.Kill();
    SupplyAnim_Obj->SetScale(1);
}

Text& Panel_Shop::LabelOf(Line line) const
{
    // The order must match that of the Line enum, whose value is the index here. A new line needs
    // its label at the same place.
    const std::array labels{shopNum_Text, capacity_Text, goldExp_Text, shopExp_Text, ServiceDetail_Text};
    return *At(labels, static_cast<int>(line));
}

void Panel_Shop::OnDoShopTxtAnim(Line line)
{
    // A line that is already pulsing ignores further calls until its tween ends and takes it out
    // of the set.
    if (!doAnimComps.insert(line).second)
        return;
    TweenScale(LabelOf(line), 1.1f, 0.3f).Ease(Ease::Linear).Then([this, line] {
        LabelOf(line).Object().SetScale(1);
        doAnimComps.erase(line);
    });
}

std::string Panel_Shop::IsNpcShopGoldAdd(const Decimal& goldNpc2)
{
    return goldNpc2 > 0 ? ShopTexts::Bonus("(+" + GetLongString(goldNpc2) + ")") : "";
}

float Panel_Shop::GetNpcShopServeCd() const
{
    const auto manager = GetManagerData(shopNpcId);
    // The percentage counts only if the manager's skill is the one that shortens serving. No
    // manager, or another skill, gives 0, and so an empty note below.
    return manager && manager->GetSkillType(true) == NpcSkillType::subServeCD ? manager->GetServeCD() : 0;
}

std::string Panel_Shop::IsNpcShopServeCd() const
{
    const float percent = GetNpcShopServeCd();
    return percent > 0 ? ShopTexts::Bonus(Format("(-{0}%)", percent)) : "";
}

} // namespace Pelcro
