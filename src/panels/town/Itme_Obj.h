#pragma once

#include "engine/scene/Component.h"
#include "town/rules/PlantLine.h"

namespace engine {
class Button;
class Image;
class ParticleSystem;
class Text;
} // namespace engine

namespace Pelcro {

class Panel_Plant;
class UIAnimation;

// One upgrade row of the factory panel.
class Itme_Obj : public Component {
public:
    // At every show.
    void OnInit(PlantType type);
    Ref<Button> UpgradeBtn() const { return Itme_Btn; }

    // Draws the row for level i, and for the top level.
    void Txts(std::string name, std::string Details, std::string curDetailsAdd, const BigInt& needGold, int i);
    void MaxCont();

    // Lets the button and the panel's tip follow the town's gold: now, and whenever a level changes.
    void ButtonBle();
    void GoldInfo();
    // Whether that line is at its top level, which also withdraws its tip.
    bool OnMax(PlantType type);

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override { disposable.Clear(); }

    void ShowLevel(int level);
    void ShowBar(int level);
    void Upgrade();
    void PlayUpgradeEffects();

    Ref<Text> ItmeName_Text, Details_Text, DetailsNum_Text, lv_Text, Gold_Text, Bar_Text;
    Ref<Image> ImageBar_Img;
    Ref<SceneObject> Max_Obj;
    Ref<Button> Itme_Btn;
    Ref<ParticleSystem> m_ClickEffect, m_AddEffect;
    Ref<UIAnimation> m_StationLevelupEffect;
    Ref<Panel_Plant> m_Panel;

    PlantType PType = PlantType::shopNum;
    int maxLv = 0;
    // The price of the next level.
    BigInt gold;
    // The bar has been drawn, and moves smoothly from then on.
    bool isOne = false;
    Subscriptions disposable;
};

} // namespace Pelcro
