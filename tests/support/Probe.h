#pragma once

#include "engine/scene/Fields.h"

#include <string>

// What has happened since it was last read, as words with blanks between them.
class Journal {
public:
    static void Note(std::string_view word);
    static engine::Action Noting(std::string word);
    static std::string Take();
};

// A component that notes its object's name with each hook and action, as in "A.create".
class Probe : public engine::Component {
public:
    bool hooks = true;
    bool frames = false;
    // Runs at the end of the action Ping.
    engine::Action onPing;

    void Describe(engine::Fields& fields) override;

private:
    void Note(bool wanted, std::string_view what) const;
    void OnCreate() override { Note(hooks, "create"); }
    void OnEnable() override { Note(hooks, "enable"); }
    void OnStart() override { Note(hooks, "start"); }
    void OnFixedStep() override { Note(frames, "fixed"); }
    void OnUpdate() override { Note(frames, "update"); }
    void OnLateUpdate() override { Note(frames, "late"); }
    void OnDisable() override { Note(hooks, "disable"); }
    void OnDestroy() override { Note(hooks, "destroy"); }
};

// An instance of the markup, whose errors name the file "test".
engine::SceneObject& Build(std::string_view xml, engine::Ref<engine::SceneObject> parent = {});
// An active object with a probe that notes nothing by itself.
Probe& QuietProbe(std::string name = "A");
// The message that building the markup fails with.
std::string BuildError(std::string_view xml);
