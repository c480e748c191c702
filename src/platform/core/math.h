#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>
#include <string_view>

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed, in metres: +X right, +Y up, +Z forward. Angles are degrees, and a positive yaw turns right.
// Vectors start as zero, quaternions and matrices as the identity.
namespace Veldra {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Int2 = glm::ivec2;
using Quat = glm::quat;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;

inline constexpr float Pi = std::numbers::pi_v<float>;

namespace Axis {
inline const Vec3 Right{1, 0, 0};
inline const Vec3 Up{0, 1, 0};
inline const Vec3 Forward{0, 0, 1};
}  // namespace Axis

inline float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

/// Unlike std::clamp, defined for any bounds: `low` is tested first.
template <class T>
T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    if (value < low) return low;
    return value > high ? high : value;
}

/// Interpolates with `t` clamped to [0, 1].
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// Where `value` lies between `from` and `to`, clamped to [0, 1]; 0 when they are equal.
float InverseLerp(float from, float to, float value);
float SmoothStep(float from, float to, float value);
/// Wraps into [0, length).
float Repeat(float value, float length);
float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
/// The share of a gap to close in `deltaTime` so that smoothing does not depend on the frame rate.
inline float Damping(float sharpness, float deltaTime) { return 1 - std::exp(-sharpness * deltaTime); }

/// Conversions that saturate at the ends of the range, and answer 0 for not-a-number. Rounding is half to even.
int TruncateToInt(double value);
inline int RoundToInt(double value) { return TruncateToInt(std::nearbyint(value)); }
inline int FloorToInt(double value) { return TruncateToInt(std::floor(value)); }
inline int CeilToInt(double value) { return TruncateToInt(std::ceil(value)); }
int SaturatingAdd(int a, int b);

inline float SqrLength(Vec3 v) { return glm::dot(v, v); }
inline float Distance(Vec3 a, Vec3 b) { return glm::length(a - b); }
inline float SqrDistance(Vec3 a, Vec3 b) { return SqrLength(a - b); }
/// The vector without its height.
inline Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }
/// The unit vector, or zero for a vector too short to have a direction.
Vec3 Normalized(Vec3 v);
Vec2 Normalized(Vec2 v);

/// The shortest turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);
float Angle(Vec3 a, Vec3 b);
float Angle(Quat a, Quat b);
/// The angle from `a` to `b`, negative when the turn about `axis` is negative.
float SignedAngle(Vec3 a, Vec3 b, Vec3 axis);
/// The heading of a direction: 0 along +Z, 90 along +X.
float Yaw(Vec3 direction);

Quat AngleAxis(float degrees, Vec3 axis);
/// Rolls about Z, then pitches about X, then yaws about Y.
Quat FromEuler(Vec3 degrees);
/// Each angle in [0, 360).
Vec3 ToEuler(Quat rotation);
/// The rotation that turns +Z to `forward`; the identity when `forward` is zero.
Quat LookRotation(Vec3 forward, Vec3 up = Axis::Up);
Quat Slerp(Quat from, Quat to, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);
/// Scales, then rotates, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

/// Red, green, blue and opacity in [0, 1], as they appear on screen.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// Reads "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> Parse(std::string_view text);
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Vec3 Rgb() const { return {r, g, b}; }

    bool operator==(const Color&) const = default;
    Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
};

namespace Colors {
inline constexpr Color White{1, 1, 1, 1}, Black{0, 0, 0, 1}, Grey{0.5f, 0.5f, 0.5f, 1}, Clear{0, 0, 0, 0};
inline constexpr Color Red{1, 0, 0, 1}, Green{0, 1, 0, 1};
}  // namespace Colors

struct Ray {
    Vec3 origin;
    Vec3 direction = Axis::Forward;

    Vec3 PointAt(float distance) const { return origin + direction * distance; }
};

struct Rect {
    Vec2 min, max;

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    bool Overlaps(const Rect& o) const {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }
    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box.
struct Bounds {
    Vec3 min, max;

    static Bounds Around(Vec3 center, Vec3 size) { return {center - size * 0.5f, center + size * 0.5f}; }
    Vec3 Size() const { return max - min; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Extents() const { return Size() * 0.5f; }
    Vec3 ClosestPoint(Vec3 p) const { return glm::clamp(p, min, max); }
    bool Contains(Vec3 p) const { return ClosestPoint(p) == p; }
    bool Overlaps(const Bounds& other) const;
    void Include(Vec3 point);
    /// The smallest axis-aligned box around this one after the transform.
    Bounds Transformed(const Mat4& matrix) const;
};

}  // namespace Veldra
