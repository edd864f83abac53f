#pragma once

#include "engine/core/BigInt.h"
#include "engine/core/List.h"
#include "foundation/ui/UIBase.h"
#include "tutorial/guides/PanelGuide.h"

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace Pelcro {

class ChangeImageByStatus;
class Itme_Obj;

// The upgrade that the factory panel recommends.
enum class PlantTip { None = -1, Production, CarCapacity, CarNumber };

struct Panel_PlantData {};

// The factory's store, its cars and its three upgrades. While it shows, it runs the production cycle in place of the
// timer, so that the bar moves smoothly.
class Panel_Plant : public PanelWith<Panel_PlantData> {
public:
    Observable<PlantTip> m_RedTips{PlantTip::None};

    void Describe(Fields& fields) override;

private:
    void OnInit() override;
    void OnShow() override;
    void OnHide() override;
    void OnUpdate() override;

    // The cycle.
    void TakeOverCycle();
    void HandBackCycle();
    void ShowCycle();

    // The displays.
    void ShowGold();
    void ShowStore(int stock);
    void ShowCars(int level);
    void ShowProduction(int level);
    void ShowStars(int view);
    void RedTipsShow(PlantTip showType);

    void OnGuide();
    void PointAtQuest();

    Ref<Text> GoldNum_Text, Store_Text, StoreRata_Text, num_Text, carCapShow_Text;
    Ref<Image> shopCd_Img, Factory_Img;
    Ref<SceneObject> MaxIocn_Obj, carParent, RedTips, RedTips1, RedTips2;
    List<Ref<ChangeImageByStatus>> NewViewStars;
    Ref<Itme_Obj> Itme_Obj1, Itme_Obj2, Itme_Obj3;
    Ref<Button> close_Btn;

    // Seconds into the cycle, while the panel holds it.
    float timer = 0;
    bool m_RunsCycle = false;
    int m_ShownPercent = -1;
    BigInt m_ShownGold;
    Observable<int> m_ViewId{0};
    Subscriptions disposables;
    PanelGuide m_Guide{*this};
};

} // namespace Pelcro
