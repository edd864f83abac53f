#include "engine/ui/Button.h"

#include "engine/scene/Fields.h"

namespace engine {

REGISTER_COMPONENT(Button);

void Button::Describe(Fields& fields)
{
    Selectable::Describe(fields);
    fields.Bind("onClick", m_Actions);
}

// A misspelt action is reported as soon as the button shows, not when somebody happens to tap it.
void Button::OnStart()
{
    for (const std::string& action : m_Actions)
        ReceiverOf(action);
}

void Button::Click()
{
    if (!IsUsable())
        return;
    for (const std::string& action : m_Actions)
        ReceiverOf(action).Send(action);
    Clicked.Emit();
}

SceneObject& Button::ReceiverOf(const std::string& action) const
{
    for (Ref<SceneObject> object = Object(); object; object = object->Parent())
        for (const auto& component : object->Components())
            if (Fields::FindAction(*component, action))
                return *object;
    throw std::logic_error("nothing above " + Object().Path() + " has the action " + action);
}

} // namespace engine
