#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

#include <any>
#include <atomic>

namespace Pelcro {

// Runs actions on a few worker threads, and lets those hand work back to the main thread.
class ThreadHelp : public Component {
public:
    using Work = std::function<void(const std::any& param)>;

    static constexpr int maxThreads = 8;

    // Only the main thread can make the dispatcher; on another, Initialize does nothing.
    static Ref<ThreadHelp> Instance();
    static void Initialize();

    // From any thread. The time is a delay in seconds of game time.
    static void QueueOnMainThread(Work taction, std::any tparam = {}, float time = 0);
    // From any thread, which waits while all the workers are busy. What the action throws is ignored.
    static void RunAsync(Action a);

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnUpdate() override;

    static inline Ref<ThreadHelp> _current;
    static inline std::atomic<bool> initialized = false;
    static inline std::atomic<int> numThreads = 0;
};

} // namespace Pelcro
