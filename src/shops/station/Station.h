#pragma once

#include "engine/core/BigInt.h"
#include "town/IPick.h"

namespace engine {
class Animator;
class Image;
class ParticleSystem;
class SpriteRenderer;
} // namespace engine

namespace Pelcro {
class ShootTextProController;
}

namespace Pelcro::Shopping {

// The building where the train stops. It has the look of the station's level, opens the station panel, and hints at
// an upgrade when there is gold for one and the customers are content.
class Station : public IPick {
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

    // Rebuilds the station before the player's eyes, if its look is out of date. The other two are steps of that.
    void PlayEffect();
    void CameraEffect(Action callback);
    void SetBuildingSprite(float delay);

    void Describe(Fields& fields) override;

private:
    void MakeNotice();
    static bool IsUpgradeAdvisable();
    Routine ChangeLook(int view, float delay);

    Ref<SpriteRenderer> Sprite_Next;
    Ref<Animator> m_Animator;
    Ref<ParticleSystem> m_effectUpLv;
    Ref<ShootTextProController> m_FlyText;
    Ref<Image> m_GuidePos;

    int m_RecentView = 0;
    Ref<SceneObject> m_Notice;
    Observable<bool> m_Enough{false};
};

} // namespace Pelcro::Shopping

namespace Pelcro {
using Shopping::Station;
}
