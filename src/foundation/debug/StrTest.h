#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace engine {
class SkeletonGraphic;
class Text;
} // namespace engine

namespace Pelcro {

// Tries out a rolling number: each press of C rolls the label on its object one further.
class StrTest : public Component {
public:
    void PlayAnim(int trackIndex, std::string_view animationName, bool loop) const;

    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void OnUpdate() override;
    void DigitalAnimation();

    Ref<Text> text;
    Ref<SkeletonGraphic> skeletonAnim;
    Tween mScoreSequence; // Its last roll.
    int mOldScore = 0;
    int newScore = 0;
};

} // namespace Pelcro
