#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

// Points, rectangles, 2D transforms and colours. Y is up everywhere.
namespace engine {

using Vec2 = glm::vec2;

// Screen space: the window letterboxes this rectangle, whose origin is its bottom left corner.
inline constexpr Vec2 kScreenSize{720, 1280};
inline constexpr float kPixelsPerUnit = 100;

inline float Distance(Vec2 a, Vec2 b)
{
    return glm::distance(a, b);
}

// The value a fraction of the way from one to the other; the fraction is not limited.
template <class T>
T Mix(const T& from, const T& to, float fraction)
{
    return from + (to - from) * fraction;
}

inline float Clamp01(float value)
{
    return std::clamp(value, 0.0f, 1.0f);
}

inline float Radians(float degrees)
{
    return degrees * (std::numbers::pi_v<float> / 180);
}

struct Rect {
    Vec2 min{0, 0};
    Vec2 max{0, 0};

    static Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2.0f, centre + size / 2.0f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) / 2.0f; }
    // The point at the given fractions of the width and the height.
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    Rect Grown(Vec2 margin) const { return {min - margin, max + margin}; }

    bool operator==(const Rect&) const = default;
};

// Where an object's axes and origin lie in another space.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0, 0};

    // Scales, then turns anticlockwise by degrees, then moves.
    static Affine From(Vec2 position, float angle, Vec2 scale)
    {
        if (angle == 0)
            return {{scale.x, 0}, {0, scale.y}, position};
        const float c = std::cos(Radians(angle)), s = std::sin(Radians(angle));
        return {Vec2(c, s) * scale.x, Vec2(-s, c) * scale.y, position};
    }

    Vec2 Vector(Vec2 v) const { return x * v.x + y * v.y; }
    Vec2 operator*(Vec2 point) const { return origin + Vector(point); }
    Affine operator*(const Affine& inner) const { return {Vector(inner.x), Vector(inner.y), *this * inner.origin}; }

    // The upright box around a transformed rectangle.
    Rect Bounds(const Rect& rect) const
    {
        const Vec2 size = rect.Size();
        return Rect::Around(*this * rect.Centre(), glm::abs(x) * size.x + glm::abs(y) * size.y);
    }

    // Something scaled to nothing has no inverse; everything then maps to the origin.
    bool IsFlat() const { return x.x * y.y == x.y * y.x; }
    Affine Inverse() const
    {
        if (IsFlat())
            return {{0, 0}, {0, 0}, {0, 0}};
        const float determinant = x.x * y.y - x.y * y.x;
        Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant, {0, 0}};
        inverse.origin = -inverse.Vector(origin);
        return inverse;
    }
};

// Channels run from 0 to 1; alpha is not premultiplied.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Bytes(int r, int g, int b, int a = 255)
    {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    static constexpr Color Hex(int rgb) { return Bytes(rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255); }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }

    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};

} // namespace engine
