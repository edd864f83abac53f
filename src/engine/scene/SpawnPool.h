#pragma once

#include "engine/scene/Template.h"

#include <list>

namespace engine {

// How a spawn pool treats the instances of one template.
struct PrefabPool {
    TemplatePtr prefab;
    // What it is spawned by; the name of the template's top object unless given.
    std::string name;

    // No more than so many are out at once.
    bool limitInstances = false;
    int limitAmount = 100;

    // While more than `cullAbove` are idle, up to `cullMaxPerPass` of them are destroyed every `cullDelay` seconds.
    bool cullDespawned = false;
    int cullAbove = 50;
    int cullDelay = 60;
    int cullMaxPerPass = 5;
};

// Keeps returned instances of templates for reuse. A pool goes by the name of its object:
//
//     <SpawnPool name="MapPool">
//       <prefab name="AI" template="ai/ai" limit="60"/>
//     </SpawnPool>
class SpawnPool : public Component {
public:
    // Absent when there is none.
    static Ref<SpawnPool> Find(std::string_view name);
    static Ref<SpawnPool> FindAny();

    // The settings stay where they are and may be changed. GetPrefabPool answers null for an unknown name.
    PrefabPool& CreatePrefabPool(PrefabPool settings);
    PrefabPool* GetPrefabPool(std::string_view name);

    // An active, unturned instance at a world position, or else on its parent; without a parent it stays under the
    // pool. Absent when the limit is reached; an unknown name throws.
    Ref<SceneObject> Spawn(std::string_view name, Vec2 position, Ref<SceneObject> parent = {});
    Ref<SceneObject> Spawn(std::string_view name, Ref<SceneObject> parent = {});

    // A returned instance loses its tweens and waits, inactive, under the pool. Anything else is left alone.
    bool IsSpawned(Target instance) const;
    void Despawn(Target instance);
    void DespawnAll();

    void Describe(Fields& fields) override;

private:
    struct Stock {
        PrefabPool settings;
        std::vector<Ref<SceneObject>> spawned;
        std::vector<Ref<SceneObject>> idle;
        Subscription culling;

        bool HasSurplus() const { return std::ssize(idle) > settings.cullAbove; }
    };

    void OnCreate() override;
    Ref<SceneObject> Take(std::string_view name, Ref<SceneObject> parent);
    void ScheduleCulling(Stock& stock);

    std::list<Stock> m_Stocks;
};

} // namespace engine
