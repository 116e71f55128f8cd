/*
 * Edits a mesh held as a vertex list and a list of indices, three to a triangle. Turning and
 * scaling go through `Apply`, and copies are appended through `Add`, which renumbers their
 * indices. `Smooth` and `Warp` rebuild normals from the faces through `AverageNormals`. Winding
 * and normals describe the same outward side, so `Flip` and a mirroring `Apply` change both
 * together.
 */
#include "engine/modelling/Shape.h"

#include <map>
#include <numeric>
#include <tuple>
#include <utility>

#include "engine/render/Lighting.h"

namespace engine {
namespace {

/// Vertices nearer to each other than this count as one when normals are averaged.
constexpr float kWeldDistance = 1e-4f;

/// Unlike `Normalized`, it copes with the tiny cross products of a model in metres.
Vec3 Direction(Vec3 v) {
    const float length = Length(v);
    // Faces without area, or faces that cancel each other out, leave no direction to divide out,
    // so up stands in.
    return length > 0 ? v / length : kUp;
}

/// Twice as long as the triangle's area.
Vec3 FaceNormal(const Shape& shape, std::size_t firstIndex) {
    const auto corner = [&](int i) { return shape.vertices[shape.indices[firstIndex + i]].position; };
    return Cross(corner(1) - corner(0), corner(2) - corner(0));
}

/// Gives each vertex the mean normal of the faces around all the vertices that share its `keyOf`.
template <class KeyOf>
void AverageNormals(Shape& shape, KeyOf keyOf) {
    std::map<decltype(keyOf(Vertex{})), Vec3> sums;
    std::vector<Vec3*> sumOf;
    sumOf.reserve(shape.vertices.size());
    // All keys are worked out before any normal changes, since a key may depend on the old normal.
    // The pointers stay good because a `std::map` does not move its entries as it grows.
    for (const Vertex& vertex : shape.vertices) sumOf.push_back(&sums[keyOf(vertex)]);

    for (std::size_t i = 0; i < shape.indices.size(); i += 3) {
        const Vec3 normal = FaceNormal(shape, i);
        // The normals are added at full length, so a large face pulls the average more than a
        // small one.
        for (int corner = 0; corner < 3; ++corner) *sumOf[shape.indices[i + corner]] += normal;
    }
    for (std::size_t i = 0; i < sumOf.size(); ++i) shape.vertices[i].normal = Direction(*sumOf[i]);
}

// Rounds to the nearest multiple of `size`, and vertices match when all three numbers do. At 1e-4,
// 0.00006 and 0.00014 both fall in cell 1, while 0.00016 falls in cell 2.
std::tuple<long, long, long> Cell(Vec3 v, float size) {
    return {std::lround(v.x / size), std::lround(v.y / size), std::lround(v.z / size)};
}

void ReverseWinding(Shape& shape) {
    for (std::size_t i = 0; i < shape.indices.size(); i += 3)
        std::swap(shape.indices[i + 1], shape.indices[i + 2]);
}

}  // namespace

Shape& Shape::Add(const Shape& piece) {
    // A vector cannot insert a range of its own elements, so adding a shape to itself works from a
    // copy.
    if (&piece == this) return Add(Shape{piece});
    // Must be read before the vertices go in. If four are present, the piece's index 2 becomes 6.
    const auto offset = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), piece.vertices.begin(), piece.vertices.end());
    for (const std::uint32_t index : piece.indices) indices.push_back(index + offset);
    return *this;
}

void Shape::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    indices.insert(indices.end(), {a, b, c});
}

void Shape::AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    // Where corners meet, as at the pole of a sphere, one half has no area and is left out.
    const auto apart = [&](std::uint32_t i, std::uint32_t j) {
        return vertices[i].position != vertices[j].position;
    };
    // The quad is split along a to c, and positions are compared exactly. At the bottom of a
    // sphere a and d coincide, so the first triangle stays and the second goes; at the top b and c
    // do, and it is the other way round.
    if (apart(a, b) && apart(b, c)) AddTriangle(a, b, c);
    if (apart(c, d) && apart(d, a)) AddTriangle(a, c, d);
}

Shape& Shape::Move(Vec3 offset) {
    for (Vertex& vertex : vertices) vertex.position += offset;
    return *this;
}

Shape& Shape::Turn(Quat rotation) {
    return Apply(Compose({}, rotation));
}

Shape& Shape::Scale(Vec3 factors) {
    return Apply(Compose({}, {}, factors));
}

Shape& Shape::Apply(const Mat4& matrix) {
    // The cofactors turn normals correctly even when the matrix flattens the shape.
    const Vec3 x{matrix[0]}, y{matrix[1]}, z{matrix[2]};
    // This triple product is the matrix's determinant, which is negative when it swaps left and
    // right.
    const bool mirrors = Dot(Cross(x, y), z) < 0;
    // Cofactors equal the inverse transpose times the determinant, so nothing is divided by 0, but
    // a mirror reverses their sign and has to be undone. Scaling by {2, 1, 1} gives factors {1, 2,
    // 2}: a normal along {1, 1, 0} turns to {1, 2, 0} and stays square to the stretched face.
    const glm::mat3 forNormals = glm::mat3{Cross(y, z), Cross(z, x), Cross(x, y)} * (mirrors ? -1.0f : 1.0f);
    for (Vertex& vertex : vertices) {
        vertex.position = matrix * Vec4{vertex.position, 1};
        // A stroke keeps its width in its normals, so they keep their length.
        vertex.normal = Direction(forNormals * vertex.normal) * Length(vertex.normal);
    }
    // Mirroring reverses the order in which corners run round a triangle, so they are swapped back
    // to match the normals.
    if (mirrors) ReverseWinding(*this);
    return *this;
}

