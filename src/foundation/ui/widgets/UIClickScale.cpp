/*
 * Plays a short punch on a button's scale, negative so that it shrinks first.
 */
#include "foundation/ui/widgets/UIClickScale.h"

namespace Pelcro {
namespace {

constexpr float kPunch = -0.1f;
constexpr float kPunchSeconds = 0.1f;

} // namespace

Tween UIClickScale::ClickScale(Target button, Action onComplete)
{
    const Tween punch = TweenPunchScale(button, kPunch, kPunchSeconds);
    // The callback is chained behind the punch only when one was given.
    return onComplete ? punch.Then(std::move(onComplete)) : punch;
}

} // namespace Pelcro
