/*
 * Provides scalar, vector, rotation and transform helpers on top of GLM. The stepping, damping and
 * length functions share the templates at the top, so their float and vector overloads behave
 * alike. Angles are in degrees at the interface and radians inside; a rotation's z axis is its
 * forward direction and y is up. Input with no direction, such as a zero vector, gives zero or no
 * rotation instead of NaN.
 */
#include "engine/core/math.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace mibbo {
namespace {

constexpr float kTiny = 1e-5f;

template <class Vector>
Vector NormalizedOrZero(Vector vector) {
    const float length = glm::length(vector);
    return length > kTiny ? vector / length : Vector(0);
}

template <class Vector>
Vector Shortened(Vector vector, float maxLength) {
    // (6, 8) has length 10, so a limit of 5 makes it (3, 4).
    return glm::length(vector) > maxLength ? NormalizedOrZero(vector) * maxLength : vector;
}

template <class Value>
Value StepTowards(Value current, Value target, float maxStep) {
    const float distance = glm::distance(current, target);
    // Returning the target itself makes the last step land exactly: from 9 to 10 by 3 gives 10,
    // not 12. The test for 0 avoids a division by zero when `maxStep` is negative.
    if (distance == 0 || distance <= maxStep) return target;
    return current + (target - current) / distance * maxStep;
}

// A critically damped spring, solved exactly instead of stepped, so a long frame stays stable.
// From 0 at rest towards 10, with 1 second of smoothing and 0.5 elapsed: frequency 2, decay 0.368,
// offset and drift -10 each, remaining -7.36, so the result is 2.64 and the velocity 7.36.
template <class Value>
Value Spring(Value current, Value target, Value& velocity, float smoothSeconds, float deltaSeconds) {
    const float frequency = 2 / std::max(smoothSeconds, 1e-4f);
    const float decay = std::exp(-frequency * deltaSeconds);
    const Value offset = current - target;
    const Value drift = (velocity + frequency * offset) * deltaSeconds;
    const Value remaining = (offset + drift) * decay;
    // Past the target the offset changes sign; the value then stops on the target.
    const bool overshot = glm::dot(offset, remaining) < 0;
    velocity = overshot ? Value(0) : (velocity - frequency * drift) * decay;
    return overshot ? target : target + remaining;
}

}  // namespace

std::optional<Color> Color::FromHex(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    std::string digits(text.substr(1));
    if (digits.size() == 3) digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
    if (digits.size() == 6) digits += "ff";
    std::uint32_t packed = 0;
    const char* end = digits.data() + digits.size();
    // Short forms were filled up to 8 digits above: "#f80" became ff8800ff. Parsing must reach the
    // end, which rejects letters beyond f.
    if (digits.size() != 8 || std::from_chars(digits.data(), end, packed, 16).ptr != end) return std::nullopt;
    const auto channel = [&](int shift) { return static_cast<float>((packed >> shift) & 0xff) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

std::string Color::ToHex() const {
    const auto byte = [](float channel) { return std::lround(Clamp01(channel) * 255); };
    return fmt::format("#{:02x}{:02x}{:02x}{:02x}", byte(r), byte(g), byte(b), byte(a));
}

Rect Rect::Intersection(const Rect& other) const {
    const Vec2 min = glm::max(Min(), other.Min());
    // The outer max gives rectangles that do not meet a size of 0, not a negative one.
    return FromCorners(min, glm::max(min, glm::min(Max(), other.Max())));
}

Vec3 Bounds::Corner(int index) const {
    // Bits 0, 1 and 2 pick the upper x, y and z: index 5 gives max.x, min.y, max.z.
    return {index & 1 ? max.x : min.x, index & 2 ? max.y : min.y, index & 4 ? max.z : min.z};
}

bool Bounds::Contains(Vec3 point) const {
    return Overlaps({point, point});
}

bool Bounds::Overlaps(const Bounds& other) const {
    return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    if (IsEmpty()) return {};
    // Absolute entries add up each axis's reach, so a negative one cannot shrink the box. A
    // quarter turn about y makes size (2, 4, 6) into (6, 4, 2). The result encloses the turned box
    // and may be larger than it.
    const Mat3 spread(glm::abs(Vec3(matrix[0])), glm::abs(Vec3(matrix[1])), glm::abs(Vec3(matrix[2])));
    return FromCenter(TransformPoint(matrix, Center()), spread * Size());
}

std::optional<float> Ray::DistanceToPlane(Vec3 pointOnPlane, Vec3 normal) const {
    const float approach = glm::dot(direction, normal);
    if (std::abs(approach) < kTiny) return std::nullopt;
    const float distance = glm::dot(pointOnPlane - origin, normal) / approach;
    return distance >= 0 ? std::optional(distance) : std::nullopt;
}

float Lerp(float from, float to, float t) {
    return glm::mix(from, to, Clamp01(t));
}

Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return glm::mix(from, to, Clamp01(t));
}

Vec3 Lerp(Vec3 from, Vec3 to, float t) {
    return glm::mix(from, to, Clamp01(t));
}

Color Lerp(Color from, Color to, float t) {
    return Color::FromVec4(glm::mix(from.ToVec4(), to.ToVec4(), Clamp01(t)));
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

float LerpAngle(float fromDegrees, float toDegrees, float t) {
    // Takes the short way round and does not wrap the result: 350 to 10, halfway, is 360.
    return fromDegrees + DeltaAngle(fromDegrees, toDegrees) * Clamp01(t);
}

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float SmoothStep(float from, float to, float t) {
    return glm::mix(from, to, glm::smoothstep(0.f, 1.f, t));
}

float Repeat(float value, float length) {
    // floor brings negative input into range: -30 with length 360 gives 330. Rounding can still
    // yield `length` itself for a value just below 0.
    return length > 0 ? glm::clamp(value - std::floor(value / length) * length, 0.f, length) : 0;
}

float PingPong(float value, float length) {
    return length - std::abs(Repeat(value, 2 * length) - length);
}

float DeltaAngle(float fromDegrees, float toDegrees) {
    const float turn = Repeat(toDegrees - fromDegrees, 360);
    // Beyond half a turn the other way is shorter: 10 to 350 is 340, so -20.
    return turn > 180 ? turn - 360 : turn;
}

bool Approximately(float a, float b) {
    return std::abs(a - b) <= 1e-6f * std::max({1.f, std::abs(a), std::abs(b)});
}

float MoveTowards(float current, float target, float maxStep) {
    return StepTowards(current, target, maxStep);
}

Vec2 MoveTowards(Vec2 current, Vec2 target, float maxStep) {
    return StepTowards(current, target, maxStep);
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep) {
    return StepTowards(current, target, maxStep);
}

Quat RotateTowards(Quat current, Quat target, float maxDegrees) {
    const float degrees = AngleBetween(current, target);
    return degrees <= maxDegrees ? target : Slerp(current, target, maxDegrees / degrees);
}

float SmoothDamp(float current, float target, float& velocity, float smoothSeconds, float deltaSeconds) {
    return Spring(current, target, velocity, smoothSeconds, deltaSeconds);
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothSeconds, float deltaSeconds) {
    return Spring(current, target, velocity, smoothSeconds, deltaSeconds);
}

Vec2 Normalized(Vec2 vector) {
    return NormalizedOrZero(vector);
}

Vec3 Normalized(Vec3 vector) {
    return NormalizedOrZero(vector);
}

Vec2 ClampLength(Vec2 vector, float maxLength) {
    return Shortened(vector, maxLength);
}

Vec3 ClampLength(Vec3 vector, float maxLength) {
    return Shortened(vector, maxLength);
}

float AngleBetween(Vec3 a, Vec3 b) {
    // Needs no unit vectors, and stays precise near 0 and 180 degrees, where acos does not.
    return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)));
}

