/*
 * Gathers input events as they arrive and hands them out a frame at a time. Press, Move, Release
 * and their like only add to queues; BeginFrame, run in the world's input phase, turns these into
 * the touches, keys and wheel that the getters return until the next frame, and then calls the UI.
 * Everything lives in one state without a lock, so events and frames have to come from the same
 * thread.
 */
#include "engine/input/Input.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <deque>
#include <utility>
#include <vector>

namespace engine {
namespace {

struct FingerEvent {
    TouchPhase phase;
    int finger;
    Vec2 position;
};

struct State {
    std::deque<FingerEvent> queuedEvents;
    std::vector<Key> queuedKeys;
    float queuedWheel = 0;

    std::vector<Touch> touches;
    std::vector<Key> keys;
    float wheel = 0;
    bool wheelOverUi = false;
    Vec2 pointer{};

    UiInput* ui = nullptr;
};

State state;

// False when the event has to wait for the next frame, because its finger has already begun or ended in this one.
bool Apply(const FingerEvent& event)
{
    const auto touch = std::ranges::find(state.touches, event.finger, &Touch::finger);
    // A move or release of a finger that is not down adds no touch, yet it still sets the pointer
    // below, as for a hovering mouse.
    if (touch == state.touches.end()) {
        if (event.phase == TouchPhase::Began)
            state.touches.push_back({event.finger, event.phase, event.position, {}, event.position});
    } else if (touch->phase == TouchPhase::Began || !touch->IsDown()) {
        return false;
    } else {
        touch->phase = event.phase == TouchPhase::Ended ? TouchPhase::Ended : TouchPhase::Moved;
        // Adds up all moves of the frame: from 10 to 13 to 18 gives 8.
        touch->delta += event.position - touch->position;
        touch->position = event.position;
    }
    state.pointer = event.position;
    return true;
}

bool ApplyCancel()
{
    // Waits a frame if a touch has just begun, so that its beginning is seen before its end.
    if (std::ranges::any_of(state.touches, [](const Touch& touch) { return touch.phase == TouchPhase::Began; }))
        return false;
    for (Touch& touch : state.touches) {
        if (touch.IsDown())
            touch.phase = TouchPhase::Canceled;
    }
    return true;
}

void AdvanceTouches()
{
    // An ended touch is kept for one frame, and has to go before the queue is read, or its finger
    // could not begin again.
    std::erase_if(state.touches, [](const Touch& touch) { return !touch.IsDown(); });
    for (Touch& touch : state.touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = {};
    }
    // The first event that has to wait holds back all behind it, which keeps their order across
    // fingers. A press, release and press of one finger, queued together, take three frames.
    while (!state.queuedEvents.empty()) {
        const FingerEvent& event = state.queuedEvents.front();
        if (!(event.phase == TouchPhase::Canceled ? ApplyCancel() : Apply(event)))
            break;
        state.queuedEvents.pop_front();
    }
    for (Touch& touch : state.touches) {
        touch.overUi = Input::IsOverUi(touch.position);
        if (touch.phase == TouchPhase::Began)
            touch.startedOverUi = touch.overUi;
    }
}

void BeginFrame()
{
    AdvanceTouches();
    state.keys = std::exchange(state.queuedKeys, {});
    state.wheel = std::exchange(state.queuedWheel, 0.f);
    // Comes after AdvanceTouches, which brings the pointer up to date.
    state.wheelOverUi = state.wheel != 0 && Input::IsOverUi(state.pointer);
    if (state.ui)
        Log::Catching("UI input", [] { state.ui->HandleInput(); });
}

[[maybe_unused]] const Subscription kEveryFrame = World::On(Phase::Input).Subscribe(BeginFrame);

} // namespace

std::span<const Touch> Input::Touches()
{
    return state.touches;
}

Vec2 Input::PointerPosition()
{
    return state.pointer;
}

float Input::Wheel()
{
    return state.wheel;
}

bool Input::IsWheelOverUi()
{
    return state.wheelOverUi;
}

bool Input::WasPressed(Key key)
{
    return std::ranges::find(state.keys, key) != state.keys.end();
}

void Input::SetUi(UiInput* ui)
{
    state.ui = ui;
}

bool Input::IsOverUi(Vec2 screenPoint)
{
    bool covered = false;
    if (state.ui)
        Log::Catching("UI hit test", [&] { covered = state.ui->Covers(screenPoint); });
    return covered;
}

void Input::Press(Vec2 position, int finger)
{
    state.queuedEvents.push_back({TouchPhase::Began, finger, position});
}

void Input::Move(Vec2 position, int finger)
{
    state.queuedEvents.push_back({TouchPhase::Moved, finger, position});
}

void Input::Release(Vec2 position, int finger)
{
    state.queuedEvents.push_back({TouchPhase::Ended, finger, position});
}

void Input::TurnWheel(float notches)
{
    state.queuedWheel += notches;
}

void Input::PressKey(Key key)
{
    state.queuedKeys.push_back(key);
}

void Input::CancelTouches()
{
    // Queued behind earlier events, so a release before it still counts as one. Finger and
    // position are not used.
    state.queuedEvents.push_back({TouchPhase::Canceled, 0, {}});
}

} // namespace engine
