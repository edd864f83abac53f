#pragma once

#include "engine/scene/Component.h"
#include "foundation/effects/ShootTextInfo.h"

namespace engine {
class CanvasGroup;
}

namespace Pelcro {

// One floating number on the screen. Its controller moves it.
class ShootTextComponent : public Component {
public:
    void SetInfo(const ShootTextInfo& request);
    // Sizes every part at a multiple of its size at the start.
    void ChangeScale(double scale);
    void ChangeAlpha(float alpha);

    ShootTextInfo info;
    // The moment at which it starts to move.
    double delayMoveTime = 0;
    bool isMove = false;
    float fadeCurveTime = 0;
    double xMoveOffeset = 0;
    double yMoveOffeset = 0;

private:
    void OnCreate() override;
    void OnStart() override;

    Ref<CanvasGroup> canvasGroup;
    std::vector<Ref<SceneObject>> childTransformGroup;
    std::vector<Vec2> sizeDeltaGroup;
};

} // namespace Pelcro
