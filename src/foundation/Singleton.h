#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

// The ways in which a manager is found, or made on first use. All of them belong to the main thread.
namespace Pelcro {
namespace Singletons {

// "Pelcro.GameMgr" and "GameMgr".
std::string FullName(const std::type_info& type);
std::string SimpleName(const std::type_info& type);

template <class T>
Ref<T> FindActive()
{
    for (const Ref<T>& found : World::Root().GetAllInChildren<T>())
        if (found->Object().IsActiveInHierarchy())
            return found;
    return {};
}

// Makes a T on an object of its own that outlives scenes. It is stored before its creation hook, which may ask for it.
template <class T>
void Create(std::string name, Ref<T>& instance)
{
    SceneObject& object = World::Create(std::move(name));
    object.KeepAcrossScenes();
    object.SetActive(false);
    instance = object.Add<T>();
    object.SetActive(true);
}

} // namespace Singletons

// A manager that a scene may hold. If none does, one is made for the rest of the run.
template <class T>
class Singleton : public Component {
public:
    static T& Instance()
    {
        if (!_instance)
            _instance = Singletons::FindActive<T>();
        if (!_instance)
            Singletons::Create("(singleton)\u00a0" + Singletons::FullName(typeid(T)), _instance);
        return *_instance;
    }

private:
    static inline Ref<T> _instance;
};

// A service that is always made by code.
template <class T>
class CSingletonMono : public Component {
public:
    static T& Instance()
    {
        if (!m_Instance)
            Singletons::Create(Singletons::SimpleName(typeid(T)), m_Instance);
        return *m_Instance;
    }

    // Starts the service.
    virtual void Sign() = 0;

private:
    static inline Ref<T> m_Instance;
};

// A manager that is found or made like a Singleton, and is then told so.
template <class T>
class PropertySingleton : public Component {
public:
    static T& Instance()
    {
        if (!m_Instance) {
            m_Instance = Singletons::FindActive<T>();
            if (!m_Instance)
                Singletons::Create(Singletons::SimpleName(typeid(T)), m_Instance);
            static_cast<PropertySingleton&>(*m_Instance).OnSingletonInit();
        }
        return *m_Instance;
    }

protected:
    virtual void OnSingletonInit() {}

private:
    static inline Ref<T> m_Instance;
};

// The one instance of a plain class.
template <class T>
class CSingleton {
public:
    static T& Instance()
    {
        static T instance;
        return instance;
    }
};

} // namespace Pelcro
