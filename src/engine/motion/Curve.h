#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

namespace engine {

// A smooth function through keys with tangents. It holds its end values outside them, and is 0 without any.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float inTangent = 0;
        float outTangent = 0;
    };

    Curve() = default;
    // The keys must come in order of time.
    Curve(std::initializer_list<Key> keys) : m_Keys(keys) {}

    // Reads "time: value, time: value, ..." as straight lines from key to key; a lone value is a constant.
    static Curve Parse(std::string_view text);

    float Evaluate(float time) const;
    bool IsEmpty() const { return m_Keys.empty(); }

private:
    std::vector<Key> m_Keys;
};

inline void ParseValue(std::string_view text, Curve& curve)
{
    curve = Curve::Parse(text);
}

} // namespace engine
