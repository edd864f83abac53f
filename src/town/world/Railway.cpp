/*
 * Drives the town's train and keeps its length in step with the train level. Movement goes through
 * m_TrainState: whoever sets it wakes the watcher from Init, and Enter places the root or starts
 * its tween. Extra carriages are copies of the first one, put in ahead of the tail, which moves
 * back each time.
 */
#include "town/world/Railway.h"

#include "data/Player.h"
#include "engine/motion/Tween.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"

namespace Pelcro {
namespace {

// Children of the train's root.
constexpr int kFirstCarriage = 1;
constexpr int kTail = 2;

// It rocks back a little before it pulls away.
constexpr float kDepartureOvershoot = 0.2f;

int ExtraCarriagesAt(int trainLevel)
{
    // Every train level in use needs a row in the table, as the result is dereferenced directly.
    return Train_Data::GetTrain_DataByID(trainLevel)->view;
}

void BringForward(const SceneObject& piece, int steps)
{
    SpriteRenderer& picture = *piece.Get<SpriteRenderer>();
    picture.SetOrder(picture.Order() + steps);
}

} // namespace

REGISTER_COMPONENT(Railway);

void Railway::Describe(Fields& fields)
{
    BIND(fields, StartPos_Train, StayPos_Train, EndPos_Train, Root_Train, rootMiddle_x, rootMiddle_y);
}

void Railway::Init()
{
    m_TrainTime = Constants().trainAnimTime;
    // Measured before any carriage is added, because CarriageAdd moves the tail.
    cheweiPos = Root_Train->Child(kTail).Position() - Root_Train->Child(kFirstCarriage).Position();
    Watch(m_TrainState, [this](TrainState state) { Enter(state); });

    curLength = ExtraCarriagesAt(CurrentTown().TrainLevel);
    for (int n = 1; n <= curLength; ++n)
        CarriageAdd(n);
    Watch(CurrentTown().TrainLevel, [this](int level) {
        // Stores the new length and compares it with the old, so a level with the same view adds
        // nothing. One carriage is coupled per change: from 2 to 3 adds number 3.
        if (const int length = ExtraCarriagesAt(level); std::exchange(curLength, length) != length)
            CarriageAdd(length);
    });
}

void Railway::CarriageAdd(int n)
{
    SceneObject& first = Root_Train->Child(kFirstCarriage);
    SceneObject& carriage = Duplicate(first, Root_Train);
    // Counted from the first carriage, not the previous one: with the default spacing, number 2
    // stands at (-1.54, -0.882) from it.
    carriage.SetPosition(first.Position() + Vec2(rootMiddle_x, rootMiddle_y) * static_cast<float>(n));
    BringForward(carriage, n);

    SceneObject& tail = Root_Train->Child(kTail);
    tail.SetPosition(carriage.Position() + cheweiPos);
    // The tail keeps its earlier steps, so three carriages raise it by 1 + 2 + 3 = 6. If it began
    // in front of the first carriage, it stays in front of the newest.
    BringForward(tail, n);
}

void Railway::TrainMoveDelay(float offset, Action action)
{
    // Leaving also covers a train that has already gone, since nothing here changes the state when
    // the tween ends.
    if (m_TrainState == TrainState::Leaving)
        m_TrainState = TrainState::Arriving;
    // The wait includes the journey in: 3 seconds of travel and an offset of 2 run the action
    // after 5.
    After(m_TrainTime + offset, [this, action = std::move(action)] {
        if (action)
            action();
        // A train that has pulled in still reads Arriving, because Enter does not move it on to
        // Standing.
        if (m_TrainState == TrainState::Arriving || m_TrainState == TrainState::Standing)
            m_TrainState = TrainState::Leaving;
    });
}

void Railway::Enter(TrainState state)
{
    switch (state) {
    case TrainState::Parked: Root_Train->SetWorldPosition(EndPos_Train->WorldPosition()); break;
    case TrainState::Standing: Root_Train->SetWorldPosition(StayPos_Train->WorldPosition()); break;
    case TrainState::Arriving:
        CompleteTweens(Root_Train);
        Root_Train->SetWorldPosition(StartPos_Train->WorldPosition());
        TweenMove(Root_Train, StayPos_Train->WorldPosition(), m_TrainTime);
        break;
    case TrainState::Leaving:
        // Finishes an arrival still under way, so the train departs from its stop and two tweens
        // never pull at the root.
        CompleteTweens(Root_Train);
        TweenMove(Root_Train, EndPos_Train->WorldPosition(), m_TrainTime).Ease(Ease::InBack, kDepartureOvershoot);
        break;
    }
}

} // namespace Pelcro
