/*
 * Builds a cycle of curves at the start and hands the next one to the TextCurve whenever m_Speed
 * seconds have passed. Played in order they carry one crest from left to right, and the index
 * wraps to repeat it.
 */
#include "foundation/effects/TextCurveAnimation.h"

#include "engine/scene/Fields.h"
#include "engine/ui/TextCurve.h"

namespace Pelcro {
namespace {

// A crest that enters on the left, crosses in steps of a twentieth, and leaves on the right.
std::vector<Curve> WaveCurves(float height)
{
    constexpr float kSlope = 0.2f;
    constexpr float kStep = 0.05f;
    constexpr float kHalfWidth = 0.1f;
    constexpr Curve::Key kLeft{0, 0};
    constexpr Curve::Key kRight{1, 0};
    // These mark the feet of the crest, where it leaves and rejoins the baseline.
    const auto rise = [](float at) { return Curve::Key{at, 0, 0, kSlope}; };
    const auto fall = [](float at) { return Curve::Key{at, 0, -kSlope, 0}; };
    const auto crest = [height](float at) { return Curve::Key{at, height, -kSlope, kSlope}; };

    // The peak starts at 0, where the crest's left half is cut off. With the peak at 0.05 the
    // curve begins at half height.
    std::vector<Curve> curves{
        {{0, height, 0, kSlope}, fall(0.1f), kRight},
        {{0, height / 2, 0, kSlope}, {0.05f, height}, fall(0.15f), kRight},
        {rise(0), crest(0.1f), fall(0.2f), kRight},
        {kLeft, {0.05f, 0}, crest(0.15f), fall(0.25f), kRight},
    };
    // Here the whole crest fits: step 10 peaks at 0.5 with its feet at 0.4 and 0.6.
    for (int step = 4; step <= 17; ++step) {
        const float peak = kStep * static_cast<float>(step);
        curves.push_back({kLeft, rise(peak - kHalfWidth), crest(peak), fall(peak + kHalfWidth), kRight});
    }
    // The right foot now falls on the edge itself and takes the place of kRight.
    curves.push_back({kLeft, rise(0.8f), crest(0.9f), fall(1)});
    curves.push_back({kLeft, rise(0.85f), crest(0.95f), {1, height / 2, -kSlope, kSlope}});
    curves.push_back({kLeft, rise(0.9f), {0.95f, height / 2, 0, -kSlope}});
    return curves;
}

} // namespace

REGISTER_COMPONENT(TextCurveAnimation);

void TextCurveAnimation::Describe(Fields& fields)
{
    BIND(fields, m_IsOn, m_Speed, m_Height);
}

void TextCurveAnimation::OnCreate()
{
    m_effect = Get<TextCurve>();
}

void TextCurveAnimation::OnStart()
{
    // Later changes to m_Height do not reach these curves.
    m_curves = WaveCurves(m_Height);
    Watch(m_IsOn, [this](bool on) { m_effect->SetEnabled(on); });
}

void TextCurveAnimation::Reset()
{
    // The index and timer stay, so while m_IsOn holds the next step brings the wave back.
    m_effect->SetCurve({});
}

void TextCurveAnimation::OnUpdate()
{
    if (!m_IsOn)
        return;
    timer += World::DeltaTime();
    if (timer < m_Speed)
        return;
    timer = 0;
    m_effect->SetCurve(m_curves[index]);
    index = (index + 1) % m_curves.size();
}

} // namespace Pelcro
