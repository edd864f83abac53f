/*
 * Builds and evaluates piecewise cubic curves. Parse gives both ends of a segment the same slope,
 * which makes the cubic a straight line, while keys built in code may carry tangents of their own.
 */
#include "engine/motion/Curve.h"

#include "engine/motion/KeyText.h"
#include "engine/scene/ParseValue.h"

#include <algorithm>

namespace engine {

Curve Curve::Parse(std::string_view text)
{
    Curve curve;
    for (const KeyText& written : SplitKeys(text)) {
        Key key{written.time};
        ParseValue(written.value, key.value);
        if (!curve.IsEmpty()) {
            Key& previous = curve.m_Keys.back();
            // SplitKeys guarantees rising times, so the divisor is above 0. "0: 1, 2: 5" gives a
            // slope of 2 on both sides, and Evaluate(1) returns 3.
            previous.outTangent = key.inTangent = (key.value - previous.value) / (key.time - previous.time);
        }
        curve.m_Keys.push_back(key);
    }
    return curve;
}

float Curve::Evaluate(float time) const
{
    if (m_Keys.empty())
        return 0;
    // Finds the first key later than `time`, so a time exactly on a key starts the segment that
    // leaves it.
    const auto next = std::ranges::upper_bound(m_Keys, time, {}, &Key::time);
    if (next == m_Keys.begin())
        return next->value;
    const Key& from = next[-1];
    if (next == m_Keys.end())
        return from.value;

    // The cubic that leaves one key and reaches the next along their tangents.
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float rise = next->value - from.value;
    // Tangents are per unit of time; multiplied by the span they become slopes over t from 0 to 1.
    const float leave = from.outTangent * span;
    const float reach = next->inTangent * span;
    return from.value + t * (leave + t * (3 * rise - 2 * leave - reach + t * (leave + reach - 2 * rise)));
}

} // namespace engine
