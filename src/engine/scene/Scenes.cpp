/*
 * Keeps a list of named scenes and swaps the running one for another, either at once or in steps
 * that World::Step takes through AdvanceLoad. A stepwise load shares its SceneLoad with the
 * caller, who reads the progress and may hold the activation. Both ways end in Activate.
 */
#include "engine/scene/Scenes.h"

#include "engine/core/Log.h"

namespace engine {
namespace {

// Reading a scene takes one frame. Its progress is spread over a few, so that a loading bar has something to show.
constexpr float kProgressPerFrame = 0.29f;

struct Entry {
    Scene scene;
    Scenes::Source source;
};

struct State {
    std::vector<Entry> entries;
    Signal<Scene> loaded;

    std::shared_ptr<SceneLoad> load;
    Entry loading;
    TemplatePtr loadedTemplate;
};

State& TheState()
{
    static auto& state = *new State;
    return state;
}

const Entry& EntryNamed(std::string_view name)
{
    for (const Entry& entry : TheState().entries)
        if (entry.scene.name == name)
            return entry;
    throw std::invalid_argument("there is no scene " + std::string(name));
}

} // namespace

void Scenes::Define(std::string name, Source source)
{
    auto& entries = TheState().entries;
    // The index is the count before the insertion, so the first scene gets 0.
    entries.push_back({{static_cast<int>(entries.size()), std::move(name)}, std::move(source)});
}

void Scenes::Load(std::string_view name)
{
    const Entry entry = EntryNamed(name);
    // The source runs before anything is destroyed, so one that throws leaves the old scene
    // standing.
    Activate(entry.scene, entry.source());
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(std::string_view name)
{
    State& state = TheState();
    state.loading = EntryNamed(name);
    return state.load = std::make_shared<SceneLoad>();
}

Signal<Scene>& Scenes::Loaded()
{
    return TheState().loaded;
}

void Scenes::AdvanceLoad()
{
    State& state = TheState();
    const std::shared_ptr<SceneLoad> load = state.load;
    if (!load)
        return;
    if (load->progress < SceneLoad::kReady) {
        if (load->progress == 0)
            Log::Catching("loading a scene", [&] { state.loadedTemplate = state.loading.source(); });
        // Progress goes 0.29, 0.58, 0.87 and then 0.9 by the cap, so activation comes in the fifth
        // frame at the earliest.
        load->progress = std::min(load->progress + kProgressPerFrame, SceneLoad::kReady);
    } else if (load->allowActivation) {
        // Cleared before the activation, so that a LoadAsync called from a hook of the new scene
        // is not wiped out.
        state.load = nullptr;
        *load = {.progress = 1, .isDone = true};
        const Scene scene = state.loading.scene;
        Log::Catching("activating a scene", [&] { Activate(scene, std::exchange(state.loadedTemplate, nullptr)); });
    }
}

void Scenes::Activate(const Scene& scene, const TemplatePtr& source)
{
    for (const Ref<SceneObject>& object : World::Root().Children())
        if (!object->m_KeptAcrossScenes)
            object->Destroy();
    World::RunDestroys();
    Instantiate(source);
    Loaded().Emit(scene);
}

} // namespace engine
