/*
 * Wires up four small widgets that share no state. GoodsSalesToggle and CurrentGoodsSlot do little
 * more than bind their child objects for other code to use, whereas ShopLevelItem recolours its
 * image whenever m_isOn changes. AwardShow picks its pictures in Init and hides itself when its
 * button is clicked.
 */
#include "panels/shop/goods/GoodsWidgets.h"

#include "data/Kinds.h"
#include "engine/motion/ClipPlayer.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace Pelcro {

REGISTER_COMPONENT(GoodsSalesToggle);
REGISTER_COMPONENT(CurrentGoodsSlot);
REGISTER_COMPONENT(ShopLevelItem);
REGISTER_COMPONENT(AwardShow);

void GoodsSalesToggle::Describe(Fields& fields)
{
    BIND(fields, m_NormalObj, m_SelectedObj, m_NormalText, m_SelectedText);
}

void GoodsSalesToggle::OnCreate()
{
    m_Toggle = Get<Toggle>();
}

void CurrentGoodsSlot::Describe(Fields& fields)
{
    BIND(fields, CurrentSlotLevel, CurrentSellPrice, LevelUpCost, LevelUpBtn, GoldIcon, DiamondIcon, TechIcon,
         CurrentSlotLevelSlider);
}

void ShopLevelItem::OnStart()
{
    static constexpr Color m_On = Color::Bytes(0, 218, 62, 153);
    static constexpr Color m_Off = Color::Bytes(15, 55, 148, 153);
    Watch(m_isOn, [this](bool isOn) { Get<Image>()->SetColor(isOn ? m_On : m_Off); });
}

void AwardShow::Describe(Fields& fields)
{
    BIND(fields, imgAward, shouqujinbi, BtnHd, GoldSp, GoldBGSp, DiamondsSp, DiamondsBGSp);
}

void AwardShow::OnStart()
{
    Listen(BtnHd->Clicked, [this] { SetActive(false); });
}

void AwardShow::Init(int id)
{
    // An id other than Currency::Gold gets the diamond pictures.
    const bool isGold = static_cast<Currency>(id) == Currency::Gold;
    imgAward->SetSprite(isGold ? GoldSp : DiamondsSp);
    // The native size is that of the sprite just set, so this has to follow SetSprite.
    imgAward->SetNativeSize();
    shouqujinbi->SetSprite(isGold ? GoldBGSp : DiamondsBGSp);
    shouqujinbi->SetNativeSize();
    shouqujinbi->Get<ClipPlayer>()->Play();
}

void AwardShow::Clear()
{
    // Init and OnStart dereference these references, so both have to run before Clear.
    imgAward = nullptr;
    shouqujinbi = nullptr;
    BtnHd = nullptr;
}

} // namespace Pelcro
