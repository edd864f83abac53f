#pragma once

#include "engine/core/BigInt.h"
#include "panels/shop/sections/ShopSection.h"

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace Pelcro {

namespace Shopping {
class ShopLevel;
}

enum class LevelUpButtonType { None, Enough, Almost, NotEnough, MaxLevel, Free };

// A row of the shop panel that sells the levels of one model for gold: a figure, a bar and a button.
class LevelSection : public ShopSection {
public:
    void InitEffect();
    void ClearData() override;

    // The first raises the level for nothing, and the second pays for it.
    void LevelUp();
    void LongLevelUp();
    Ref<Button> GetUpgradeBtn() const { return Upgrade; }

    void Describe(Fields& fields) override;

protected:
    // Levels are free until the tutorial's step that teaches them is done.
    void Bind(std::shared_ptr<Shopping::ShopLevel> model, int tutorialStep);
    // The present figure, and what the next level would add to it.
    void ShowFigure(float figure, std::string nextGain);
    virtual void OnLevelRaised() = 0;

private:
    void OnUpgradeClick();
    LevelUpButtonType ButtonType() const;
    void RefreshButton();
    void ShowLevel(int level);

    Ref<Text> Level, Detail, Value, UpgradeCost;
    Ref<Button> Upgrade;
    Ref<Image> ProgressImg;
    Ref<SceneObject> MaxObj, m_Icon, m_EffectRoot;
    Ref<UIAnimation> m_LevelupEffect;

    std::shared_ptr<Shopping::ShopLevel> m_Model;
    int m_TutorialStep = 0;
    LevelUpButtonType m_CurrentType = LevelUpButtonType::None;
    BigInt m_ShownCost;
};

} // namespace Pelcro
