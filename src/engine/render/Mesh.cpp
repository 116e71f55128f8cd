#include "engine/render/Mesh.h"

namespace engine {

Mesh::Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices)
    : vertices_(std::move(vertices)), indices_(std::move(indices)), bounds_(BoundsOf(vertices_)) {}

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
