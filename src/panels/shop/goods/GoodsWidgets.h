#pragma once

#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace engine {
class Button;
class Image;
class Text;
class Toggle;
} // namespace engine

// Small widgets for a shop's layouts, which the present panel does without.
namespace Pelcro {

// The pieces of a tab that picks one of the goods.
class GoodsSalesToggle : public Component {
public:
    Ref<Toggle> m_Toggle;
    Ref<SceneObject> m_NormalObj, m_SelectedObj;
    Ref<Text> m_NormalText, m_SelectedText;

    // Every tab is laid out alike, whatever its place.
    void Init(int /*index*/) {}
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
};

// The pieces of a card for the selected slot.
class CurrentGoodsSlot : public Component {
public:
    Ref<Text> CurrentSlotLevel, CurrentSellPrice, LevelUpCost;
    Ref<Button> LevelUpBtn;
    Ref<SceneObject> GoldIcon, DiamondIcon, TechIcon;
    Ref<Image> CurrentSlotLevelSlider;

    void Describe(Fields& fields) override;
};

// One pip of a level meter.
class ShopLevelItem : public Component {
public:
    Observable<bool> m_isOn{false};

private:
    void OnStart() override;
};

// A badge of gold or diamonds that a tap dismisses.
class AwardShow : public Component {
public:
    void Init(int id);
    void Clear();

    void Describe(Fields& fields) override;

private:
    void OnStart() override;

    Ref<Image> imgAward, shouqujinbi;
    Ref<Button> BtnHd;
    SpritePtr GoldSp, GoldBGSp, DiamondsSp, DiamondsBGSp;
};

} // namespace Pelcro
