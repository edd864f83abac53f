#pragma once

#include "engine/core/BigInt.h"
#include "town/world/GrowingBuilding.h"

namespace engine {
class Image;
}

namespace Pelcro {
class ShootTextProController;
}

namespace Pelcro::Shopping {

// The building where the train stops. It has the look of the station's level, opens the station panel, and hints at
// an upgrade when there is gold for one and the customers are content.
class Station : public GrowingBuilding {
public:
    Ref<SpriteRenderer> Sprite_Station;

    void Init();
    void OnPick() override;
    Ref<Image> GuidePos() const { return m_GuidePos; }
    void ShowFlyText(std::string value);

    // The look that the town's station level has, and the prices of its next station and train levels.
    static int CurrentView();
    static const BigInt& StationPrice();
    static const BigInt& TrainPrice();
    static bool IsStationMax();
    static bool IsTrainMax();

    void Describe(Fields& fields) override;

private:
    void MakeNotice();
    static bool IsUpgradeAdvisable();

    Ref<ShootTextProController> m_FlyText;
    Ref<Image> m_GuidePos;

    Ref<SceneObject> m_Notice;
    Observable<bool> m_Enough{false};
};

} // namespace Pelcro::Shopping

namespace Pelcro {
using Shopping::Station;
}
