#pragma once

#include "data/save/GoodsData.h"
#include "engine/assets/Sprite.h"
#include "engine/motion/Tween.h"

namespace engine {
class Button;
class Image;
class ParticleSystem;
class Text;
} // namespace engine

namespace Pelcro {

class Product;

// Whether the price of a slot's next step is there; it is taken if `pay` is set. Research points buy no goods.
bool PayForNextStep(const GoodsData& goods, bool pay);

// A card with the picture of one of a shop's goods, on sale or still locked, and what it adds to the price.
class GoodsTile : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void ShowGoods(int shopId, int goodsId, bool unlocked);
    void ShowPrice(const GoodsDictionaryProperty& row);

    Ref<Image> SlotImage_Img;

private:
    Ref<SceneObject> Locked_Obj, Unlocked_Obj;
    Ref<Image> SlotSketchImage_Img, m_BoardImg;
    Ref<Text> GoodsText;
    SpritePtr LockedSprite, UnlockedSprite;
};

// The tile of one goods slot, which shows the goods that the slot has reached and whether it can go further.
class GoodsSlot : public GoodsTile {
public:
    void Init(int index, GoodsData& data, Product& section);
    void ClearData();

    // Whether there is a next step and the player can pay for it.
    bool IsZYTypeUp() const;

    void Describe(Fields& fields) override;

private:
    void ShowImg();
    void StatusIocnType();
    void GoodsEffect();
    void OnLevelRaised(int level);

    Ref<SceneObject> Level_Obj;
    Ref<Text> LevelText;
    Ref<Button> HelpBtn;
    // The selection's frame; "cannot unlock", "can unlock" and "can raise"; the top level's mark.
    Ref<SceneObject> click_Img, NotZY_Img, addGood_Img, tips_Img, maxTxt_Img;
    Ref<ParticleSystem> m_NewGoodsBurst;
    float mTime = 0.7f;

    Found<GoodsData> m_GoodsData;
    Subscriptions disposables;
    Tween tweener;
};

// One of the five tiles that show what a slot has been and will become.
class GoodsSlotHelp : public GoodsTile {
public:
    void Init(const GoodsData& data, int id);
    // It is filled afresh whenever the help opens, and holds on to nothing.
    void ClearData() {}
};

} // namespace Pelcro
