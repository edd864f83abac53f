#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Pelcro {

// A slot machine's reel. Its children roll upwards in an endless loop, and one of them comes to rest in the middle.
class SlotMachineRoot : public Component {
public:
    // Only a reel at rest starts, and only one at full speed stops.
    void StartMove();
    void StopMove();

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void MoveItems(float up) const;
    Routine SlowDown();
    Routine Settle();

    std::vector<Ref<SceneObject>> m_Items;
    Ref<SceneObject> m_LastItem; // The lowest in the loop.
    size_t m_ResetIndex = 0;     // The highest, which is the next to wrap.
    float m_Speed = 0;           // Pixels a frame.
    float m_MaxSpeed = 10;
};

// Marks one picture of a reel.
class SlotMachineItem : public Component {};

} // namespace Pelcro
