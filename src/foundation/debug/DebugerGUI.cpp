/*
 * Gathers the engine's log messages while the component is enabled and shows them as coloured
 * lines in a window. New messages, the clear button and the collapse toggle only mark the list
 * stale. OnUpdate then rebuilds it, at most once a frame and only while the window is open, so a
 * closed console keeps its backlog without making lines for it.
 */
#include "foundation/debug/DebugerGUI.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {
TEMPLATE_ENUM(Key, Back, Q, W, E, C, Backquote);
}

namespace Pelcro {
namespace {

constexpr size_t kFingersToOpen = 3;

Color ColorOf(Log::Kind kind)
{
    if (kind == Log::Kind::Info)
        return {1, 1, 1, 1};
    return kind == Log::Kind::Warning ? Color{1, 0.85f, 0.3f, 1} : Color{1, 0.45f, 0.4f, 1};
}

} // namespace

REGISTER_COMPONENT(DebugerGUI);

void DebugerGUI::Describe(Fields& fields)
{
    BIND(fields, toggleKey, shakeToOpen, shakeAcceleration, restrictLogCount, maxLogs);
    BIND(fields, Window, Lines, m_Line, Collapse_Toggle, Clear_Btn, Close_Btn);
}

void DebugerGUI::OnCreate()
{
    Watch(Collapse_Toggle->IsOn, [this] { m_Stale = true; });
    Listen(Close_Btn->Clicked, [this] { Window->SetActive(false); });
    Listen(Clear_Btn->Clicked, [this] {
        m_Messages.clear();
        m_Stale = true;
    });
}

void DebugerGUI::OnEnable()
{
    m_Listener = Log::AddListener([this](Log::Kind kind, std::string_view text) {
        Receive({kind, std::string(text)});
    });
}

void DebugerGUI::Receive(Message message)
{
    m_Messages.push_back(std::move(message));
    // With maxLogs at 200, the 201st message pushes out the oldest.
    if (restrictLogCount && std::ssize(m_Messages) > maxLogs)
        m_Messages.pop_front();
    m_Stale = true;
}

void DebugerGUI::OnShake(float acceleration)
{
    if (shakeToOpen && acceleration > shakeAcceleration)
        Window->SetActive(true);
}

void DebugerGUI::OnUpdate()
{
    if (Input::WasPressed(toggleKey))
        Window->SetActive(!Window->IsActive());
    if (Input::Touches().size() >= kFingersToOpen)
        Window->SetActive(true);
    // The window is tested first, so a closed one leaves m_Stale set for when it opens. The flag
    // is cleared before Rebuild, so a message logged during the rebuild marks the list stale
    // again.
    if (Window->IsActive() && std::exchange(m_Stale, false))
        Rebuild();
}

void DebugerGUI::Rebuild()
{
    const Ref<SceneObject> list = Lines->Content();
    list->DestroyChildren();
    // A copy, since making a line may log.
    const std::deque<Message> messages = m_Messages;
    const Message* previous = nullptr;
    for (const Message& message : messages) {
        // Only neighbours equal in kind and text collapse: A, A, B, A shows as A, B, A.
        if (Collapse_Toggle->IsOn && previous && *previous == message)
            continue;
        previous = &message;
        Text& line = Duplicate(m_Line, list);
        line.SetText(message.text);
        line.SetColor(ColorOf(message.kind));
    }
}

} // namespace Pelcro
