#pragma once

#include "foundation/ui/UIBase.h"
#include "tutorial/guides/PanelGuide.h"

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace Pelcro {

namespace Shopping {
class Station;
}
class UIAnimation;

struct Panel_StationData {};

// Sells the station's two upgrades: more trains a day, and more customers on each.
class Panel_Station : public PanelWith<Panel_StationData> {
public:
    Ref<Button> GetStationBtn() const { return RateUpgade_Btn; }
    Ref<Button> GetTrainBtn() const { return NumberUpgrade_Btn; }
    Ref<Button> GetCloseBtn() const { return Close_Btn; }

    void Describe(Fields& fields) override;

private:
    void OnInit() override;
    void OnPreLoad() override;
    void OnShow() override;
    void OnHide() override;

    void ShowStation(int level);
    void ShowTrain(int level);
    void ShowPreview(int view);
    void UpdateRate();
    void UpdateButtons();

    void StationLevelUp();
    void TrainLevelUp();

    void OnGuide();
    void PointAtQuest();

    Ref<Text> FlowRate_Text;
    Ref<Button> Close_Btn;
    Ref<Image> LandImage_Img, StationImage_Img;

    Ref<Text> RateLevel_Text, RateValue_Text, RateBtnValueText_Text;
    Ref<Button> RateUpgade_Btn;
    Ref<SceneObject> RateMax_Obj, m_RateEffectRoot;

    Ref<Text> NumberLevel_Text, NumberValue_Text, NumberBtnValueText_Text;
    Ref<Button> NumberUpgrade_Btn;
    Ref<SceneObject> NumberMax_Obj, m_NumberEffectRoot;

    Ref<UIAnimation> m_StationLevelupEffect, m_TrainLevelupEffect;
    // What it is showing.
    Ref<Shopping::Station> m_Station;
    int m_MapId = 0;
    // The look in the preview, and the one that the building in the town still has.
    int m_CurrentView = 0;
    int m_InitView = 0;
    Subscriptions disposables;
    PanelGuide m_Guide{*this};
};

} // namespace Pelcro
