#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Pelcro {

// Components for developers to put on objects of a test scene. The game uses none of them.

class TEST : public Component {
public:
    // Waits eight seconds and then acts.
    static Routine TESTS(Action action);
};

class DesignPanelTest : public Component {
public:
    void OnTest() {}
};

// These only mark an object.
class DebugTools : public Component {};
class ErrorDisplay : public Component {};
class FPSDisplay : public Component {};

} // namespace Pelcro
