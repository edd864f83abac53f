#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Pelcro {

// Lets a clip's events run whatever was set before it began, once.
class TaskAnimEvent : public Component {
public:
    Action l_Action;
    Action l_ActionComplete;

    void OnEventStart();
    void AnimComplete();

    void Describe(Fields& fields) override;
};

} // namespace Pelcro
