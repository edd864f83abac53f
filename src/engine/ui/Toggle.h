#pragma once

#include "engine/ui/Selectable.h"

namespace engine {

// Of the toggles below this object, a tap turns one on and the others off.
class ToggleGroup : public Component {};

// A control that a tap switches. It shows its descendant "On" or "Off" accordingly, where it has them.
class Toggle : public Selectable {
public:
    Observable<bool> IsOn;

    Color LabelOutline(Color own) const override;
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnPointerClick(const PointerEvent&) override;
    void Show(bool on);

    Ref<SceneObject> On;
    Ref<SceneObject> Off;
};

} // namespace engine
