#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Pelcro {

// Throws its object on an arc from one place to another, once or again and again.
class ParabolaEffect : public Component {
public:
    bool isPlaying = false;

    // Both ends are read now. The action runs at each landing; without `loop` the object is destroyed after it.
    void PlayEffect(Target startPos, Vec2 offset, Target endPos, bool loop, Action action = {});
    // Lets the present flight be the last.
    void Stop() { isStoped = true; }
    // Starts the same flight again.
    void Reset();

    void Describe(Fields& fields) override;

private:
    void OnFixedStep() override;
    void Land();

    // Units a second along the straight line, and gravity.
    float ShotSpeed = 10;
    float g = -10;

    bool Loop = false;
    bool isStoped = false;
    Vec2 pointA{0, 0};
    Vec2 pointB{0, 0};
    Action finishedAction;
    // The flight's duration and launch velocity, and the time flown.
    float time = 0;
    Vec2 speed{0, 0};
    float dTime = 0;
};

} // namespace Pelcro