Shape& Shape::Warp(const std::function<Vec3(Vec3)>& to) {
    for (Vertex& vertex : vertices) vertex.position = to(vertex.position);
    // Vertices that had different normals stay apart, so creases survive.
    constexpr float kSameNormal = 0.01f;
    // The key pairs the new position with the normal from before the warp; only vertices alike in
    // both are averaged together.
    AverageNormals(*this, [](const Vertex& v) {
        return std::pair{Cell(v.position, kWeldDistance), Cell(v.normal, kSameNormal)};
    });
    return *this;
}

Shape& Shape::MirrorX() {
    // Scaling by -1 goes through `Apply`, which keeps the copy's faces outward. Vertices on the
    // mirror plane end up doubled, not shared.
    return Add(Shape{*this}.Scale({-1, 1, 1}));
}

Shape& Shape::MirrorZ() {
    return Add(Shape{*this}.Scale({1, 1, -1}));
}

Shape& Shape::Repeat(int count, Vec3 step) {
    // Taking the shape out leaves this one empty, so a count of 0 gives an empty shape. The first
    // copy stays in place: three copies with a step of 2 stand at 0, 2 and 4.
    const Shape one = std::exchange(*this, {});
    for (int i = 0; i < count; ++i) Add(Shape{one}.Move(step * static_cast<float>(i)));
    return *this;
}

Shape& Shape::RepeatAround(int count, Vec3 axis) {
    const Shape one = std::exchange(*this, {});
    // The last copy stops one step short of a full turn, so it does not cover the first: four
    // copies stand at 0, 90, 180 and 270 degrees.
    for (int i = 0; i < count; ++i) Add(Shape{one}.Turn(360.0f * i / count, axis));
    return *this;
}

Shape& Shape::Paint(Color color) {
    for (Vertex& vertex : vertices) vertex.color = color;
    return *this;
}

Shape& Shape::Paint(const std::function<Color(Vec3)>& colorAt) {
    for (Vertex& vertex : vertices) vertex.color = colorAt(vertex.position);
    return *this;
}

Shape& Shape::PaintFaces(const std::function<Color(Vec3)>& colorAt) {
    const Shape old = std::exchange(*this, {});
    // Faces of one colour go on sharing their vertices.
    std::map<std::tuple<std::uint32_t, float, float, float, float>, std::uint32_t> painted;
    for (std::size_t i = 0; i < old.indices.size(); i += 3) {
        const auto corner = [&](int n) { return old.vertices[old.indices[i + n]].position; };
        const Color c = colorAt((corner(0) + corner(1) + corner(2)) / 3.0f);
        for (int n = 0; n < 3; ++n) {
            const std::uint32_t source = old.indices[i + n];
            // A vertex is copied once for each colour its faces take, and `vertices.size()` is the
            // index the new copy is about to get. Vertices that no triangle uses are not carried
            // over.
            const auto [entry, isNew] = painted.try_emplace({source, c.r, c.g, c.b, c.a}, vertices.size());
            if (isNew) vertices.emplace_back(old.vertices[source]).color = c;
            indices.push_back(entry->second);
        }
    }
    return *this;
}

Shape& Shape::Tint(float tint) {
    for (Vertex& vertex : vertices) vertex.tint = tint;
    return *this;
}

Shape& Shape::ShadeByHeight(float dark, float light, float factor) {
    // With dark 0, light 2 and factor 0.7, a vertex at height 1 is multiplied by 0.85.
    for (Vertex& vertex : vertices)
        vertex.color = vertex.color.Shaded(Lerp(factor, 1, InverseLerp(dark, light, vertex.position.y)));
    return *this;
}

Shape& Shape::BakeLight(const Lighting& lighting) {
    // Uses the normals as they are now. Turning or smoothing the shape afterwards leaves the baked
    // colours unchanged, so bake last.
    for (Vertex& vertex : vertices) vertex.color = vertex.color * lighting.On(vertex.normal);
    return *this;
}

Shape& Shape::MapUv(Vec2 min, Vec2 max) {
    for (Vertex& vertex : vertices) vertex.uv = min + (max - min) * vertex.uv;
    return *this;
}

Shape& Shape::Flip() {
    for (Vertex& vertex : vertices) vertex.normal = -vertex.normal;
    ReverseWinding(*this);
    return *this;
}

Shape& Shape::AddBackFaces() {
    // The back needs its own vertices because each holds a single normal. A later `Smooth` would
    // weld front and back by position, and their normals would cancel.
    return Add(Shape{*this}.Flip());
}

Shape& Shape::Smooth() {
    // Old normals play no part in the key, so creases between faces that meet are smoothed away as
    // well.
    AverageNormals(*this, [](const Vertex& v) { return Cell(v.position, kWeldDistance); });
    return *this;
}

Shape& Shape::Facet() {
    std::vector<Vertex> separate;
    separate.reserve(indices.size());
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const Vec3 normal = Direction(FaceNormal(*this, i));
        // Each triangle gets three vertices of its own, since shared ones could not hold different
        // face normals. The indices then simply count up.
        for (int corner = 0; corner < 3; ++corner)
            separate.emplace_back(vertices[indices[i + corner]]).normal = normal;
    }
    vertices = std::move(separate);
    std::iota(indices.begin(), indices.end(), 0);
    return *this;
}

MeshPtr Shape::ToMesh() const {
    return std::make_shared<const Mesh>(vertices, indices);
}

}  // namespace engine
