#pragma once

#include "engine/motion/ClipPlayer.h"

#include <map>

namespace engine {

// A clip player whose clips are states: parameters choose among them through each clip's `when` (docs/motion.md).
// A parameter needs no declaration, reads as false or 0 until it is set, and takes effect in the next running frame.
class Animator : public ClipPlayer {
public:
    bool GetBool(std::string_view name) const { return GetInteger(name) != 0; }
    void SetBool(std::string_view name, bool value) { SetInteger(name, value); }
    int GetInteger(std::string_view name) const;
    void SetInteger(std::string_view name, int value) { Set(name, {value}); }

    // A trigger stays set until it starts a clip.
    void SetTrigger(std::string_view name) { Set(name, {1, true}); }
    void ResetTrigger(std::string_view name) { Set(name, {}); }

    void Describe(Fields& fields) override;

private:
    struct Parameter {
        int value = 0;
        bool isTrigger = false;
    };

    // Written "name", "!name" or "name=2".
    struct Condition {
        std::string parameter;
        int value = 1;

        static Condition Parse(std::string_view text);
    };

    struct Transition {
        std::string to;
        // Empty for any state.
        std::vector<std::string> from;
        std::vector<Condition> conditions;
    };

    void BeforeStep() override;
    void Set(std::string_view name, Parameter parameter);
    bool Holds(const Transition& transition) const;
    bool ConsumeTriggers(const Transition& transition);

    std::vector<Transition> m_Transitions;
    std::map<std::string, Parameter, std::less<>> m_Parameters;
};

} // namespace engine
