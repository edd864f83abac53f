#pragma once

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"
#include "foundation/Prelude.h"

namespace Pelcro {

// The counterpart of IPick for something on a canvas, which gets its taps from the UI instead of the picker.
class Btn2D : public Component, public PointerHandler {
public:
    virtual void OnPick() = 0;

    void OnPointerDown(const PointerEvent&) override { Log::Info("OnPointerDown"); }
    void OnPointerUp(const PointerEvent&) override { Log::Info("OnPointerUp"); }
    void OnPointerClick(const PointerEvent&) override
    {
        OnPick();
        Log::Info("OnPointerClick");
    }
};

} // namespace Pelcro
