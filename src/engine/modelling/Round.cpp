/*
 * Builds round meshes as rows of vertices that `JoinRows` turns into quads. `Lathe` makes its rows
 * by spinning a profile and takes normals from the profile's edges; `Surface` samples a function
 * over a grid and has `Smooth` work the normals out. Balls, cylinders, cones and capsules are
 * profiles for `Lathe`, while `Torus` and `Loft` go through `Surface`, and `Tube` through `Loft`.
 * A row that goes round repeats its first position at the end, so that u can reach 1 at the seam.
 */
#include "engine/modelling/Primitives.h"

namespace engine {
namespace {

/// Joins the shape's vertices, which stand in rows of `width`, into quads.
void JoinRows(Shape& shape, std::uint32_t width) {
    for (std::uint32_t i = 0; i + width < shape.vertices.size(); ++i) {
        // The last vertex of a row has no neighbour to its right. With a width of 3, vertex 2 is
        // skipped because 3 already begins the next row.
        if (i % width != width - 1) shape.AddQuad(i, i + width, i + width + 1, i + 1);
    }
}

/// The last of `sides` + 1 steps lands exactly on the first.
Vec2 AroundCircle(int step, int sides) {
    // Without the remainder the last step would take the sine of a rounded full turn, which is not
    // quite 0, and the seam would not close exactly.
    const float angle = 2 * kPi * (step % sides) / sides;
    return {std::cos(angle), std::sin(angle)};
}

/// The outward normal of a profile's edge.
Vec2 EdgeNormal(Vec2 from, Vec2 to) {
    // An edge rising from {1, 0} to {1, 2} gives {1, 0}, away from the axis. The two points must
    // differ, or there is no length to divide by.
    return glm::normalize(Vec2{to.y - from.y, from.x - to.x});
}

Vec3 Middle(const std::vector<Vec3>& ring) {
    Vec3 sum;
    for (const Vec3& point : ring) sum += point;
    return sum / static_cast<float>(ring.size());
}

/// A flat lid that faces down when its ring runs from +x toward +z.
Shape Lid(const std::vector<Vec3>& ring) {
    Shape lid;
    for (const Vec3& point : ring) lid.vertices.push_back({point});
    lid.vertices.push_back({Middle(ring)});
    const auto count = static_cast<std::uint32_t>(ring.size());
    for (std::uint32_t i = 0; i < count; ++i) lid.AddTriangle(count, i, (i + 1) % count);
    return lid.Smooth();
}

/// Negative for a closed shape that is inside out.
float SignedVolume(const Shape& shape) {
    // The reference point does not alter the volume of a closed shape, but a near one keeps the
    // products small and the rounding low.
    const Vec3 centre = shape.GetBounds().center;
    float volume = 0;
    for (std::size_t i = 0; i < shape.indices.size(); i += 3) {
        const auto corner = [&](int n) { return shape.vertices[shape.indices[i + n]].position - centre; };
        volume += Dot(corner(0), Cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

/// Part of a circle for a profile, with the ends that touch the axis exactly on it.
std::vector<Vec2> ProfileArc(float height, float radius, float from, float to, int segments) {
    std::vector<Vec2> arc = Arc({0, height}, radius, from, to, segments);
    // The cosine of 90 degrees comes out as a tiny number in floating point. `Lathe` tests for a
    // radius of exactly 0, and `AddQuad` drops the empty halves at a pole only when positions are
    // equal.
    if (from == -90) arc.front().x = 0;
    if (to == 90) arc.back().x = 0;
    return arc;
}

}  // namespace

Shape Lathe(const std::vector<Vec2>& profile, int sides, float creaseDegrees) {
    std::vector<Vec2> points = profile;
    // Repeated points would make edges without a direction. `Cylinder` relies on this: with no
    // bevel, its six points shrink to four.
    points.erase(std::unique(points.begin(), points.end()), points.end());
    if (points.size() < 2) return {};

    Shape shape;
    const std::size_t last = points.size() - 1;
    // Adds one row at a profile point, turning the normal round the axis together with the
    // position. v follows the point's index, not the distance along the profile.
    const auto addRing = [&](std::size_t at, Vec2 normal) {
        const Vec2 point = points[at];
        for (int side = 0; side <= sides; ++side) {
            const Vec2 out = AroundCircle(side, sides);
            shape.vertices.push_back({{out.x * point.x, point.y, out.y * point.x},
                                      {out.x * normal.x, normal.y, out.y * normal.x},
                                      {static_cast<float>(side) / sides, static_cast<float>(at) / last}});
        }
    };
    // Unit normals at most `creaseDegrees` apart have a dot product of at least this. On the axis
    // an edge and its mirror image differ by twice the lean of one, hence the half angle below: a
    // cone as high as its radius has an x of 0.71 there, above sin 25° = 0.42, and keeps its
    // pointed tip.
    const float smoothAbove = std::cos(Radians(creaseDegrees));
    for (std::size_t i = 0; i <= last; ++i) {
        Vec2 before = i > 0 ? EdgeNormal(points[i - 1], points[i]) : EdgeNormal(points[0], points[1]);
        Vec2 after = i < last ? EdgeNormal(points[i], points[i + 1]) : before;
        // On the axis the profile meets its own mirror image.
        if (points[i].x == 0 && std::abs(after.x) < std::sin(Radians(creaseDegrees / 2)))
            before = after = {0, after.y};
        if (glm::dot(before, after) >= smoothAbove || before == after) {
            addRing(i, glm::normalize(before + after));
        } else {
            // A crease needs two rows in the same place, one for each normal. The quads between
            // them have no area, so `AddQuad` leaves them out.
            addRing(i, before);
            addRing(i, after);
        }
    }
    JoinRows(shape, sides + 1);
    return shape;
}

Shape Sphere(float radius, int sides) {
    // The wide crease angle keeps even coarse balls smooth: four sides give two segments, whose
    // normals are 90 degrees apart.
    return Lathe(ProfileArc(0, radius, -90, 90, std::max(sides / 2, 2)), sides, 120);
}

Shape Cylinder(float radius, float height, int sides, float bevel) {
    const float top = height / 2;
    // A larger bevel would carry the profile past the axis or past the middle of the height. The
    // crease of 40 lies below the 45 degrees at which a bevel meets its neighbours, so its edges
    // stay crisp.
    bevel = std::min({bevel, radius, top});
    return Lathe({{0, -top},
                  {radius - bevel, -top},
                  {radius, bevel - top},
                  {radius, top - bevel},
                  {radius - bevel, top},
                  {0, top}},
                 sides, 40);
}

Shape Cone(float radius, float height, int sides) {
    return Lathe({{0, 0}, {radius, 0}, {0, height}}, sides);
}

Shape Capsule(float radius, float height, int sides) {
    // A height below two radii leaves no straight part, and the result is a ball of the full
    // radius.
    const float shoulder = std::max(height / 2 - radius, 0.0f);
    const int segments = std::max(sides / 4, 2);
    std::vector<Vec2> profile = ProfileArc(-shoulder, radius, -90, 0, segments);
    for (const Vec2& point : ProfileArc(shoulder, radius, 0, 90, segments)) profile.push_back(point);
    return Lathe(profile, sides, 120);
}

Shape Torus(float radius, float tubeRadius, int sides, int tubeSides) {
    return Surface(sides, tubeSides, [&](Vec2 uv) {
        // Rounding recovers the whole step from u, where a plain cast could drop to the step
        // before.
        const Vec2 out = AroundCircle(static_cast<int>(std::lround(uv.x * sides)), sides);
        const Vec2 tube =
            AroundCircle(static_cast<int>(std::lround(uv.y * tubeSides)), tubeSides) * tubeRadius;
        return Vec3{out.x * (radius + tube.x), tube.y, out.y * (radius + tube.x)};
    });
}

Shape Rod(Vec3 from, Vec3 to, float radius, int sides) {
    // The cylinder is centred on the origin, so it must be turned before it is moved.
    return Cylinder(radius, Distance(from, to), sides)
        .Turn(FromToRotation(kUp, to - from))
        .Move((from + to) / 2.0f);
}

Shape Tube(const std::vector<Vec3>& path, float radius, int sides) {
    if (path.size() < 2) return {};
    const std::size_t last = path.size() - 1;
    // A loop needs at least four points, the last repeating the first. That is why its end points
    // take their neighbours from one place further in.
    const bool loop = last > 2 && Distance(path.front(), path.back()) < radius * 0.01f;

    std::vector<std::vector<Vec3>> rings;
    Quat frame;
    for (std::size_t i = 0; i <= last; ++i) {
        const Vec3 before = i > 0 ? path[i - 1] : path[loop ? last - 1 : 0];
        const Vec3 after = i < last ? path[i + 1] : path[loop ? 1 : last];
        // Turned as little as possible from ring to ring, so that the pipe does not twist.
        frame =
            FromToRotation(frame * kUp, Normalized(path[i] - before) + Normalized(after - path[i])) * frame;
        // `emplace_back` returns the stored ring, so the loop places its points directly in
        // `rings`.
        for (Vec3& point : rings.emplace_back(Ring({}, radius, radius, sides)))
            point = path[i] + frame * point;
    }
    return Loft(rings, !loop);
}

Shape Loft(const std::vector<std::vector<Vec3>>& rings, bool capped) {
    if (rings.size() < 2) return {};
    const auto sides = static_cast<int>(rings.front().size());
    const auto rows = static_cast<int>(rings.size()) - 1;
    Shape shape = Surface(sides, rows, [&](Vec2 uv) {
        // The remainder brings the extra column back to point 0 and closes the skin. A ring
        // shorter than the first makes `at` throw.
        return rings[std::lround(uv.y * rows)].at(std::lround(uv.x * sides) % sides);
    });
    if (!capped) return shape;
    // The lids bring their own vertices and join after the skin is smoothed, so the rims stay
    // crisp. Flipping one makes lids and skin agree, and a single flip of the whole can then turn
    // everything outward.
    shape.Add(Lid(rings.front())).Add(Lid(rings.back()).Flip());
    return SignedVolume(shape) < 0 ? shape.Flip() : shape;
}

Shape Surface(int columns, int rows, const std::function<Vec3(Vec2)>& at) {
    Shape shape;
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const Vec2 uv{static_cast<float>(column) / columns, static_cast<float>(row) / rows};
            shape.vertices.push_back({.position = at(uv), .uv = uv});
        }
    }
    JoinRows(shape, columns + 1);
    // Smoothing needs the triangles, so it follows `JoinRows`. It welds by position, which hides
    // the seam of a closed surface while both sides keep their own uv.
    return shape.Smooth();
}

}  // namespace engine
