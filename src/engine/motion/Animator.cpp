/*
 * Chooses which clip plays from named parameters. Loading turns the clips with conditions into
 * transitions, kept in the order written. Setting a parameter stores it and wakes the step, where
 * BeforeStep starts the first transition that holds. This runs at the head of the base player's
 * step, so a newly chosen clip already advances in that frame.
 */
#include "engine/motion/Animator.h"

#include "engine/scene/Fields.h"

namespace engine {

REGISTER_COMPONENT(Animator);

Animator::Condition Animator::Condition::Parse(std::string_view text)
{
    if (text.starts_with('!'))
        return {std::string(text.substr(1)), 0};
    // "gear=2" gives 2 and a bare "gear" keeps the default 1. The bare form therefore does not
    // hold at 2, although GetBool is true there.
    const size_t equals = text.find('=');
    Condition condition{std::string(text.substr(0, equals))};
    if (equals != text.npos)
        ParseValue(text.substr(equals + 1), condition.value);
    return condition;
}

void Animator::Describe(Fields& fields)
{
    if (!fields.IsLoading())
        return;
    for (const TemplateNode* clip : fields.Data("clip")) {
        Transition transition{clip->Get<std::string>("name"), clip->Get("from", std::vector<std::string>())};
        for (const std::string& word : clip->Get("when", std::vector<std::string>()))
            transition.conditions.push_back(Condition::Parse(word));
        // A clip without conditions is no transition; the first one serves as the initial clip if
        // no name is set yet.
        if (!transition.conditions.empty())
            m_Transitions.push_back(std::move(transition));
        else if (m_Initial.empty())
            m_Initial = transition.to;
    }
    std::vector<std::string> parameters;
    BIND(fields, parameters);
    for (const std::string& word : parameters) {
        const Condition preset = Condition::Parse(word);
        m_Parameters[preset.parameter] = {preset.value};
    }
    // Comes last, so that the base class also checks the initial name chosen above.
    ClipPlayer::Describe(fields);
}

int Animator::GetInteger(std::string_view name) const
{
    const auto found = m_Parameters.find(name);
    return found == m_Parameters.end() ? 0 : found->second.value;
}

void Animator::Set(std::string_view name, Parameter parameter)
{
    m_Parameters[std::string(name)] = parameter;
    Wake();
}

void Animator::BeforeStep()
{
    for (const Transition& transition : m_Transitions) {
        if (!Holds(transition))
            continue;
        // The triggers must be consumed first: after a true left side, || would skip the call and
        // the trigger would fire again. A clip that is already current restarts only for a
        // trigger.
        if (ConsumeTriggers(transition) || transition.to != CurrentClip())
            Play(transition.to);
        return;
    }
}

bool Animator::Holds(const Transition& transition) const
{
    if (!transition.from.empty() && std::ranges::count(transition.from, CurrentClip()) == 0)
        return false;
    return std::ranges::all_of(transition.conditions, [this](const Condition& condition) {
        return GetInteger(condition.parameter) == condition.value;
    });
}

bool Animator::ConsumeTriggers(const Transition& transition)
{
    bool consumed = false;
    for (const Condition& condition : transition.conditions) {
        const auto found = m_Parameters.find(condition.parameter);
        if (found != m_Parameters.end() && found->second.isTrigger) {
            found->second = {};
            consumed = true;
        }
    }
    return consumed;
}

} // namespace engine
