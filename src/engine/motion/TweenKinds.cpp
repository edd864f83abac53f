/*
 * Defines what each kind of tween writes. Every one hands StartTween a function that runs when the
 * tween first moves and returns the writer, which then turns eased progress into a value on the
 * target. Plain properties share TweenProperty, and the jolts share TweenSwings, which walks
 * through a list of offsets prepared when the tween is asked for.
 */
#include "engine/motion/Tween.h"

#include "engine/core/Random.h"
#include "engine/motion/Look.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

using detail::StartTween;

constexpr float kFullTurn = 360;

// `subject` is a pointer to the target object, or something else that lives as long.
template <class Subject, class Value, class Get, class Set>
Tween TweenProperty(SceneObject& target, Subject subject, Get get, Set set, Value to, float seconds)
{
    // The outer function reads `from` at the first move; the inner one keeps that value for all
    // later calls, loops included.
    return StartTween(target, seconds, [=] {
        return [=, from = std::invoke(get, subject)](float progress) {
            // The end value is written as given, without the rounding that mixing could bring.
            std::invoke(set, subject, progress == 1 ? to : Mix(from, to, progress));
        };
    });
}

void SetScale(SceneObject* object, Vec2 scale)
{
    object->SetScale(scale);
}

// Swings from rest through the offsets and back.
template <class Get, class Set>
Tween TweenSwings(SceneObject& target, Get get, Set set, std::vector<Vec2> offsets, float seconds)
{
    // Rest at both ends means that three offsets make five points and four swings. It also keeps
    // the size at two or more, so the subtraction of 2 below cannot wrap.
    offsets.insert(offsets.begin(), Vec2(0));
    offsets.emplace_back(0);
    const auto begin = [=, object = &target] {
        return [=, rest = std::invoke(get, object)](float progress) {
            // With five points a progress of 0.6 lies at 2.4: swing 2, 0.4 of the way. At progress
            // 1 it is 4, and the limit makes that the end of swing 3 instead of reading past the
            // list.
            const float along = Clamp01(progress) * static_cast<float>(offsets.size() - 1);
            const size_t swing = std::min(static_cast<size_t>(along), offsets.size() - 2);
            const float fraction = Eased(Ease::OutQuad, along - static_cast<float>(swing));
            std::invoke(set, object, rest + Mix(offsets[swing], offsets[swing + 1], fraction));
        };
    };
    // Each swing is eased by itself, so the progress as a whole runs evenly. The default ease
    // would hurry the first swings and stretch the last.
    return StartTween(target, seconds, begin).Ease(Ease::Linear);
}

int SwingCount(int vibrato, float seconds)
{
    return std::max(1, static_cast<int>(static_cast<float>(vibrato) * seconds) - 1);
}

// Falls evenly without reaching zero at the last offset: four swings get 1, 0.8, 0.6 and 0.4.
float Dying(int swing, int swings)
{
    return 1 - static_cast<float>(swing) / static_cast<float>(swings + 1);
}

} // namespace

Tween TweenMove(Target target, Vec2 to, float seconds)
{
    return TweenProperty(*target, &*target, &SceneObject::WorldPosition, &SceneObject::SetWorldPosition, to, seconds);
}

Tween TweenLocalMove(Target target, Vec2 to, float seconds)
{
    return TweenProperty(*target, &*target, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, to, seconds);
}

Tween TweenPosition(Target target, Vec2 to, float seconds)
{
    return TweenProperty(*target, &*target, &SceneObject::Position, &SceneObject::SetPosition, to, seconds);
}

Tween TweenScale(Target target, Vec2 to, float seconds)
{
    return TweenProperty(*target, &*target, &SceneObject::Scale, SetScale, to, seconds);
}

Tween TweenScale(Target target, float to, float seconds)
{
    return TweenScale(target, Vec2(to), seconds);
}

Tween TweenRotate(Target target, float angle, float seconds)
{
    return StartTween(*target, seconds, [=] {
        // The remainder lies between -180 and 180, which picks the shorter way. From 10 to 350 it
        // is -20, so the writer starts at 370, the same direction as 10, and ends on 350 exactly.
        return [=, turn = std::remainder(angle - target->Angle(), kFullTurn)](float progress) {
            target->SetAngle(angle - turn * (1 - progress));
        };
    });
}

