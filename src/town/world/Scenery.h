#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace engine {
class SpriteRenderer;
}

// What moves in a town for the look of it alone.
namespace Pelcro {

// Drifts sideways within bounds, and now and then changes its mind about the direction.
class CloudMove : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnStart() override { curPos_x = Object().LocalPosition().x; }
    void OnUpdate() override;

    float speed = 0.3f;
    // How far it may go to each side of where it starts.
    float leftMax = 2;
    float rightMax = 2;
    float curPos_x = 0;
    float timer = 3;
    // True for right.
    bool isDirection = false;
};

// Floats to a local position and back, for ever.
class CloudAnimation : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnStart() override;

    // Seconds for one way.
    float m_Time = 3;
    Vec2 m_EndPos{0, 0};
};

// Keeps a moving picture in its place among the town's: the lower it stands, the further in front it is drawn.
class LayerOrderUpdate : public Component {
public:
    bool m_Actived = true;

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnUpdate() override;

    float m_offset = 0;
    Ref<SpriteRenderer> m_SpriteRenderer;
};

} // namespace Pelcro
