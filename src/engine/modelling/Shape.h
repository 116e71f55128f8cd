#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/render/Mesh.h"

namespace engine {

struct Lighting;

/// A mesh in the making. Start from Primitives.h, chain the changes, and add the pieces together:
///
///     Shape stool = Cylinder(2, 0.4f).Move({0, 4, 0}).Paint(kRed);
///     stool.Add(Rod({1, 0, 0}, {1, 4, 0}, 0.2f).Paint(kSteel).RepeatAround(3));
///     static const MeshPtr mesh = stool.ShadeByHeight(0, 2, 0.7f).ToMesh();
///
/// Each change works in place and returns the shape.
struct Shape {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    Shape& Add(const Shape& piece);
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    void AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);

    // Placing, about the origin
    Shape& Move(Vec3 offset);
    Shape& Turn(Quat rotation);
    Shape& Turn(float degrees, Vec3 axis) { return Turn(AngleAxis(degrees, axis)); }
    Shape& Scale(Vec3 factors);
    Shape& Scale(float factor) { return Scale(Vec3{factor}); }
    /// A matrix that mirrors leaves the faces pointing outward.
    Shape& Apply(const Mat4& matrix);
    /// Moves each vertex to `to(position)` and works out the normals again.
    Shape& Warp(const std::function<Vec3(Vec3)>& to);

    // Copying
    /// Adds its mirror image across x = 0.
    Shape& MirrorX();
    Shape& MirrorZ();
    /// Becomes `count` copies, each `step` from the last.
    Shape& Repeat(int count, Vec3 step);
    /// Becomes `count` copies spread evenly around an axis through the origin.
    Shape& RepeatAround(int count, Vec3 axis = kUp);

    // Colour
    Shape& Paint(Color color);
    Shape& Paint(const std::function<Color(Vec3 position)>& colorAt);
    /// Gives each triangle the colour at its centre, with crisp borders: stripes and sectors.
    Shape& PaintFaces(const std::function<Color(Vec3 centre)>& colorAt);
    /// Sets `Vertex::tint`.
    Shape& Tint(float tint);
    /// Multiplies the colours by `factor` at height `dark`, fading to no change at height `light`.
    Shape& ShadeByHeight(float dark, float light, float factor);
    /// Multiplies the colours by the light that falls on them, for use with an unlit material.
    Shape& BakeLight(const Lighting& lighting);
    /// Squeezes the uvs from 0..1 into a part of the texture.
    Shape& MapUv(Vec2 min, Vec2 max);

    // Surface
    /// Turns it inside out.
    Shape& Flip();
    /// Adds a back to every face.
    Shape& AddBackFaces();
    /// Averages the normals of the faces that meet at each position.
    Shape& Smooth();
    /// Makes every face flat.
    Shape& Facet();

    Bounds GetBounds() const { return BoundsOf(vertices); }
    MeshPtr ToMesh() const;
};

}  // namespace engine
