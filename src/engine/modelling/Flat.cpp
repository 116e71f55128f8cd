#include <algorithm>
#include <numeric>

#include "engine/modelling/Primitives.h"

namespace engine {
namespace {

/// Positive when a, b, c run anticlockwise.
float Turning(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// The outline running clockwise, with no point repeated.
std::vector<Vec2> Clockwise(std::vector<Vec2> outline) {
    const auto same = [](Vec2 a, Vec2 b) { return glm::distance(a, b) < 1e-5f; };
    outline.erase(std::unique(outline.begin(), outline.end(), same), outline.end());
    if (outline.size() > 1 && same(outline.front(), outline.back())) outline.pop_back();

    float area = 0;
    for (std::size_t i = 2; i < outline.size(); ++i) area += Turning(outline[0], outline[i - 1], outline[i]);
    if (area > 0) std::reverse(outline.begin(), outline.end());
    return outline;
}

/// Whether a, b, c is a corner of a clockwise outline that can be cut off.
bool IsEar(const std::vector<Vec2>& points, const std::vector<std::uint32_t>& left, Vec2 a, Vec2 b, Vec2 c) {
    return Turning(a, b, c) <= 0 && std::none_of(left.begin(), left.end(), [&](std::uint32_t index) {
               const Vec2 p = points[index];
               return p != a && p != b && p != c && Turning(a, b, p) <= 0 && Turning(b, c, p) <= 0 &&
                      Turning(c, a, p) <= 0;
           });
}

}  // namespace

Shape Quad(Vec2 size) {
    const Vec2 h = size / 2.0f;
    return Quad({-h.x, -h.y, 0}, {-h.x, h.y, 0}, {h.x, h.y, 0}, {h.x, -h.y, 0});
}

Shape Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    const Vec3 normal = Normalized(Cross(Normalized(c - a), Normalized(d - b)));
    Shape quad{{{a, normal, {0, 0}}, {b, normal, {0, 1}}, {c, normal, {1, 1}}, {d, normal, {1, 0}}}};
    quad.AddQuad(0, 1, 2, 3);
    return quad;
}

Shape Disc(float radius, int sides) {
    std::vector<Vec2> outline = Arc({}, radius, 0, 360, sides);
    outline.pop_back();
    return Polygon(outline);
}

Shape Polygon(const std::vector<Vec2>& outline) {
    const std::vector<Vec2> points = Clockwise(outline);
    Shape shape;
    for (const Vec2& point : points) shape.vertices.push_back({{point, 0}, -kForward});
    const Bounds bounds = shape.GetBounds();
    for (Vertex& vertex : shape.vertices)
        vertex.uv = Vec2{vertex.position - bounds.Min()} / glm::max(Vec2{bounds.Size()}, 1e-6f);

    std::vector<std::uint32_t> left(points.size());
    std::iota(left.begin(), left.end(), 0);
    for (std::size_t at = 0, misses = 0; left.size() >= 3 && misses < left.size(); ++at) {
        const std::size_t middle = (at + 1) % left.size();
        const std::uint32_t a = left[at % left.size()], b = left[middle], c = left[(at + 2) % left.size()];
        ++misses;
        if (!IsEar(points, left, points[a], points[b], points[c])) continue;
        shape.AddTriangle(a, b, c);
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(middle));
        misses = 0;
    }
    return shape;
}

Shape Extrude(const std::vector<Vec2>& outline, float depth) {
    const std::vector<Vec2> points = Clockwise(outline);
    const float z = depth / 2;
    Shape shape = Polygon(points).Move({0, 0, -z}).MirrorZ();
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 a = points[i], b = points[(i + 1) % points.size()];
        shape.Add(Quad({a, -z}, {a, z}, {b, z}, {b, -z}));
    }
    return shape;
}

Shape Stroke(const std::vector<Vec2>& path, float width) {
    if (path.size() < 2) return {};
    const std::size_t last = path.size() - 1;
    const bool loop = last > 2 && glm::distance(path.front(), path.back()) < width * 0.01f;

    Shape shape;
    for (std::size_t i = 0; i <= last; ++i) {
        const Vec3 point{path[i], 0};
        const Vec3 in = Normalized(point - Vec3{i > 0 ? path[i - 1] : path[loop ? last - 1 : 0], 0});
        const Vec3 out = Normalized(Vec3{i < last ? path[i + 1] : path[loop ? 1 : last], 0} - point);
        const Vec3 along = Normalized(in + out);
        // Wider at a corner, so that both legs keep their width.
        const float mitre = std::max({Dot(along, in), Dot(along, out), 0.25f});
        const Vec3 across = Vec3{along.y, -along.x, 0} * (width / 2 / mitre);
        shape.vertices.push_back({point - across, -across, {-1, 0}});
        shape.vertices.push_back({point + across, across, {1, 0}});
    }
    for (std::uint32_t i = 0; i < 2 * last; i += 2) shape.AddQuad(i, i + 2, i + 3, i + 1);
    return shape;
}

}  // namespace engine
