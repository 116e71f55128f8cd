#include <array>

#include "engine/modelling/Primitives.h"

namespace engine {
namespace {

/// The turns that take the face toward -z to each of a box's six.
std::array<Quat, 6> FaceTurns() {
    return {Quat{}, Euler(0, 90, 0), Euler(0, 180, 0), Euler(0, 270, 0), Euler(90, 0, 0), Euler(-90, 0, 0)};
}

/// Half the size of the box that is left inside edges of that radius.
Vec3 Core(Vec3 size, float& radius) {
    radius = std::min({radius, size.x / 2, size.y / 2, size.z / 2});
    return size / 2.0f - radius;
}

/// Wraps a core in a skin `radius` thick: a ball cut into eighths that are pulled apart to the core's
/// corners.
Shape Inflate(Vec3 size, float radius, int steps) {
    const Vec3 core = Core(size, radius);
    const auto bend = [&](int step) {
        const float angle = Radians(90.0f * step / steps);
        return step == steps ? Vec2{0, 1} : Vec2{std::cos(angle), std::sin(angle)};
    };
    constexpr std::array<Vec2, 4> kQuarters{{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};
    const std::uint32_t around = 4 * (steps + 1);
    const std::uint32_t rings = 2 * (steps + 1);

    Shape shape;
    for (int ring = 0; ring < static_cast<int>(rings); ++ring) {
        const float half = ring <= steps ? -1 : 1;
        const Vec2 tilt = bend(ring <= steps ? steps - ring : ring - steps - 1);
        for (int quarter = 0; quarter < 4; ++quarter) {
            for (int step = 0; step <= steps; ++step) {
                const Vec2 sign = kQuarters[quarter];
                const Vec2 out = bend(quarter % 2 ? steps - step : step) * sign * tilt.x;
                const Vec3 normal{out.x, tilt.y * half, out.y};
                shape.vertices.push_back({core * Vec3{sign.x, half, sign.y} + normal * radius, normal});
            }
        }
    }
    for (std::uint32_t low = 0; low + around < rings * around; low += around) {
        for (std::uint32_t i = 0; i < around; ++i) {
            const std::uint32_t next = (i + 1) % around;
            shape.AddQuad(low + i, low + around + i, low + around + next, low + next);
        }
    }
    const std::uint32_t quarter = around / 4;
    const std::uint32_t top = (rings - 1) * around;
    shape.AddQuad(0, quarter, 2 * quarter, 3 * quarter);
    shape.AddQuad(top, top + 3 * quarter, top + 2 * quarter, top + quarter);
    return shape;
}

}  // namespace

Shape Box(Vec3 size) {
    Shape cube;
    for (const Quat& turn : FaceTurns()) cube.Add(Quad({1, 1}).Move({0, 0, -0.5f}).Turn(turn));
    return cube.Scale(size);
}

Shape BevelledBox(Vec3 size, float bevel) {
    return bevel > 0 ? Inflate(size, bevel, 1) : Box(size);
}

Shape RoundedBox(Vec3 size, float radius) {
    return Inflate(size, radius, 3);
}

Shape Beam(Vec3 from, Vec3 to, Vec2 section, float bevel) {
    return BevelledBox({section, Distance(from, to)}, bevel)
        .Turn(LookRotation(to - from))
        .Move((from + to) / 2.0f);
}

}  // namespace engine
