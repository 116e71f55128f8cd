#pragma once

#include <glm/ext/matrix_float4x4.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>
#include <glm/ext/vector_float4.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

/// The world is left-handed: x right, y up, z forward. Angles are in degrees.
/// Vectors start as zero and rotations as the identity. Nothing here turns finite input into NaN.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat4 = glm::mat4;
using Quat = glm::quat;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

constexpr float Radians(float degrees) {
    return degrees * (kPi / 180);
}
constexpr float Degrees(float radians) {
    return radians * (180 / kPi);
}
constexpr float Clamp(float value, float low, float high) {
    return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}
/// Where `value` lies between a and b, clamped to 0..1; 0 when they are equal.
constexpr float InverseLerp(float a, float b, float value) {
    return a == b ? 0 : Clamp01((value - a) / (b - a));
}
/// Eases from 0 at a to 1 at b.
constexpr float SmoothStep(float a, float b, float value) {
    const float t = InverseLerp(a, b, value);
    return t * t * (3 - 2 * t);
}

// Every interpolation clamps t to 0..1.
constexpr float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) {
    return a + (b - a) * Clamp01(t);
}
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * Clamp01(t);
}
/// Normalised linear interpolation, the short way round. The ends need not be of unit length.
Quat Lerp(Quat a, Quat b, float t);
Quat Slerp(Quat a, Quat b, float t);

// A step never passes its target.
float MoveTowards(float from, float to, float maxStep);
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

inline float Dot(Vec3 a, Vec3 b) {
    return glm::dot(a, b);
}
inline Vec3 Cross(Vec3 a, Vec3 b) {
    return glm::cross(a, b);
}
inline float Length(Vec3 v) {
    return glm::length(v);
}
inline float Distance(Vec3 a, Vec3 b) {
    return glm::length(a - b);
}
/// Unit vector; zero stays zero.
inline Vec3 Normalized(Vec3 v) {
    const float length = Length(v);
    return length > 1e-5f ? v / length : Vec3{};
}
/// Unit rotation; zero gives the identity.
inline Quat Normalized(Quat q) {
    return glm::normalize(q);
}
inline Vec3 WithY(Vec3 v, float y) {
    return {v.x, y, v.z};
}
/// Unsigned angle; a zero vector is at 90 degrees to everything.
float Angle(Vec3 a, Vec3 b);
float Angle(Quat a, Quat b);

inline Quat QuatXyzw(float x, float y, float z, float w) {
    return {w, x, y, z};
}
inline Quat Inverse(Quat unit) {
    return glm::conjugate(unit);
}
Quat AngleAxis(float degrees, Vec3 axis);
/// Turns about z, then x, then y.
Quat Euler(float x, float y, float z);
Quat Euler(Vec3 angles);
/// The angles, each 0..360, that `Euler` turns back into `rotation`.
Vec3 EulerAngles(Quat rotation);
/// Points +z along `forward` with +y as near to `up` as it can be. Zero gives the identity.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
/// The shortest turn from one direction to another.
Quat FromToRotation(Vec3 from, Vec3 to);
/// True when two rotations differ by less than about 0.16 degrees.
bool Approximately(Quat a, Quat b);

bool IsFinite(Vec3 v);
bool IsFinite(Quat q);

/// Scale, then rotate, then translate.
Mat4 Compose(Vec3 position, Quat rotation = {}, Vec3 scale = Vec3{1});

}  // namespace engine
