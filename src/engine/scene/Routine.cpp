/*
 * Runs coroutines in steps across frames. Starting one wraps it in a task, which advances until it
 * reaches a wait and then joins the waiting list; a pass over that list resumes the tasks whose
 * waits are over. Awaiting another routine only changes the task's current handle, so one loop
 * drives the whole chain of callers.
 */
#include "engine/scene/Routine.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace engine {

// A started routine, with the routines that it awaits.
struct detail::Task : Link {
    explicit Task(Routine routine) : root(std::move(routine)) {}

    // Owns the outermost coroutine frame, whereas current merely points at the innermost routine
    // to resume.
    Routine root;
    Routine::Handle current;
    bool waiting = false;

    int64_t waitFrame = 0;
    double dueTime = 0;
    bool endOfFrame = false;
    std::function<bool()> condition;
};

namespace {

using detail::Task;
using TaskPtr = std::shared_ptr<Task>;

// In the order in which their waits began.
std::vector<TaskPtr>& Waiting()
{
    static auto& waiting = *new std::vector<TaskPtr>;
    return waiting;
}

// Resumes the innermost routine until something waits or the task ends. A routine that stops
// without being done has either begun a wait or made an awaited routine current; one that is done
// hands over to its caller.
void Advance(const TaskPtr& task)
{
    task->waiting = false;
    while (!task->waiting && !task->ended) {
        const Routine::Handle running = task->current;
        running.resume();
        if (!running.done())
            continue;
        task->current = running.promise().caller;
        if (!task->current) {
            task->ended = true;
            // The outermost routine has no caller to receive its exception, so it is rethrown here
            // to be logged.
            Log::Catching("a routine", [&] { task->root.await_resume(); });
        }
    }
    if (!task->ended)
        Waiting().push_back(task);
}

bool IsDue(Task& task, bool endOfFrame)
{
    // An end-of-frame wait is due only in the end-of-frame pass, and the other waits only in the
    // ordinary one.
    if (task.endOfFrame || endOfFrame)
        return task.endOfFrame == endOfFrame;
    // A wait never ends in the frame it began in, so even Seconds(0) lasts until the next one.
    if (task.waitFrame == World::Frame() || !World::HasReached(task.dueTime))
        return false;
    if (!task.condition)
        return true;
    try {
        return task.condition();
    } catch (const std::exception& error) {
        Log::Caught("a routine's condition", error.what());
        task.ended = true;
        return false;
    }
}

} // namespace

Routine::~Routine()
{
    if (m_Handle)
        m_Handle.destroy();
}

Subscription Routine::Run(Subscriptions& owner) &&
{
    // Taken before the move, which leaves m_Handle null.
    const Handle handle = m_Handle;
    const auto task = std::make_shared<Task>(std::move(*this));
    handle.promise().task = task.get();
    task->current = handle;
    // Joins the bag before the first step runs, so that the step can already end the routine by
    // clearing the bag.
    Subscription subscription = Subscription(task).AddTo(owner);
    Advance(task);
    return subscription;
}

// Nothing is resumed here: the awaited routine becomes current, and the loop in Advance starts it.
void Routine::await_suspend(Handle caller)
{
    m_Handle.promise().caller = caller;
    m_Handle.promise().task = caller.promise().task;
    caller.promise().task->current = m_Handle;
}

void Routine::await_resume() const
{
    if (m_Handle.promise().error)
        std::rethrow_exception(m_Handle.promise().error);
}

Wait::Wait(float seconds, bool endOfFrame, std::function<bool()> condition)
    : m_Seconds(seconds), m_EndOfFrame(endOfFrame), m_Condition(std::move(condition))
{
}

void Wait::await_suspend(Routine::Handle routine)
{
    Task& task = *routine.promise().task;
    task.waiting = true;
    task.waitFrame = World::Frame();
    task.dueTime = World::Time() + m_Seconds;
    task.endOfFrame = m_EndOfFrame;
    task.condition = std::move(m_Condition);
}

Wait Seconds(float seconds)
{
    return {seconds, false};
}

Wait NextFrame()
{
    return {0, false};
}

Wait EndOfFrame()
{
    return {0, true};
}

void detail::ResumeRoutines(bool endOfFrame)
{
    std::vector<TaskPtr>& waiting = Waiting();
    // Advance may append to the list, so it is walked by index and only up to its first size;
    // waits begun in this pass are left for a later one.
    for (size_t i = 0, count = waiting.size(); i < count; ++i) {
        Task& task = *waiting[i];
        // The slot is emptied first because Advance appends the task again if it goes on waiting;
        // the empty slots are erased below.
        if (!task.ended && IsDue(task, endOfFrame))
            Advance(std::exchange(waiting[i], nullptr));
    }
    std::erase_if(waiting, [](const TaskPtr& task) { return !task || task->ended; });
}

} // namespace engine
