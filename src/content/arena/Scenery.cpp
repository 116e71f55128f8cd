/*
 * Turns shapes into drawable pieces and supplies the helpers that make and shade those shapes. The
 * public adders differ in the material settings they pass to `Add`, which builds the mesh and
 * stores it with its material. The mesh is made at that moment, so light must be baked in and
 * sheets laid flat before a shape is added.
 */
#include "content/arena/Scenery.h"

namespace content {

Scenery::Piece& Scenery::Add(const Shape& shape, Material material) {
    // The reference points into the vector, so it may dangle after the next piece is added. Use it
    // at once.
    return pieces.emplace_back(Piece{shape.ToMesh(), MakeMaterial(std::move(material))});
}

Scenery::Piece& Scenery::AddSolid(const Shape& shape, TexturePtr texture, Order order) {
    return Add(shape, {.texture = std::move(texture), .shading = Shading::unlit, .order = order});
}

void Scenery::AddGlow(const Shape& shape, TexturePtr texture) {
    Add(shape, {.texture = std::move(texture),
                .shading = Shading::unlit,
                .blend = Blend::additive,
                .twoSided = true,
                .order = -1});
}

void Scenery::AddSeeThrough(const Shape& shape, TexturePtr texture) {
    Add(shape, {.texture = std::move(texture),
                .shading = Shading::unlit,
                .blend = Blend::alpha,
                .twoSided = true,
                .order = -1});
}

void Scenery::AddPaint(const Shape& shape, TexturePtr texture) {
    Add(shape, {.texture = std::move(texture),
                .shading = Shading::unlit,
                .blend = Blend::alpha,
                .decal = true,
                .order = -1});
}

void Scenery::AddLines(const Shape& shape) {
    Add(shape, {.shading = Shading::stroke, .blend = Blend::alpha, .decal = true, .order = -1});
}

Shape InLight(Shape shape, const std::function<Color(Vec3)>& light) {
    // Light multiplies the colour already there, so a second call darkens or tints further instead
    // of replacing the first.
    for (Vertex& vertex : shape.vertices) vertex.color = vertex.color * light(vertex.position);
    return shape;
}

Shape Laid(Shape flat) {
    // Not quite `Turn`, whose rounding would leave it a hair off the floor.
    const auto lay = [](Vec3 v) { return Vec3{v.x, -v.z, v.y}; };
    // A normal of (0, 0, -1) becomes (0, 1, 0), so a sheet that faced -z ends up facing up.
    for (Vertex& vertex : flat.vertices) {
        vertex.position = lay(vertex.position);
        vertex.normal = lay(vertex.normal);
    }
    return flat;
}

Shape GroundSheet(Vec2 min, Vec2 max, float cell) {
    // Rounding up keeps cells no larger than `cell`: a width of 10 with cells of 4 gives 3 cells
    // of 3.33.
    const glm::ivec2 cells{glm::ceil((max - min) / cell)};
    return Laid(Surface(cells.x, cells.y, [&](Vec2 uv) { return Vec3{glm::mix(min, max, uv), 0}; }));
}

Shape GroundFrame(Vec2 outerMin, Vec2 outerMax, Vec2 innerMin, Vec2 innerMax, float cell) {
    const float xs[] = {outerMin.x, innerMin.x, innerMax.x, outerMax.x};
    const float zs[] = {outerMin.y, innerMin.y, innerMax.y, outerMax.y};
    Shape frame;
    // Eight sheets of a three by three grid, without the middle one. Neighbours split a shared
    // edge into equally many cells, so their vertices meet there.
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            if (i != 1 || j != 1) frame.Add(GroundSheet({xs[i], zs[j]}, {xs[i + 1], zs[j + 1]}, cell));
        }
    }
    return frame;
}

Shape Panel(float left, float right, float bottom, float top, float z) {
    return Quad({left, bottom, z}, {left, top, z}, {right, top, z}, {right, bottom, z});
}

}  // namespace content
