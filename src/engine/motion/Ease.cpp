/*
 * Maps progress from 0 to 1 onto eased progress. Each shape is written once, as its In form, and
 * Eased derives Out and InOut by mirroring it. Shape and side are computed from the position of
 * the Ease value, and EaseNamed uses the same arithmetic to turn a name into a value.
 */
#include "engine/motion/Ease.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace engine {
namespace {

// From InSine on, the eases come in threes: In, Out and InOut of one shape.
enum class Shape { Sine, Quad, Cubic, Expo, Back, Elastic, Bounce };
enum class Side { In, Out, InOut };
// These names must keep the order of Shape, and kSideNames that of Side; Ease must list its values
// to match. InOutCubic lies 2 * 3 + 2 = 8 places after InSine.
constexpr std::array<std::string_view, 7> kShapeNames{"Sine", "Quad", "Cubic", "Expo", "Back", "Elastic", "Bounce"};
constexpr std::array<std::string_view, 3> kSideNames{"In", "Out", "InOut"};
constexpr int kSides = kSideNames.size();
constexpr int kFirstShaped = static_cast<int>(Ease::InSine);
constexpr float kPi = std::numbers::pi_v<float>;

// A fall and three rebounds, each a parabola that tops out a quarter as far from the floor as the one before.
float Bounce(float t)
{
    const float x = t * 2.75f;
    // A parabola whose lowest point is 1 - height at `middle`. The heights fit the widths so that
    // neighbours meet at 1: arc(1.5, 1/4) gives 0.25 + 0.75 = 1 at x = 1 and x = 2.
    const auto arc = [x](float middle, float height) { return (x - middle) * (x - middle) + 1 - height; };
    if (x < 1)
        return x * x;
    if (x < 2)
        return arc(1.5f, 1.f / 4);
    return x < 2.5f ? arc(2.25f, 1.f / 16) : arc(2.625f, 1.f / 64);
}

float In(Shape shape, float t, float overshoot)
{
    switch (shape) {
    case Shape::Sine: return 1 - std::cos(t * kPi / 2);
    case Shape::Quad: return t * t;
    case Shape::Cubic: return t * t * t;
    case Shape::Expo: return std::exp2(10 * (t - 1));
    // Negative until t reaches overshoot / (overshoot + 1), about 0.63 by default; this is the
    // swing past the start.
    case Shape::Back: return t * t * ((overshoot + 1) * t - overshoot);
    case Shape::Elastic: return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / 0.3f);
    case Shape::Bounce: return 1 - Bounce(1 - t);
    }
    return t;
}

Ease EaseNamed(std::string_view name)
{
    if (name == "Linear")
        return Ease::Linear;
    if (name == "Step")
        return Ease::Step;
    for (int index = 0; index < static_cast<int>(kShapeNames.size()) * kSides; ++index) {
        const std::string_view side = kSideNames[index % kSides];
        // "InOutSine" also starts with "In", but "OutSine" is no shape, so the search goes on to
        // the side "InOut".
        if (name.starts_with(side) && name.substr(side.size()) == kShapeNames[index / kSides])
            return static_cast<Ease>(kFirstShaped + index);
    }
    throw std::invalid_argument(fmt::format("no ease is called \"{}\"", name));
}

} // namespace

float Eased(Ease ease, float t, float overshoot)
{
    // Settles the ends before any shape is computed, because some miss them: Expo at 0 would give
    // about 0.001.
    if (t <= 0 || t >= 1 || ease == Ease::Linear)
        return std::clamp(t, 0.f, 1.f);
    if (ease == Ease::Step)
        return 0;
    const int index = static_cast<int>(ease) - kFirstShaped;
    const auto in = [&](float x) { return In(static_cast<Shape>(index / kSides), x, overshoot); };
    switch (static_cast<Side>(index % kSides)) {
    case Side::In: return in(t);
    // Out runs In backwards and upside down: Quad at 0.25 gives 1 - 0.75 * 0.75 = 0.4375. InOut
    // joins two half-size copies that meet at 0.5.
    case Side::Out: return 1 - in(1 - t);
    case Side::InOut: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
    return t;
}

void ParseValue(std::string_view name, Ease& ease)
{
    ease = EaseNamed(name);
}

} // namespace engine
