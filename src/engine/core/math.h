#pragma once

// Left-handed: X right, Y up, Z forward. Angles are degrees; Euler angles apply Z, then X, then Y.

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace mibbo {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
using Quat = glm::quat;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

/// Display (sRGB) values from 0 to 1, alpha not multiplied in.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// "#rgb", "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> FromHex(std::string_view text);
    static Color FromVec4(Vec4 v) { return {v.x, v.y, v.z, v.w}; }
    std::string ToHex() const;
    Vec4 ToVec4() const { return {r, g, b, a}; }
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect FromCorners(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    bool IsEmpty() const { return width <= 0 || height <= 0; }
    bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
    bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
    Rect Intersection(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box. It starts empty.
struct Bounds {
    Vec3 min{kInfinity};
    Vec3 max{-kInfinity};

    static Bounds FromCenter(Vec3 center, Vec3 size) { return {center - size / 2.f, center + size / 2.f}; }
    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Center() const { return (min + max) / 2.f; }
    Vec3 Size() const { return max - min; }
    /// One of the eight corners.
    Vec3 Corner(int index) const;
    // In the header, as the culling of posed meshes calls it for every corner of every triangle.
    void Include(Vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    void Include(const Bounds& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }
    bool Contains(Vec3 point) const;
    bool Overlaps(const Bounds& other) const;
    Bounds Transformed(const Mat4& matrix) const;
};

struct Ray {
    Vec3 origin;
    Vec3 direction = kForward;  // Of length 1.

    Vec3 At(float distance) const { return origin + direction * distance; }
    /// How far ahead the ray meets the plane; nothing if it is parallel or behind.
    std::optional<float> DistanceToPlane(Vec3 pointOnPlane, Vec3 normal) const;
};

inline float Clamp01(float value) {
    return glm::clamp(value, 0.f, 1.f);
}

// `t` is clamped to 0..1; glm::mix is the unclamped form.
float Lerp(float from, float to, float t);
Vec2 Lerp(Vec2 from, Vec2 to, float t);
Vec3 Lerp(Vec3 from, Vec3 to, float t);
Color Lerp(Color from, Color to, float t);
Quat Slerp(Quat from, Quat to, float t);
float LerpAngle(float fromDegrees, float toDegrees, float t);
/// Where `value` lies between the two, from 0 to 1.
float InverseLerp(float from, float to, float value);
float SmoothStep(float from, float to, float t);
/// Wraps into 0..length.
float Repeat(float value, float length);
float PingPong(float value, float length);
/// The shortest turn, from -180 to 180.
float DeltaAngle(float fromDegrees, float toDegrees);
bool Approximately(float a, float b);

float MoveTowards(float current, float target, float maxStep);
Vec2 MoveTowards(Vec2 current, Vec2 target, float maxStep);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep);
Quat RotateTowards(Quat current, Quat target, float maxDegrees);

/// A critically damped spring that never overshoots. Keep `velocity` between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothSeconds, float deltaSeconds);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothSeconds, float deltaSeconds);

/// Zero for a vector too short to have a direction.
Vec2 Normalized(Vec2 vector);
Vec3 Normalized(Vec3 vector);
Vec2 ClampLength(Vec2 vector, float maxLength);
Vec3 ClampLength(Vec3 vector, float maxLength);
float AngleBetween(Vec3 a, Vec3 b);
float AngleBetween(Quat a, Quat b);
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);

Quat FromEuler(Vec3 degrees);
/// Each angle from 0 to 360.
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// Turns +Z onto `forward`. A zero vector gives no rotation.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);

Mat4 ComposeTransform(Vec3 position, Quat rotation, Vec3 scale);

inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point) {
    return Vec3(matrix * Vec4(point, 1));
}

}  // namespace mibbo
