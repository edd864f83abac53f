#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/DrawEffect.h"
#include "engine/ui/Pointer.h"

namespace engine {

// A control that sinks under the finger. It answers a tap only when its object is active, it is enabled and it is
// interactable. Not interactable, it looks grey and swallows the tap; disabled, it looks the same as ever and leaves
// the tap to its ancestors.
class Selectable : public Component, public PointerHandler, public DrawEffect {
public:
    bool IsInteractable() const { return m_Interactable; }
    void SetInteractable(bool interactable) { m_Interactable = interactable; }
    bool IsUsable() const { return IsRunning() && m_Interactable; }

    // The outline that a label on this control has in place of its own.
    virtual Color LabelOutline(Color own) const;

    void Describe(Fields& fields) override;

protected:
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerExit(const PointerEvent&) override { LetGo(); }
    void OnPointerUp(const PointerEvent&) override { LetGo(); }
    void OnDisable() override;
    float DrawnScale() const override;

private:
    void LetGo();

    bool m_Interactable = true;
    // Negative to go by the control's size.
    float m_PressedScale = -1;
    bool m_Pressed = false;
    double m_ReleasedAt = -1;
};

} // namespace engine