Tween TweenRotateBy(Target target, float degrees, float seconds)
{
    return StartTween(*target, seconds, [=] {
        // Nothing is reduced to a single turn, so 720 goes round twice.
        return [=, from = target->Angle()](float progress) { target->SetAngle(from + degrees * progress); };
    });
}

Tween TweenFlip(Target target, float fromAngle, float toAngle, float seconds)
{
    const auto turn = [target](float angle) {
        // The width is derived from the height each time, so a separate horizontal scale is lost.
        // At 60 degrees the width is half the height; past 90 it is negative and mirrors the
        // picture.
        const float height = target->Scale().y;
        target->SetScale({height * std::cos(Radians(angle)), height});
    };
    // Shown at once, so the object does not keep its old look until the tween first moves or
    // through a delay.
    turn(fromAngle);
    return TweenNumber(target, fromAngle, toAngle, seconds, turn);
}

Tween TweenPunchScale(Target target, float amount, float seconds, int vibrato, float elasticity)
{
    std::vector<Vec2> offsets;
    // Even swings go out by `amount`, odd ones back past rest by `elasticity`: 0.2 over four
    // swings gives 0.2, -0.16, 0.12, -0.08 at an elasticity of 1.
    for (int swing = 0, swings = SwingCount(vibrato, seconds); swing < swings; ++swing)
        offsets.emplace_back(amount * Dying(swing, swings) * (swing % 2 == 0 ? 1 : -elasticity));
    return TweenSwings(*target, &SceneObject::Scale, SetScale, std::move(offsets), seconds);
}

Tween TweenShakePosition(Target target, float seconds, float strength, int vibrato, float randomness, bool fadeOut)
{
    std::vector<Vec2> offsets;
    float direction = Random::Range(0.0f, kFullTurn);
    for (int swing = 0, swings = SwingCount(vibrato, seconds); swing < swings; ++swing) {
        offsets.push_back(UnitVector(direction) * strength * (fadeOut ? Dying(swing, swings) : 1));
        // Each swing heads roughly opposite to the last, off by up to `randomness` degrees; at 0
        // the shake stays on one line. The directions are drawn now, so further loops repeat the
        // same shake.
        direction += kFullTurn / 2 + Random::Range(-randomness, randomness);
    }
    return TweenSwings(*target, &SceneObject::Position, &SceneObject::SetPosition, std::move(offsets), seconds);
}

Tween TweenFade(Target target, float alpha, float seconds)
{
    // The Look is made now and copied into the tween, but the alpha to start from is read at the
    // first move.
    return TweenProperty(*target, Look(*target), &Look::Alpha, &Look::SetAlpha, alpha, seconds);
}

Tween TweenColor(Target target, Color to, float seconds)
{
    return TweenProperty(*target, Look(*target), &Look::Tint, &Look::SetTint, to, seconds);
}

Tween TweenFill(Target image, float to, float seconds)
{
    return TweenProperty(*image, Look(*image), &Look::Fill, &Look::SetFill, to, seconds);
}

// The whole text is laid out from the start and uncovered bit by bit, so that no word jumps to the next line.
Tween TweenText(Target label, std::string text, float seconds)
{
    return StartTween(*label, seconds, [label = label->Get<Text>(), text = std::move(text)] {
        // Set at the first move, so the old text stays through a delay. It must come before the
        // count below, which is that of the new text.
        label->SetText(text);
        return [label, count = static_cast<float>(label->CharacterCount())](float progress) {
            // Of 40 characters, half the progress uncovers 20. The end uses kRevealAll and so does
            // not hang on the count.
            label->SetReveal(progress >= 1 ? Text::kRevealAll : static_cast<int>(progress * count));
        };
    });
}

// Both ends come from the caller, so nothing is read at the first move. The tween watches only
// `owner`; anything else that `write` captures must live as long, or the tween must be ended with
// it.
Tween TweenNumber(Target owner, float from, float to, float seconds, std::function<void(float)> write)
{
    return StartTween(*owner, seconds,
                      [=] { return [=](float progress) { write(progress == 1 ? to : Mix(from, to, progress)); }; });
}

} // namespace engine
