/*
 * Answers overlap and ray questions for boxes and round volumes by moving the second shape or the
 * ray into the first volume's own axes. There a box is centred on the origin and a round volume is
 * a stretch of the y axis with a radius. Two boxes go through the separating-axis test, and pairs
 * with a round volume through a search for a near point on its stretch. The ray helpers return
 * nothing for a start inside the shape.
 */
#include "engine/physics/Volume.h"

#include <limits>

namespace engine {
namespace {

constexpr float kTiny = 1e-6f;

float LengthSquared(Vec3 v) {
    return Dot(v, v);
}

glm::mat3 Absolute(const glm::mat3& m) {
    return {glm::abs(m[0]), glm::abs(m[1]), glm::abs(m[2])};
}

/// The separating-axis test, with `offset` and `axes` giving the second box in the first one's space.
bool BoxesOverlap(Vec3 extents, Vec3 otherExtents, Vec3 offset, const glm::mat3& axes) {
    const auto separates = [&](Vec3 axis) {
        // Multiplying with the matrix on the right gives the axis in the second box's terms.
        // Aligned cubes of half size 0.5 have a reach of 1, so centres 1.1 apart are separated and
        // 0.9 apart are not. The small margin counts exact touching as overlap.
        const float reach = Dot(extents, glm::abs(axis)) + Dot(otherExtents, glm::abs(axis * axes));
        return std::abs(Dot(offset, axis)) > reach + kTiny;
    };
    const glm::mat3 own{1};
    for (int i = 0; i < 3; ++i) {
        // The face directions of both boxes.
        if (separates(own[i]) || separates(axes[i])) return false;
    }
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            const Vec3 edge = Cross(own[i], axes[j]);
            // Nearly parallel edges give a cross product close to zero, whose direction is only
            // rounding noise; the face axes already cover that case. The others need no
            // normalising, since both sides of the comparison grow with the axis.
            if (LengthSquared(edge) > kTiny && separates(edge)) return false;
        }
    }
    return true;
}

/// Whether the stretch `centre` +- `half` comes within `reach` of a box at the origin. The distance along the
/// stretch has one minimum, which halving finds.
bool StretchReachesBox(Vec3 extents, Vec3 centre, Vec3 half, float reach) {
    // Ten halvings narrow the range of t from 2 to about 0.002.
    constexpr int kHalvings = 10;
    float low = -1, high = 1;
    for (int i = 0; i < kHalvings; ++i) {
        const float t = (low + high) / 2;
        const Vec3 point = centre + half * t;
        // From the nearest point of the box to the tried point; zero when that point is inside.
        const Vec3 away = point - glm::clamp(point, -extents, extents);
        if (LengthSquared(away) <= reach * reach) return true;
        // Has the sign of the distance's change along the stretch. When positive, the minimum lies
        // at a smaller t.
        const float slope = Dot(away, half);
        // This is the minimum itself and still too far away. A sphere, whose stretch is zero, ends
        // here after one try.
        if (slope == 0) return false;
        (slope > 0 ? high : low) = t;
    }
    return false;
}

std::optional<float> HitBox(Vec3 origin, Vec3 direction, Vec3 extents) {
    float enter = -std::numeric_limits<float>::max(), leave = std::numeric_limits<float>::max();
    for (int i = 0; i < 3; ++i) {
        if (std::abs(direction[i]) < kTiny) {
            // A ray parallel to these two faces either runs between them all the way or misses.
            if (std::abs(origin[i]) > extents[i]) return {};
            continue;
        }
        const float a = (-extents[i] - origin[i]) / direction[i], b = (extents[i] - origin[i]) / direction[i];
        // The ray is inside the box while it is between all three pairs of faces: after the last
        // entry and before the first exit. From x = -3 towards +x with extents of 1, it enters at
        // 2 and leaves at 4.
        enter = std::max(enter, std::min(a, b));
        leave = std::min(leave, std::max(a, b));
    }
    // A negative entry means a start inside the box, or a box that lies behind.
    if (enter < 0 || enter > leave) return {};
    return enter;
}

/// `direction` need not be of unit length: with both flattened this is the hit on an endless cylinder.
std::optional<float> HitSphere(Vec3 origin, Vec3 direction, float radius) {
    const float pace = LengthSquared(direction);
    // A ray along the y axis has no direction left once flattened, and so never meets the
    // cylinder's side.
    if (pace < kTiny) return {};
    const float nearest = -Dot(origin, direction) / pace;
    const float inside = radius * radius - LengthSquared(origin + direction * nearest);
    if (inside < 0) return {};
    // With a direction of length 0.5, origin x = -3 and radius 1, the nearest point is at 6 and
    // the entry at 6 - 2 = 4, which is 4 * 0.5 = 2 units away.
    const float enter = nearest - std::sqrt(inside / pace);
    if (enter < 0) return {};
    return enter;
}

std::optional<float> HitCapsule(Vec3 origin, Vec3 direction, float halfLength, float radius) {
    // Without this, a start in the middle part could still report the surface of a cap's sphere
    // ahead of it.
    if (Distance(origin, kUp * Clamp(origin.y, -halfLength, halfLength)) < radius) return {};
    const std::optional<float> side = HitSphere(WithY(origin, 0), WithY(direction, 0), radius);
    // Flattening drops only y, so the distance holds for the full ray, and its height there tells
    // whether the side or a cap was met.
    if (side && std::abs(origin.y + direction.y * *side) <= halfLength) return side;
    const std::optional<float> top = HitSphere(origin - kUp * halfLength, direction, radius);
    const std::optional<float> bottom = HitSphere(origin + kUp * halfLength, direction, radius);
    if (top && bottom) return std::min(top, bottom);
    return top ? top : bottom;
}

}  // namespace

Bounds Volume::WorldBounds() const {
    // Each world axis gets the sum of what the box's axes contribute: half sizes of (2, 1, 1)
    // turned 45 degrees about z reach 3 * 0.707, about 2.12, along x.
    return {center, Absolute(glm::mat3_cast(rotation)) * extents + radius};
}

bool Volume::Overlaps(const Volume& other) const {
    // Leaves the box as the first volume in a mixed pair.
    if (IsRound() && !other.IsRound()) return other.Overlaps(*this);
    const Quat toLocal = Inverse(rotation);
    const Vec3 offset = toLocal * (other.center - center);
    const Quat turn = toLocal * other.rotation;
    if (!other.IsRound()) return BoxesOverlap(extents, other.extents, offset, glm::mat3_cast(turn));
    // For two round volumes, the first one's stretch serves as a box without width, and both radii
    // go into the reach.
    return StretchReachesBox(extents, offset, turn * other.extents, radius + other.radius);
}

std::optional<float> Volume::HitDistance(const Ray& ray) const {
    // Turning and shifting keep lengths, so the distance found here is also valid along the world
    // ray.
    const Vec3 origin = Inverse(rotation) * (ray.origin - center);
    const Vec3 direction = Inverse(rotation) * ray.direction;
    return IsRound() ? HitCapsule(origin, direction, extents.y, radius) : HitBox(origin, direction, extents);
}

}  // namespace engine
