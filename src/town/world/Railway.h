#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Pelcro {

enum class TrainState { Parked, Arriving, Standing, Leaving };

// The town's train. It is as long as the train level says, and comes and goes at the spawner's call.
class Railway : public Component {
public:
    Observable<TrainState> m_TrainState{TrainState::Parked};

    void Init();
    // One visit: the train pulls in, stands for `offset` seconds, runs the action and leaves.
    void TrainMoveDelay(float offset, Action action);
    // Couples on extra carriage number `n`, counted from 1.
    void CarriageAdd(int n);

    void Describe(Fields& fields) override;

private:
    void Enter(TrainState state);

    Ref<SceneObject> StartPos_Train, StayPos_Train, EndPos_Train;
    // Its children begin with the locomotive, the first carriage and the guard's van.
    Ref<SceneObject> Root_Train;
    // From one carriage to the next, and from the last to the van.
    float rootMiddle_x = -0.77f;
    float rootMiddle_y = -0.441f;
    Vec2 cheweiPos{0, 0};

    float m_TrainTime = 3;
    int curLength = 0;
};

} // namespace Pelcro
