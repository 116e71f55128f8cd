#include "engine/render/Mesh.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

namespace engine {
namespace {

/// Vertices are merged when they share a cell of a grid with this many cells along the mesh's longest side.
constexpr float kCoarseCells = 32;
/// A coarse copy is kept only if it has at most this share of the triangles.
constexpr float kCoarseShare = 0.7f;

/// What the vertices that fall into one cell have in common.
struct Cell {
    Vertex first;
    Vec3 position, normal;
    Vec4 color;
    float tint = 0;
    int count = 0;
};

std::uint64_t KeyOf(glm::uvec3 cell) {
    return cell.x | static_cast<std::uint64_t>(cell.y) << 21 | static_cast<std::uint64_t>(cell.z) << 42;
}

/// The same triangle, whichever corner it starts from.
std::uint64_t KeyOf(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    while (a > b || a > c) std::tie(a, b, c) = std::tuple{b, c, a};
    return KeyOf({a, b, c});
}

std::shared_ptr<const Mesh> Coarsened(const Mesh& mesh) {
    const Vec3 size = mesh.LocalBounds().Size(), min = mesh.LocalBounds().Min();
    const float cellSize = std::max({size.x, size.y, size.z}) / kCoarseCells;
    if (!(cellSize > 0) || mesh.Vertices().size() >= 1U << 21) return nullptr;

    std::unordered_map<std::uint64_t, std::uint32_t> cellAt;
    std::vector<Cell> cells;
    std::vector<std::uint32_t> merged;
    merged.reserve(mesh.Vertices().size());
    for (const Vertex& vertex : mesh.Vertices()) {
        const glm::uvec3 place{glm::clamp((vertex.position - min) / cellSize, Vec3{0}, Vec3{kCoarseCells})};
        const auto [entry, isNew] =
            cellAt.try_emplace(KeyOf(place), static_cast<std::uint32_t>(cells.size()));
        if (isNew) cells.push_back({.first = vertex});
        Cell& cell = cells[entry->second];
        cell.position += vertex.position;
        cell.normal += vertex.normal;
        cell.color += Vec4{vertex.color.r, vertex.color.g, vertex.color.b, vertex.color.a};
        cell.tint += vertex.tint;
        ++cell.count;
        merged.push_back(entry->second);
    }

    std::vector<std::uint32_t> indices;
    std::unordered_set<std::uint64_t> kept;
    const std::vector<std::uint32_t>& original = mesh.Indices();
    for (std::size_t i = 0; i + 2 < original.size(); i += 3) {
        const std::uint32_t a = merged[original[i]], b = merged[original[i + 1]], c = merged[original[i + 2]];
        if (a == b || b == c || c == a || !kept.insert(KeyOf(a, b, c)).second) continue;
        indices.insert(indices.end(), {a, b, c});
    }
    if (indices.empty() ||
        static_cast<float>(indices.size()) > kCoarseShare * static_cast<float>(original.size()))
        return nullptr;

    // Each keeps the bones and the texture place of the first vertex in its cell.
    std::vector<Vertex> vertices;
    vertices.reserve(cells.size());
    for (const Cell& cell : cells) {
        const float share = 1.0f / static_cast<float>(cell.count);
        Vertex& vertex = vertices.emplace_back(cell.first);
        vertex.position = cell.position * share;
        if (Length(cell.normal) > 0) vertex.normal = Normalized(cell.normal);
        const Vec4 color = cell.color * share;
        vertex.color = {color.r, color.g, color.b, color.a};
        vertex.tint = cell.tint * share;
    }
    return std::make_shared<const Mesh>(std::move(vertices), std::move(indices));
}

}  // namespace

Mesh::Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices)
    : vertices_(std::move(vertices)), indices_(std::move(indices)), bounds_(BoundsOf(vertices_)) {}

const std::shared_ptr<const Mesh>& Mesh::Coarse() const {
    if (!coarseMade_) coarse_ = Coarsened(*this);
    coarseMade_ = true;
    return coarse_;
}

Bounds BoundsOf(const std::vector<Vertex>& vertices) {
    if (vertices.empty()) return {};
    Vec3 min = vertices.front().position;
    Vec3 max = min;
    for (const Vertex& vertex : vertices) {
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
    }
    return Bounds::FromCorners(min, max);
}

}  // namespace engine
