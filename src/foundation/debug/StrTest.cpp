/*
 * Counts presses of C and animates the label from the old count to the new one. OnUpdate raises
 * the target, and DigitalAnimation turns the step into a tween. OnStart must have found the Text
 * first.
 */
#include "foundation/debug/StrTest.h"

#include "engine/core/Numbers.h"
#include "engine/input/Input.h"
#include "engine/motion/SkeletonGraphic.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"

namespace Pelcro {

REGISTER_COMPONENT(StrTest);

void StrTest::Describe(Fields& fields)
{
    BIND_OPTIONAL(fields, skeletonAnim);
}

void StrTest::OnStart()
{
    text = Get<Text>();
}

void StrTest::OnUpdate()
{
    if (!Input::WasPressed(Key::C))
        return;
    ++newScore;
    DigitalAnimation();
}

void StrTest::DigitalAnimation()
{
    const Tween roll = TweenNumber(this, static_cast<float>(mOldScore), static_cast<float>(newScore), 0.4f,
                                   [this](float score) { text->SetText(std::to_string(FloorToInt(score))); });
    // Quick presses queue up: a roll follows the last one if there is one.
    mScoreSequence = mScoreSequence ? mScoreSequence.Next(roll) : roll;
    // Set at once, not when the roll ends, so the next roll starts from this one's target.
    mOldScore = newScore;
}

void StrTest::PlayAnim(int trackIndex, std::string_view animationName, bool loop) const
{
    skeletonAnim->SetAnimation(trackIndex, animationName, loop);
}

} // namespace Pelcro