float AngleBetween(Quat a, Quat b) {
    const Quat turn = glm::conjugate(a) * b;
    // A quaternion and its negative are the same rotation; abs picks the shorter turn, at most 180
    // degrees.
    return glm::degrees(2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    return glm::dot(axis, glm::cross(from, to)) < 0 ? -AngleBetween(from, to) : AngleBetween(from, to);
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    // Applied right to left: roll about z, then pitch about x, then yaw about y. ToEuler relies on
    // this order.
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) *
           glm::angleAxis(radians.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
    const Mat3 axes = glm::mat3_cast(rotation);
    const Vec3 forward = axes[2];
    const float level = std::hypot(forward.x, forward.z);
    // `level` is not negative, so pitch stays within 90 degrees either way: (120, 0, 0) reads back
    // as (60, 180, 180), the same rotation.
    Vec3 radians{std::atan2(-forward.y, level), 0, 0};
    if (level > 1e-4f) {
        radians.y = std::atan2(forward.x, forward.z);
        radians.z = std::atan2(axes[0].y, axes[1].y);
    } else {
        // Straight up or down, yaw and roll are the same turn; call all of it yaw.
        radians.y = std::atan2(-axes[0].z, axes[0].x);
    }
    // Rounding noise just below 0 must not read as 360.
    const auto wrap = [](float degrees) { return std::abs(degrees) < 1e-3f ? 0 : Repeat(degrees, 360); };
    const Vec3 degrees = glm::degrees(radians);
    return {wrap(degrees.x), wrap(degrees.y), wrap(degrees.z)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 direction = Normalized(axis);
    return direction == Vec3(0) ? kNoRotation : glm::angleAxis(glm::radians(degrees), direction);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return kNoRotation;
    Vec3 x = Normalized(glm::cross(up, z));
    // Here `up` is zero or parallel to forward, so another axis stands in, chosen so that it is
    // not nearly parallel to forward as well.
    if (x == Vec3(0)) x = Normalized(glm::cross(z, std::abs(z.z) < 0.9f ? kForward : kUp));
    return glm::normalize(glm::quat_cast(Mat3(x, glm::cross(z, x), z)));
}

Mat4 ComposeTransform(Vec3 position, Quat rotation, Vec3 scale) {
    const Mat3 axes = glm::mat3_cast(rotation);
    // The columns equal translation * rotation * scale: points are scaled first and moved last.
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
            Vec4(position, 1)};
}

}  // namespace mibbo
