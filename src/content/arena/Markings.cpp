/*
 * Draws the court's paint as flat shapes around the centre of the court, then moves them into
 * place, lays them on the floor and tints them by the light there. What both ends share is drawn
 * once, at the hoop's end, and doubled by a half turn, which works only while shapes are still
 * measured from the centre.
 */
#include "content/arena/Markings.h"

#include "content/arena/Signs.h"

namespace content {
namespace {

// Measured from the centre of the court, with y toward the hoop.
constexpr Vec2 kHalf{kCourtMax.x - kCourtCentre.x, kCourtMax.y - kCourtCentre.y};
constexpr Vec2 kBasket{0, world::kRimCentre.z - kCourtCentre.y};
constexpr Vec2 kFreeThrow{0, kHalf.y - 58};
constexpr float kKeyHalfWidth = 24;
constexpr float kCircleRadius = 18;
constexpr float kThreePointRadius = 67.5f;
constexpr float kCornerAngle = 8;  ///< Where the three-point arc turns straight.
constexpr float kEmblemRadius = 24;
constexpr float kLineWidth = 1;
constexpr float kLetteringHeight = 15;
/// Long lines are cut into pieces of this length, to follow the light.
constexpr float kPieceLength = 24;

Shape Line(const std::vector<Vec2>& corners, float width = kLineWidth) {
    std::vector<Vec2> path{corners.front()};
    for (std::size_t i = 1; i < corners.size(); ++i) {
        // A stretch of 58 becomes three pieces of 19.3. Two equal corners give no pieces, so no
        // point is doubled. The list must hold at least one corner.
        const float pieces = std::ceil(glm::distance(corners[i - 1], corners[i]) / kPieceLength);
        for (int piece = 1; piece <= pieces; ++piece)
            path.push_back(Lerp(corners[i - 1], corners[i], piece / pieces));
    }
    return Stroke(path, width);
}

Shape Border(Vec2 half, float width) {
    return Line({-half, {-half.x, half.y}, half, {half.x, -half.y}, -half}, width);
}

/// The arc around `centre` on the side away from the baseline, with legs that run to it.
std::vector<Vec2> Horseshoe(Vec2 centre, float radius, float trim, float legsEnd) {
    // With y toward the hoop, 270 degrees points away from the baseline. A trim of 8 leaves 188 to
    // 352 degrees, and the legs then run straight from the arc's ends, at 0.99 of the radius to
    // either side.
    std::vector<Vec2> path = Arc(centre, radius, 180 + trim, 360 - trim, 56);
    path.insert(path.begin(), {path.front().x, legsEnd});
    path.push_back({path.back().x, legsEnd});
    return path;
}

std::vector<Vec2> ThreePointLine() {
    return Horseshoe(kBasket, kThreePointRadius, kCornerAngle, kHalf.y);
}

std::vector<Vec2> Key() {
    return {{-kKeyHalfWidth, kHalf.y},
            {-kKeyHalfWidth, kFreeThrow.y},
            {kKeyHalfWidth, kFreeThrow.y},
            {kKeyHalfWidth, kHalf.y}};
}

Shape EndLines() {
    Shape lines = Line(ThreePointLine()).Add(Line(Key()));
    lines.Add(Line(Arc(kFreeThrow, kCircleRadius, 180, 360, 40)));
    // Six dashes of 15 degrees with gaps of 14, from 10 to 170, so the broken half of the circle
    // is symmetrical.
    for (float angle = 10; angle < 180; angle += 29)
        lines.Add(Line(Arc(kFreeThrow, kCircleRadius, angle, angle + 15, 3)));
    lines.Add(Line(Horseshoe(kBasket, 12.5f, 0, kBasket.y + 4)));
    const Shape tick = Line({{kKeyHalfWidth, kFreeThrow.y + 9}, {kKeyHalfWidth + 2.5f, kFreeThrow.y + 9}});
    return lines.Add(Shape{tick}.Repeat(4, {0, 9, 0}).MirrorX());
}

Shape AtBothEnds(Shape shape) {
    return shape.RepeatAround(2, kForward);
}

Shape Lettering() {
    const Shape word = Quad({kLetteringHeight * signs::kWordmarkAspect, kLetteringHeight});
    Shape all = Shape{word}.Move({0, -kHalf.y - kApronWidth / 2, 0});
    // Two words at a quarter of the court's length either side of the middle. They are laid out
    // along x, then turned to run along a sideline.
    const Shape beside =
        Shape{word}.Move({-kHalf.y / 2, kHalf.x + kApronWidth / 2, 0}).Repeat(2, {kHalf.y, 0, 0});
    return all.Add(AtBothEnds(Shape{beside}.Turn(90, kForward)));
}

}  // namespace

void AddMarkings(Scenery& scenery, const CourtPaint& paint) {
    // The light is sampled last because it takes points of the floor in world space.
    const auto onCourt = [&](Shape flat) { return InLight(Laid(flat.Move({kCourtCentre, 0})), paint.light); };

    // The area inside the arc goes around the key, so that no pixel is painted twice.
    std::vector<Vec2> aroundKey = ThreePointLine();
    const std::vector<Vec2> key = Key();
    // The arc runs from -x to +x, so the key is appended backwards to close the outline without
    // crossing itself.
    aroundKey.insert(aroundKey.end(), key.rbegin(), key.rend());
    scenery.AddPaint(
        onCourt(AtBothEnds(Polygon(aroundKey).Paint(paint.arc).Add(Polygon(key).Paint(paint.key)))));

    scenery.AddPaint(onCourt(Disc(kEmblemRadius, 32)), signs::Emblem());
    scenery.AddPaint(onCourt(Lettering().Paint(paint.lines.WithAlpha(0.9f))), signs::Wordmark());

    // Half of the halfway line, from the emblem's edge to the sideline; the half turn supplies the
    // other half.
    Shape lines = AtBothEnds(EndLines().Add(Line({{kEmblemRadius, 0}, {kHalf.x, 0}})));
    lines.Add(Line(Arc({}, kEmblemRadius, 0, 360, 80)))
        .Add(Border(kHalf, 1.5f * kLineWidth))
        .Paint(paint.lines);
    // Added after the court's lines are painted, because Paint colours all that the shape holds so
    // far.
    scenery.AddLines(onCourt(lines.Add(Border(kHalf + kApronWidth, 2 * kLineWidth).Paint(paint.apronEdge))));
}

}  // namespace content
