#pragma once

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

#include <deque>

namespace engine {
class Button;
class ScrollView;
class Text;
class Toggle;
} // namespace engine

namespace Pelcro {

// An on-screen console of the engine's log, which a key or three fingers open: the template "debugergui".
class DebugerGUI : public Component {
public:
    // For a platform that has an accelerometer.
    void OnShake(float acceleration);

    void Describe(Fields& fields) override;

private:
    struct Message {
        Log::Kind kind;
        std::string text;

        bool operator==(const Message&) const = default;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { Log::RemoveListener(m_Listener); }
    void OnUpdate() override;
    void Receive(Message message);
    void Rebuild();

    Key toggleKey = Key::Backquote;
    bool shakeToOpen = true;
    float shakeAcceleration = 3;
    bool restrictLogCount = true;
    int maxLogs = 200;

    Ref<SceneObject> Window;
    Ref<ScrollView> Lines;
    Ref<Text> m_Line;
    Ref<Toggle> Collapse_Toggle;
    Ref<Button> Clear_Btn, Close_Btn;

    std::deque<Message> m_Messages;
    int m_Listener = 0;
    bool m_Stale = false;
};

} // namespace Pelcro
