#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Pelcro {

// Relays the end of a gain clip to whoever waits for it. It can also keep an icon pulsing or wiggling.
class Effect_Iocn : public Component {
public:
    static constexpr int kStill = -1;
    static constexpr int kPulse = 1; // Any other type is a wiggle.

    // Runs once, at the end of the clip.
    Action action;

    // The clip's events.
    void EffectIocnShow();
    void EffectIocnHead();

    void ObjMoEffect(Target icon) const;

    void Describe(Fields& fields) override;

private:
    void OnStart() override;

    Ref<SceneObject> m_LevelupHintRoot;
    Ref<SceneObject> Icon;
    int type = kStill;
};

} // namespace Pelcro
