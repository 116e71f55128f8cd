#include <gtest/gtest.h>

#include "engine/modelling/Primitives.h"

namespace engine {
namespace {

/// Measured about a far point, so that a hole or a face turned inward shows as a wrong volume.
float Volume(const Shape& shape) {
    double volume = 0;
    for (std::size_t i = 0; i < shape.indices.size(); i += 3) {
        const auto corner = [&](int n) {
            return shape.vertices[shape.indices[i + n]].position + Vec3{11, 17, 23};
        };
        volume += Dot(corner(0), Cross(corner(1) - corner(0), corner(2) - corner(0))) / 6;
    }
    return static_cast<float>(volume);
}

bool NormalsAgreeWithFaces(const Shape& shape) {
    for (std::size_t i = 0; i < shape.indices.size(); i += 3) {
        const auto corner = [&](int n) { return shape.vertices[shape.indices[i + n]]; };
        const Vec3 face =
            Cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
        for (int n = 0; n < 3; ++n) {
            if (!(Dot(face, corner(n).normal) > 0) || std::abs(Length(corner(n).normal) - 1) > 1e-3f)
                return false;
        }
    }
    return true;
}

TEST(Shape, SolidsAreClosedAndFaceOutward) {
    const std::vector<Vec2> letterL{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
    const struct {
        const char* name;
        Shape shape;
        float volume;
    } cases[] = {
        {"box", Box({1, 2, 3}), 6},
        {"bevelled box", BevelledBox({1, 2, 3}, 0.05f), 6},
        {"rounded box", RoundedBox({2, 2, 2}, 0.3f), 7.5f},
        {"upright beam", Beam({}, {0, 5, 0}, {1, 2}), 10},
        {"sphere", Sphere(1, 48), 4 * kPi / 3},
        {"cylinder", Cylinder(1, 2, 48, 0.05f), 2 * kPi},
        {"cone", Cone(1, 3, 48), kPi},
        {"capsule", Capsule(1, 4, 48), 10 * kPi / 3},
        {"torus", Torus(3, 1, 48, 32), 6 * kPi * kPi},
        {"downward rod", Rod({0, 2, 0}, {}, 1, 48), 2 * kPi},
        {"bent tube", Tube(RoundCorners({{}, {0, 20, 0}, {20, 20, 0}}, 2), 0.5f, 32), 39.2f * kPi / 4},
        {"downward loft", Loft({Ring({0, 2, 0}, 1, 2, 48), Ring({}, 1, 2, 48)}), 4 * kPi},
        {"concave extrusion", Extrude(letterL, 2), 8},
        {"mirrored", Box({1, 1, 1}).Move({2, 0, 0}).MirrorX(), 2},
        {"squashed", Sphere(1, 48).Scale({-3, 0.25f, 1}), kPi},
        {"warped", Box({1, 1, 1}).Warp([](Vec3 p) {
             return Vec3{p.z, p.y * 2, -p.x};
         }),
         2},
    };
    for (const auto& [name, shape, volume] : cases) {
        EXPECT_NEAR(Volume(shape), volume, volume * 0.02f) << name;
        EXPECT_TRUE(NormalsAgreeWithFaces(shape)) << name;
    }
}

TEST(Shape, PaintedFacesKeepCrispBorders) {
    const Color red = Rgb(0xff0000), blue = Rgb(0x0000ff);
    const Shape ball = Sphere(1, 8).PaintFaces([&](Vec3 centre) { return centre.y > 0 ? red : blue; });
    for (std::size_t i = 0; i < ball.indices.size(); ++i) {
        const Vertex& vertex = ball.vertices[ball.indices[i]];
        EXPECT_EQ(vertex.color, ball.vertices[ball.indices[i - i % 3]].color);
        EXPECT_GE(vertex.position.y * (vertex.color == red ? 1 : -1), -1e-5f);
    }
}

}  // namespace
}  // namespace engine
