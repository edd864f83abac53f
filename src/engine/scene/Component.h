#pragma once

#include "engine/reactive/Observable.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace engine {

class Fields;

// A piece of behaviour on a scene object. It lives exactly as long as its object, and whatever it starts through the
// operations below ends by then, so their callbacks may capture `this`.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    // The object, and short ways to what is asked of it most.
    SceneObject& Object() const { return *m_Object; }
    void SetActive(bool active) const { m_Object->SetActive(active); }
    bool IsActive() const { return m_Object->IsActive(); }
    template <class T>
    Ref<T> Get() const
    {
        return m_Object->Get<T>();
    }

    // A disabled component gets no start or frame hooks. It is running when enabled and active in the hierarchy.
    bool IsEnabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    bool IsRunning() const { return m_Running; }

    // Routines and chains. They end when the object is deactivated, and do not start on an inactive one.
    Subscription Start(Routine routine);
    Subscription After(float seconds, Action action);
    void StopRoutines() { m_Object->WhileActive().Clear(); }

    // Subscriptions. They go on while the object is inactive; add one to a bag as well to end it sooner.
    // Watch delivers the current value at once. A listener may leave out the value.
    template <class T, class Listener>
    Subscription Watch(const Observable<T>& value, Listener listener)
    {
        return Own(value.Subscribe(std::move(listener)));
    }
    template <class... Args, class Listener>
    Subscription Listen(Signal<Args...>& signal, Listener listener)
    {
        return Own(signal.Subscribe(std::move(listener)));
    }
    // Runs the action once: now or when the value first passes the test.
    template <class T, class Test>
    Subscription WatchUntil(const Observable<T>& value, Test test, Action action)
    {
        return Watch(value, [test, action](const T& current) mutable {
            if (action && test(current))
                std::exchange(action, nullptr)();
        });
    }
    Subscription EveryFrame(Action action);
    Subscription EveryFixedStep(Action action);
    Subscription EveryLateFrame(Action action);

    // Timed calls, which also go on while the object is inactive. Neither runs in the frame that asks for it.
    Subscription Later(float seconds, Action action);
    Subscription Repeat(float delay, float interval, Action action);

    // For a callback that is handed to something that may outlive this component: it then does nothing.
    template <class Callback>
    auto Guarded(Callback callback) const
    {
        return [life = GetLife(), callback](auto&&... args) mutable {
            if (life.IsAlive())
                callback(std::forward<decltype(args)>(args)...);
        };
    }

    // Names the fields that a template sets and the actions that clips and buttons may call. See Fields.
    virtual void Describe(Fields&) {}

    enum { kFixedStepHook, kUpdateHook, kLateUpdateHook, kFrameHooks };

protected:
    // Once, at the object's first activation, after its descendants; the template's fields are set by then.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    // Once, in the first running frame, after the creator's calls.
    virtual void OnStart() {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnDisable() {}
    // Only for a component that was created.
    virtual void OnDestroy() {}

private:
    friend class SceneObject;
    friend class World;

    // A component that does not override one of these is called once and then left out of that list.
    virtual void OnFixedStep() { m_HasHook[kFixedStepHook] = false; }
    virtual void OnUpdate() { m_HasHook[kUpdateHook] = false; }
    virtual void OnLateUpdate() { m_HasHook[kLateUpdateHook] = false; }

    Subscription Own(const Subscription& subscription) { return subscription.AddTo(m_Object->WhileAlive()); }
    // Runs whichever hooks the object's activity and the enabled switch now call for.
    void Reconcile();
    void NotifyDestroy();
    void RunFrameHook(int hook);
    void RunHook(const Action& hook);

    SceneObject* m_Object = nullptr;
    bool m_Enabled = true;
    bool m_Created = false;
    bool m_Running = false;
    bool m_Started = false;
    bool m_HasHook[kFrameHooks] = {true, true, true};
    bool m_Listed[kFrameHooks] = {};
};

// A parameter that takes an object however the caller holds it: itself, one of its components, or a handle to either.
class Target {
public:
    Target(SceneObject& object) : m_Object(&object) {}
    Target(const Component& component) : m_Object(&component.Object()) {}
    Target(const Component* component) : Target(*Ref(const_cast<Component*>(component))) {}
    template <class T>
    Target(const Ref<T>& handle) : Target(*handle)
    {
    }

    SceneObject& operator*() const { return *m_Object; }
    SceneObject* operator->() const { return m_Object; }

private:
    SceneObject* m_Object;
};

} // namespace engine
