/*
 * Implements the modelling tools: smooth forms built from sections, cutting and colouring by
 * region, and the tying of vertices to bones. A form interpolates its sections into rings once,
 * and both its skin and its surface lookups read those rings. Regions are signed functions, so
 * negating one selects the other side and taking the maximum of two intersects them. For bones,
 * Attach comes first as it resets the weights, Share and Joint then pass parts of them on, and
 * BothSides comes last to mirror the finished result.
 */
#include "content/athlete/model/Sculpt.h"

#include <map>

#include "engine/modelling/Primitives.h"

namespace content::sculpt {
namespace {

// The constructor and OnSurface interpolate exactly the members listed here; a new member of
// Section has to be added, or it keeps its default in every ring.
constexpr float Section::*kMeasures[] = {&Section::y, &Section::halfWidth, &Section::halfDepth, &Section::z,
                                         &Section::squareness};

float CatmullRom(float before, float from, float to, float after, float t) {
    const float a = to - before, b = 2 * before - 5 * from + 4 * to - after,
                c = 3 * (from - to) + after - before;
    return from + 0.5f * t * (a + t * (b + t * c));
}

// std::pow gives NaN for a negative base with a fractional exponent, so the sign is taken off and
// put back.
float SignedPower(float value, float power) {
    return std::copysign(std::pow(std::abs(value), power), value);
}

// Whatever is not blended, such as bones and weights, comes from `a`. The normal is normalized
// again because a blend of two unit vectors is shorter than 1.
Vertex Mix(const Vertex& a, const Vertex& b, float t) {
    Vertex mixed = a;
    mixed.position = Lerp(a.position, b.position, t);
    mixed.normal = Normalized(Lerp(a.normal, b.normal, t));
    mixed.color = Lerp(a.color, b.color, t);
    return mixed;
}

// Shifts by the distance between the two ranges, so left and right bones must be declared in the
// same order, and nothing but right leg bones may follow rightUpLeg. Central bones come back
// unchanged.
Bone LeftOf(Bone bone) {
    const auto shifted = [&](Bone right, Bone left) {
        return static_cast<Bone>(static_cast<int>(bone) - static_cast<int>(right) + static_cast<int>(left));
    };
    if (bone >= Bone::rightUpLeg) return shifted(Bone::rightUpLeg, Bone::leftUpLeg);
    if (bone >= Bone::rightShoulder && bone <= Bone::rightFingerTips) {
        return shifted(Bone::rightShoulder, Bone::leftShoulder);
    }
    return bone;
}

}  // namespace

// Three sections with 2 steps give 5 rings, the last exactly on the last section. Beyond either
// end the outermost section is repeated as a neighbour for the curve. `steps` must be at least 1.
Form::Form(const std::vector<Section>& sections, int steps) {
    const int last = static_cast<int>(sections.size()) - 1;
    const auto at = [&](int i) -> const Section& { return sections[std::clamp(i, 0, last)]; };
    for (int ring = 0; ring <= last * steps; ++ring) {
        const int i = ring / steps;
        const float t = static_cast<float>(ring % steps) / static_cast<float>(steps);
        Section& made = rings_.emplace_back();
        for (const auto measure : kMeasures) {
            made.*measure =
                CatmullRom(at(i - 1).*measure, at(i).*measure, at(i + 1).*measure, at(i + 2).*measure, t);
        }
    }
}

Shape Form::Skin(int sides) const {
    std::vector<std::vector<Vec3>> rings;
    for (const Section& section : rings_) {
        std::vector<Vec3>& ring = rings.emplace_back();
        for (int i = 0; i < sides; ++i) {
            const float angle = 2 * kPi * static_cast<float>(i) / static_cast<float>(sides);
            // Puts the points on a superellipse. Squareness 2 gives power 1, a plain ellipse; at
            // 45 degrees it reaches 0.71 of the half width, and squareness 3 reaches 0.79.
            const float power = 2 / section.squareness;
            ring.emplace_back(section.halfWidth * SignedPower(std::cos(angle), power), section.y,
                              section.z + section.halfDepth * SignedPower(std::sin(angle), power));
        }
    }
    return Loft(rings, false);
}

Vec3 Form::OnSurface(float x, float y, float side) const {
    // The search stops at the last ring, so there is a ring on either side even for a y beyond the
    // ends. It needs at least two rings, with heights that rise.
    const auto above =
        std::find_if(rings_.begin() + 1, rings_.end() - 1, [&](const Section& s) { return s.y > y; });
    const Section& below = *(above - 1);
    Section section;
    for (const auto measure : kMeasures) {
        section.*measure = Lerp(below.*measure, *above.*measure, InverseLerp(below.y, above->y, y));
    }
    // Solves the superellipse for depth: halfway out with squareness 2, `across` is 0.25 and the
    // depth 0.87 of its full value. An x beyond the half width is clamped and lands on the centre
    // plane.
    const float across = std::pow(Clamp01(std::abs(x) / section.halfWidth), section.squareness);
    return {x, y, section.z + side * section.halfDepth * std::pow(1 - across, 1 / section.squareness)};
}

Shape Form::Wrap(Shape flat, float side, float lift) const {
    constexpr float kStep = 0.004f;
    for (Vertex& vertex : flat.vertices) {
        const auto at = [&](Vec2 offset) {
            // Seen from the front, +x lies to the left, so x is flipped for side 1 to keep figures
            // readable. The same flip makes the cross product below point outward on both sides.
            return OnSurface(-side * (vertex.position.x + offset.x), vertex.position.y + offset.y, side);
        };
        // Must come before the position is overwritten, since `at` reads the flat position.
        vertex.normal =
            Normalized(Cross(at({0, kStep}) - at({0, -kStep}), at({kStep, 0}) - at({-kStep, 0})) / kStep);
        vertex.position = at({}) + kForward * (side * lift);
    }
    return flat;
}

Region Between(float lowY, float highY) {
    return [=](Vec3 p) { return std::max(lowY - p.y, p.y - highY); };
}

Shape Cut(const Shape& shape, const Region& region) {
    std::vector<float> depth;
    for (const Vertex& vertex : shape.vertices) depth.push_back(region(vertex.position));

    Shape kept;
    std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint32_t> made;
    // Vertex `inside` itself, or where the border crosses its edge to another.
    const auto vertexAt = [&](std::uint32_t inside, std::uint32_t toward) {
        // An edge is keyed from its inside end to its outside end, so the two triangles that share
        // it get the same new vertex and the surface stays joined.
        const auto [entry, isNew] = made.try_emplace({inside, toward}, kept.vertices.size());
        if (isNew) {
            kept.vertices.push_back(Mix(shape.vertices[inside], shape.vertices[toward],
                                        InverseLerp(depth[inside], depth[toward], 0)));
        }
        return entry->second;
    };
    for (std::size_t first = 0; first < shape.indices.size(); first += 3) {
        // Walking round the triangle keeps its winding. One corner inside gives a triangle, two
        // give four corners and so two triangles, and none leaves the list empty.
        std::vector<std::uint32_t> corners;
        for (std::size_t i = 0; i < 3; ++i) {
            const std::uint32_t a = shape.indices[first + i], b = shape.indices[first + (i + 1) % 3];
            if (depth[a] < 0) corners.push_back(vertexAt(a, a));
            if ((depth[a] < 0) != (depth[b] < 0))
                corners.push_back(depth[a] < 0 ? vertexAt(a, b) : vertexAt(b, a));
        }
        for (std::size_t i = 2; i < corners.size(); ++i)
            kept.AddTriangle(corners[0], corners[i - 1], corners[i]);
    }
    return kept;
}

Shape Trim(const Shape& shape, const Region& region, Color color) {
    // Each side of the border gets vertices of its own, so the colours cannot blend across it.
    // Later trims win where regions overlap.
    return Cut(shape, region).Paint(color).Tint(0).Add(Cut(shape, [&](Vec3 p) { return -region(p); }));
}

Shape Inflate(Shape shape, const std::function<float(Vec3)>& amount) {
    for (Vertex& vertex : shape.vertices) vertex.position += vertex.normal * amount(vertex.position);
    return shape;
}

Shape Bead(Vec3 centre, Vec3 radii, Color color, int sides) {
    return Sphere(1, sides).Scale(radii).Move(centre).Paint(color).Tint(0);
}

Shape Attach(Shape shape, Bone bone) {
    for (Vertex& vertex : shape.vertices) {
        vertex.bones = {static_cast<std::uint8_t>(bone)};
        vertex.weights = {1, 0, 0, 0};
    }
    return shape;
}

void Share(Shape& shape, Bone bone, const std::function<float(Vec3)>& share) {
    for (Vertex& vertex : shape.vertices) {
        const float taken = share(vertex.position);
        if (taken <= 0) continue;
        // Scaling first keeps the sum at 1: weights 0.7 and 0.3 with 0.5 taken become 0.35, 0.15
        // and 0.5. Shares must not exceed 1.
        vertex.weights *= 1 - taken;
        const auto lightest =
            static_cast<int>(std::min_element(&vertex.weights.x, &vertex.weights.x + 4) - &vertex.weights.x);
        // If all four slots are in use, the lightest passes to the new bone with its remainder. A
        // bone may also hold two slots, whose weights add up.
        vertex.bones[lightest] = static_cast<std::uint8_t>(bone);
        vertex.weights[lightest] += taken;
    }
}

void Joint(Shape& shape, Bone bone, float fromY, float toY) {
    Share(shape, bone, [=](Vec3 p) { return SmoothStep(fromY, toY, p.y); });
}

Shape BothSides(const Shape& right) {
    Shape left = right;
    left.Apply(Compose({}, {}, {-1, 1, 1}));
    for (Vertex& vertex : left.vertices) {
        for (std::uint8_t& bone : vertex.bones)
            bone = static_cast<std::uint8_t>(LeftOf(static_cast<Bone>(bone)));
    }
    return left.Add(right);
}

}  // namespace content::sculpt
