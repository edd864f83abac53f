#pragma once

#include "engine/reactive/Signal.h"
#include "engine/scene/Ref.h"

#include <string>

namespace engine {

class SceneObject;

// The steps of a frame, in order. Drawing follows, outside the world.
enum class Phase { Input, FixedStep, Update, Tweens, Animators, LateUpdate, AfterDestroys, Count };

// The one tree of scene objects, and the clock that drives it.
class World {
public:
    static constexpr float kFixedStep = 0.02f;
    // A stall is not replayed: a longer frame counts as this long.
    static constexpr float kLongestFrame = 1.0f / 3;
    // The slack of every comparison with the clock, which many small steps leave a little off: thirty steps of a
    // thirtieth make 1.0000005 s.
    static constexpr double kTimeTolerance = 1e-5;

    // Runs one frame, or as many frames of a thirtieth of a second as make up the time.
    static void Step(float seconds = 1.0f / 30);
    static void RunFor(float seconds);

    // Game time. During a fixed step DeltaTime is kFixedStep.
    static float DeltaTime();
    static double Time();
    static int64_t Frame();
    // Whether the time has come, allowing for the rounding of many small steps.
    static bool HasReached(double time);

    // Emitted in each frame after the components' hooks of the same phase.
    static Signal<>& On(Phase phase);

    // Tells every active component that the game lost or regained the player's attention.
    static void SetFocus(bool focused);
    static bool HasFocus();

    // The parent of all top-level objects. It is no part of the game: their Parent() is absent.
    static SceneObject& Root();
    // A new, empty, active object; at the top level without a parent.
    static SceneObject& Create(std::string name, Ref<SceneObject> parent = {});

private:
    friend class Component;
    friend class SceneObject;
    friend class Scenes;

    static void Enlist(class Component& component);
    static void RunStarts();
    static void RunHooks(int hook);
    static void DestroyAtFrameEnd(SceneObject& object);
    static void RunDestroys();
};

} // namespace engine
