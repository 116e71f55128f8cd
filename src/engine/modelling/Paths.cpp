/*
 * Computes outlines in the plane and paths in space as lists of points for the mesh builders.
 * `RoundedRectangle`, `Star` and `Ring` all sample `Arc`, which includes both of its ends, so a
 * full turn repeats its first point and the two callers that make one drop the copy.
 * `RoundCorners` instead takes a finished path and replaces its inner corners with curves.
 */
#include "engine/modelling/Primitives.h"

namespace engine {

std::vector<Vec2> Arc(Vec2 centre, float radius, float fromDegrees, float toDegrees, int segments) {
    std::vector<Vec2> points;
    for (int i = 0; i <= segments; ++i) {
        const float angle = Radians(Lerp(fromDegrees, toDegrees, static_cast<float>(i) / segments));
        points.push_back(centre + Vec2{std::cos(angle), std::sin(angle)} * radius);
    }
    return points;
}

std::vector<Vec2> RoundedRectangle(Vec2 size, float radius, int cornerSegments) {
    std::vector<Vec2> points;
    float angle = 0;
    // Each arc is centred `radius` inside its corner, and the gaps between arcs become the
    // straight sides. With size {4, 2} and radius 0.5 the first runs from {2, 0.5} to {1.5, 1}.
    for (const Vec2& corner : {Vec2{1, 1}, Vec2{-1, 1}, Vec2{-1, -1}, Vec2{1, -1}}) {
        for (const Vec2& point :
             Arc(corner * (size / 2.0f - radius), radius, angle, angle + 90, cornerSegments))
            points.push_back(point);
        angle += 90;
    }
    return points;
}

std::vector<Vec2> Star(int points, float outerRadius, float innerRadius) {
    std::vector<Vec2> outline = Arc({}, 1, 90, 450, 2 * points);
    outline.pop_back();
    // Even points are tips and odd ones notches; a star of five has ten, 36 degrees apart.
    for (std::size_t i = 0; i < outline.size(); ++i) outline[i] *= i % 2 ? innerRadius : outerRadius;
    return outline;
}

std::vector<Vec3> Ring(Vec3 centre, float radiusX, float radiusZ, int sides) {
    std::vector<Vec3> ring;
    for (const Vec2& point : Arc({}, 1, 0, 360, sides))
        ring.push_back(centre + Vec3{point.x * radiusX, 0, point.y * radiusZ});
    ring.pop_back();
    return ring;
}

std::vector<Vec3> RoundCorners(const std::vector<Vec3>& path, float radius, int segments) {
    if (path.size() < 3) return path;
    // Just short of the middle, so that two bends never share a point.
    const auto toward = [&](Vec3 corner, Vec3 other) {
        return MoveTowards(corner, other, std::min(radius, Distance(corner, other) * 0.49f));
    };
    std::vector<Vec3> rounded{path.front()};
    for (std::size_t i = 1; i + 1 < path.size(); ++i) {
        const Vec3 from = toward(path[i], path[i - 1]);
        const Vec3 to = toward(path[i], path[i + 1]);
        for (int step = 0; step <= segments; ++step) {
            const float t = static_cast<float>(step) / segments;
            // A quadratic Bézier curve with the old corner as its control point: it leaves `from`
            // and reaches `to` along the path's own edges.
            rounded.push_back(Lerp(Lerp(from, path[i], t), Lerp(path[i], to, t), t));
        }
    }
    rounded.push_back(path.back());
    return rounded;
}

}  // namespace engine
