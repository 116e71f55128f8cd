/*
 * Turns a list of points into a ribbon of quads. Both the bounds and the drawing start from the
 * same cleaned world path, so they agree on flattening and dropped points. Drawing measures the
 * whole path first, then walks it again, joining each pair of edge vertices to the pair before.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/DrawList.h"

namespace engine {
namespace {

constexpr float kSamePoint = 1e-3f;

}  // namespace

void LineRenderer::SetVertexCount(int count) {
    points_.resize(std::max(count, 0));
}

void LineRenderer::SetPosition(int index, Vec3 position) {
    if (index >= 0 && index < VertexCount()) points_[index] = position;
}

std::vector<Vec3> LineRenderer::WorldPath() const {
    std::vector<Vec3> path;
    path.reserve(points_.size());
    for (const Vec3& point : points_) {
        Vec3 world = useWorldSpace ? point : Owner().TransformPoint(point);
        if (flat) world.y = 0;
        // Flattening comes first, so points that differ only in height merge too. Neighbours left
        // in the path are over 0.001 apart, so a path of two or more points has a length above
        // zero to divide by.
        if (path.empty() || Distance(path.back(), world) > kSamePoint) path.push_back(world);
    }
    return path;
}

Bounds LineRenderer::WorldBounds() const {
    const std::vector<Vec3> path = WorldPath();
    Bounds bounds{path.empty() ? Owner().Position() : path.front(), {}};
    for (const Vec3& point : path) bounds.Encapsulate({point, Vec3{width / 2}});
    return bounds;
}

void LineRenderer::Submit(DrawList& list) const {
    const std::vector<Vec3> path = WorldPath();
    if (path.size() < 2 || width <= 0) return;

    float length = 0;
    for (std::size_t i = 1; i < path.size(); ++i) length += Distance(path[i - 1], path[i]);

    const bool stroke = material->shading == Shading::stroke;
    Vertex lastLeft, lastRight;
    float travelled = 0;
    for (std::size_t i = 0; i < path.size(); ++i) {
        // An end point stands in for its missing neighbour; inner points take the direction from
        // the previous point to the next, so adjoining quads share an edge.
        const Vec3 before = path[i > 0 ? i - 1 : i];
        const Vec3 after = path[std::min(i + 1, path.size() - 1)];
        travelled += Distance(before, path[i]);

        const Vec3 normal = flat ? kUp : Normalized(list.Eye() - path[i]);
        const Vec3 across = Normalized(Cross(normal, after - before)) * (width / 2);
        const Color color = Lerp(startColor, endColor, travelled / length);
        const Vertex left{path[i] - across, stroke ? -across : normal, {-1, travelled / width}, color};
        const Vertex right{path[i] + across, stroke ? across : normal, {1, travelled / width}, color};
        if (i > 0) list.AddQuad({lastLeft, left, right, lastRight});
        lastLeft = left;
        lastRight = right;
    }
}

}  // namespace engine
