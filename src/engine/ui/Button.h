#pragma once

#include "engine/ui/Selectable.h"

namespace engine {

// A control that tells of taps: Listen(Close_Btn->Clicked, [this] { Close(); }).
// A template can wire it instead: onClick="Close" calls that action of the nearest ancestor that has it.
class Button : public Selectable {
public:
    // After the template's actions. Every listener runs, also when an earlier one hid the button.
    Signal<> Clicked;

    // Acts as a tap does, if the button is usable.
    void Click();

    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void OnPointerClick(const PointerEvent&) override { Click(); }
    SceneObject& ReceiverOf(const std::string& action) const;

    std::vector<std::string> m_Actions;
};

} // namespace engine
