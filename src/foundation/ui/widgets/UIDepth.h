#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Pelcro {

// Sets the drawing order of the first UI graphic below it, or of everything that draws below it in the town.
class UIDepth : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnStart() override;

    int order = 0;
    bool isUI = false;
};

} // namespace Pelcro
