#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Pelcro {

// The height of a phone's notch. A window has none, so nothing moves for it.
class NotchScreenSetting : public Component {
public:
    int Hight = 45;

    void Describe(Fields& fields) override;
};

// Marks an object as holding data for the UI.
class UI_DataClass : public Component {};

} // namespace Pelcro
