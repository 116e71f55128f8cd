/*
 * Renders a prop's model into a small square texture on the CPU and keeps one per prop type. On
 * the first request the model is posed, scaled to pixel coordinates and rasterized triangle by
 * triangle against a depth buffer; later requests return the stored picture. Drawing does no
 * clipping, so it depends on the pose to keep every vertex inside the square.
 */
#include "content/props/PropIcon.h"

#include <glm/common.hpp>

#include <limits>

namespace content {
namespace {

/// About twice the size it is shown at, so that shrinking it smooths its edges.
constexpr int kSide = 160;

/// The whole prop seen from the front, a little from above and from one side, with x and y in pixels.
Shape Posed(const PropModel& model) {
    Shape shape = model.shape;
    for (const Vec3& place : model.partPlaces) shape.Add(Shape(model.part).Move(place));
    shape.Turn(28, kUp).Turn(-18, kRight);
    const Bounds bounds = shape.GetBounds();
    // The longer side becomes 156 pixels, so x and y stay within 2..158 around the centre at 80.
    const float scale = (kSide - 4) / std::max(bounds.Size().x, bounds.Size().y);
    return shape.Move(-bounds.center).Scale(scale).Move({kSide / 2, kSide / 2, 0});
}

Color Lit(const Vertex& vertex) {
    static const Vec3 toLight = Normalized(Vec3{-0.4f, 0.7f, -0.6f});
    return vertex.color.Shaded(0.82f + 0.3f * Dot(vertex.normal, toLight));
}

/// Twice the area of the triangle, negative when it runs clockwise.
float Area(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

Texture Draw(const Shape& shape) {
    std::vector<Color32> pixels(kSide * kSide);
    std::vector<float> depths(pixels.size(), std::numeric_limits<float>::max());
    for (std::size_t i = 0; i < shape.indices.size(); i += 3) {
        const Vertex &a = shape.vertices[shape.indices[i]], &b = shape.vertices[shape.indices[i + 1]],
                     &c = shape.vertices[shape.indices[i + 2]];
        const float area = Area(a.position, b.position, c.position);
        // Only clockwise triangles are drawn. Skipping zero area also keeps the divisions below
        // valid.
        if (area >= 0) continue;
        const glm::ivec2 low = glm::min(a.position, glm::min(b.position, c.position));
        const glm::ivec2 high = glm::max(a.position, glm::max(b.position, c.position));
        for (int y = low.y; y <= high.y; ++y) {
            for (int x = low.x; x <= high.x; ++x) {
                const Vec2 point{x + 0.5f, y + 0.5f};
                const float ofB = Area(a.position, point, c.position) / area;
                const float ofC = Area(a.position, b.position, point) / area;
                const float ofA = 1 - ofB - ofC;
                const float depth = ofA * a.position.z + ofB * b.position.z + ofC * c.position.z;
                // The small tolerance keeps rounding from opening cracks along shared edges. At
                // equal depth the earlier triangle stays.
                if (std::min({ofA, ofB, ofC}) < -1e-4f || depth >= depths[y * kSide + x]) continue;
                depths[y * kSide + x] = depth;
                // The nested blend equals the three weights: 0.2, 0.3 and 0.5 mix b over a by 0.6,
                // then c by 0.5.
                pixels[y * kSide + x] =
                    ToColor32(Lerp(Lerp(Lit(a), Lit(b), InverseLerp(0, ofA + ofB, ofB)), Lit(c), ofC));
            }
        }
    }
    return {kSide, kSide, std::move(pixels)};
}

}  // namespace

const Texture& PropIcon(PropType type) {
    static std::map<PropType, Texture> icons;
    if (const auto made = icons.find(type); made != icons.end()) return made->second;
    // Map nodes do not move, so references handed out earlier survive new icons.
    return icons.emplace(type, Draw(Posed(ModelOf(type)))).first->second;
}

}  // namespace content
