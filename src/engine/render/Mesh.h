#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Shapes.h"

namespace engine {

struct Vertex {
    Vec3 position;
    Vec3 normal = kUp;
    Vec2 uv;
    Color color;
    /// How much of the material's and the instance's colour it takes. At 0 it keeps its own, like the eyes
    /// in a face whose skin can be recoloured.
    float tint = 1;
    std::array<std::uint8_t, 4> bones{};  ///< Indices into a skinned renderer's bones.
    Vec4 weights{1, 0, 0, 0};             ///< They add up to 1.
};

/// Finished triangles, shared by all that draw them; modelling/Shape.h is the way to make them.
/// The front of triangle a, b, c is the side that `Cross(b - a, c - a)` points to.
class Mesh {
public:
    Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices);

    const std::vector<Vertex>& Vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& Indices() const { return indices_; }
    const Bounds& LocalBounds() const { return bounds_; }

    /// A copy with far fewer triangles, for where little of the detail shows, such as a shadow or a
    /// reflection. Vertices that lie close together are merged into one. Null where that would save little.
    /// Made the first time that it is asked for.
    const std::shared_ptr<const Mesh>& Coarse() const;

private:
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    Bounds bounds_;
    mutable bool coarseMade_ = false;
    mutable std::shared_ptr<const Mesh> coarse_;
};

using MeshPtr = std::shared_ptr<const Mesh>;

/// The box around the vertices; empty at the origin when there are none.
Bounds BoundsOf(const std::vector<Vertex>& vertices);

}  // namespace engine
