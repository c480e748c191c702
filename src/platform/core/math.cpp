/*
 * Steps, wraps and converts numbers, works with angles and rotations, parses colours and tests
 * boxes, keeping no state between calls. The functions build on one another: Repeat wraps the
 * angles of DeltaAngle and ToEuler, the zero that Normalized gives for a very short vector is what
 * LookRotation tests for, and RotateTowards joins Angle and Slerp.
 */
#include "platform/core/math.h"

#include <charconv>
#include <limits>

namespace Veldra {
namespace {

constexpr float ShortestDirection = 1e-5f;

}  // namespace

float InverseLerp(float from, float to, float value) { return from == to ? 0 : Clamp01((value - from) / (to - from)); }

float SmoothStep(float from, float to, float value) {
    const float t = InverseLerp(from, to, value);
    return t * t * (3 - 2 * t);
}

float Repeat(float value, float length) {
    // Rounding down makes negatives wrap upwards: -90 in 360 gives -90 + 360 = 270.
    const float wrapped = value - std::floor(value / length) * length;
    // A tiny negative value can round to `length` itself, and a zero length gives not-a-number;
    // both become 0.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(1.0f, to - from) * maxStep;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = Distance(from, to);
    // The test for zero guards the division when `maxStep` is negative.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // Clamped while still a double, since casting a value outside the range of int is undefined.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

// A double holds the sum of any two ints exactly, so only the final clamp changes it.
int SaturatingAdd(int a, int b) { return TruncateToInt(static_cast<double>(a) + b); }

Vec3 Normalized(Vec3 v) {
    const float length = glm::length(v);
    return length > ShortestDirection ? v / length : Vec3{};
}

Vec2 Normalized(Vec2 v) { return Vec2(Normalized(Vec3(v, 0))); }

float DeltaAngle(float from, float to) {
    // From 10 to 350 this is 340, answered as -20; from 350 to 10, -340 wraps to 20.
    const float delta = Repeat(to - from, 360);
    return delta > 180 ? delta - 360 : delta;
}

// Unlike an arc cosine, this stays precise near 0 and 180 degrees and needs no unit vectors.
float Angle(Vec3 a, Vec3 b) { return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b))); }

// A quaternion and its negative are the same rotation, hence the absolute value. The minimum keeps
// a dot product rounded above 1 from making acos answer not-a-number.
float Angle(Quat a, Quat b) { return glm::degrees(2 * std::acos(std::min(std::abs(glm::dot(a, b)), 1.0f))); }

float SignedAngle(Vec3 a, Vec3 b, Vec3 axis) {
    return glm::dot(axis, glm::cross(a, b)) < 0 ? -Angle(a, b) : Angle(a, b);
}

float Yaw(Vec3 direction) { return glm::degrees(std::atan2(direction.x, direction.z)); }

Quat AngleAxis(float degrees, Vec3 axis) { return glm::angleAxis(glm::radians(degrees), Normalized(axis)); }

Quat FromEuler(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, Axis::Up) * glm::angleAxis(radians.x, Axis::Right) *
           glm::angleAxis(radians.z, Axis::Forward);
}

Vec3 ToEuler(Quat rotation) {
    const Mat3 m = glm::mat3_cast(rotation);
    // The horizontal length of the turned +Z axis, near zero when looking straight up or down.
    const float level = std::hypot(m[2].x, m[2].z);
    Vec3 radians{std::atan2(-m[2].y, level), std::atan2(m[2].x, m[2].z), std::atan2(m[0].y, m[1].y)};
    // Looking straight up or down, yaw and roll are the same turn: call all of it yaw.
    if (level < 1e-4f) radians = {radians.x, std::atan2(-m[0].z, m[0].x), 0};
    const Vec3 degrees = glm::degrees(radians);
    return {Repeat(degrees.x, 360), Repeat(degrees.y, 360), Repeat(degrees.z, 360)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3{}) return {};
    Vec3 x = Normalized(glm::cross(up, z));
    // `up` is zero or parallel to `forward`, so another axis stands in. Looking straight up it is
    // -Z and straight down +Z, and both give +X as the right side.
    if (x == Vec3{}) x = Normalized(glm::cross(std::abs(z.y) > 0.9f ? Axis::Forward * -z.y : Axis::Up, z));
    return glm::normalize(glm::quat_cast(Mat3(x, glm::cross(z, x), z)));
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    // Also keeps a zero angle out of the division when `maxDegrees` is zero or more.
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const Mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is not a hex digit, so anything short of the end
    // is refused.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    // Adds full opacity: "#FF8000" becomes FF8000FF, so red is 1, green 128 / 255 and blue 0.
    if (text.size() == 7) bits = bits << 8 | 0xFF;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

bool Bounds::Overlaps(const Bounds& other) const {
    // Boxes that merely touch count as overlapping.
    return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
}

void Bounds::Include(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    const Vec3 size = Size();
    // Absolute columns add up each side's reach along every axis: a box of size (2, 1, 4) yawed by
    // 90 degrees gets size (4, 1, 2).
    return Around(
        Vec3(matrix * Vec4(Center(), 1)),
        glm::abs(Vec3(matrix[0])) * size.x + glm::abs(Vec3(matrix[1])) * size.y + glm::abs(Vec3(matrix[2])) * size.z);
}

}  // namespace Veldra
