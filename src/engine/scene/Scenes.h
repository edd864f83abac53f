#pragma once

#include "engine/scene/Template.h"

namespace engine {

struct Scene {
    int buildIndex = 0;
    std::string name;
};

// A scene on its way in. While its activation is held it stops at kReady, with the old scene still running.
struct SceneLoad {
    static constexpr float kReady = 0.9f;

    float progress = 0;
    bool allowActivation = true;
    bool isDone = false;
};

// Which scene is loaded. A scene is a template; loading one destroys every top-level object that is not kept across
// scenes, instantiates the template, and then gives notice.
class Scenes {
public:
    using Source = std::function<TemplatePtr()>;

    // Lists a scene. Build indexes follow the order of these calls.
    static void Define(std::string name, Source source);

    // Loads at once. Not for use inside a frame.
    static void Load(std::string_view name);
    // Loads over the next frames.
    static std::shared_ptr<SceneLoad> LoadAsync(std::string_view name);

    // Emitted after the new scene's creation and enable hooks, and before its start hooks.
    static Signal<Scene>& Loaded();

private:
    friend class World;
    static void AdvanceLoad();
    static void Activate(const Scene& scene, const TemplatePtr& source);
};

} // namespace engine
