/*
 * Simulates the net as rings of knots on damped springs and draws the cords between them as thin
 * quads. The top ring is pinned to the rim's object; each ring below is pulled toward its rest
 * place, dragged along by the ring above and pushed out of the ball. OnEnable must set the knots
 * before OnSolve moves them, and Submit only reads them.
 */
#include "content/arena/Net.h"

#include "content/arena/Hoop.h"
#include "content/arena/Palette.h"
#include "engine/render/DrawList.h"

namespace content {
namespace {

constexpr float kMouthRadius = world::kRimRadius - 0.05f;
constexpr float kTailRadius = 1.15f;
constexpr float kCordWidth = 0.12f;

constexpr float kStiffness = 170;
constexpr float kDamping = 5;
/// The share of a knot's displacement that the knots below it follow.
constexpr float kCoupling = 0.75f;
/// The share of the ball's speed that a knot it touches takes, up to `kMaxDrag`.
constexpr float kBallGrip = 0.55f;
constexpr float kMaxDrag = 22;
constexpr float kMaxStretch = 3;
constexpr float kLongestStep = 1.0f / 30;

}  // namespace

Net::Net() {
    static const MaterialPtr cord =
        MakeMaterial({.shading = Shading::stroke, .blend = Blend::alpha, .twoSided = true});
    material = cord;
}

Vec3 Net::RestPosition(int level, int index) const {
    static const auto offsets = [] {
        std::array<std::array<Vec3, kAround>, kLevels> all;
        for (int l = 0; l < kLevels; ++l) {
            const float down = l / (kLevels - 1.0f);
            // The square narrows the net quickly near the rim: one level down, 0.8 squared leaves
            // 64% of the difference between mouth and tail.
            const float radius = Lerp(kTailRadius, kMouthRadius, (1 - down) * (1 - down));
            for (int i = 0; i < kAround; ++i) {
                // Odd levels sit half a step, 15 degrees, further around, which makes the
                // diamonds. FirstAbove depends on this shift.
                const float angle = 2 * kPi * (i + 0.5f * (l % 2)) / kAround;
                all[l][i] = {radius * std::cos(angle), -down * Hoop::kNetLength, radius * std::sin(angle)};
            }
        }
        return all;
    }();
    // It tilts with the ring, but hangs straight down.
    const Vec3 offset = offsets[level][index];
    return Owner().TransformPoint(WithY(offset, 0)) + kUp * offset.y;
}

void Net::OnEnable() {
    Renderer::OnEnable();
    for (int level = 0; level < kLevels; ++level) {
        // Leaves the velocity at zero, so the net starts at rest wherever the ring is now.
        for (int i = 0; i < kAround; ++i) knots_[level][i] = {RestPosition(level, i)};
    }
}

void Net::OnSolve() {
    const float step = std::min(FrameTime(), kLongestStep);
    // Without time there is nothing to integrate, and the ball's speed below would divide by zero.
    if (step <= 0) return;
    const Vec3 ballPosition = ball ? ball->Position() : Vec3{};
    const Vec3 ballVelocity = (ballPosition - std::exchange(lastBallPosition_, ballPosition)) / step;

    for (int i = 0; i < kAround; ++i) knots_[0][i].position = RestPosition(0, i);
    std::array<Vec3, kAround> displacedAbove{}, displaced{};
    // From the top down, since each level needs the displacements that the one above has just
    // reached.
    for (int level = 1; level < kLevels; ++level) {
        for (int i = 0; i < kAround; ++i) {
            Knot& knot = knots_[level][i];
            const int above = FirstAbove(level, i);
            const Vec3 rest = RestPosition(level, i);
            // The mean of both ties, times kCoupling: if both are 1 unit off their rest places,
            // this knot's target shifts by 0.75, and the next level's by about 0.56.
            const Vec3 pull =
                (displacedAbove[above] + displacedAbove[(above + 1) % kAround]) * (kCoupling / 2);
            knot.velocity += ((rest + pull - knot.position) * kStiffness - knot.velocity * kDamping) * step;
            // Uses the velocity just updated, which keeps the spring steadier than the old one
            // would, and holds the knot within kMaxStretch of its rest place.
            knot.position = MoveTowards(rest, knot.position + knot.velocity * step, kMaxStretch);
            if (ball) GiveWayToBall(knot, ballVelocity);
            // Taken after the ball's push, so that a dent also drags the knots below.
            displaced[i] = knot.position - rest;
        }
        displacedAbove = displaced;
    }
}

void Net::GiveWayToBall(Knot& knot, Vec3 ballVelocity) const {
    constexpr float kReach = world::kBallRadius + kCordWidth;
    const Vec3 away = knot.position - ball->Position();
    if (Length(away) >= kReach) return;
    knot.position = ball->Position() + Normalized(away) * kReach;
    // Replaces the knot's own velocity. The cap is reached at a ball speed of 40, as 40 * 0.55 =
    // 22.
    knot.velocity = MoveTowards(Vec3{}, ballVelocity * kBallGrip, kMaxDrag);
}

Bounds Net::WorldBounds() const {
    return {Owner().Position() - kUp * (Hoop::kNetLength / 2), Vec3{world::kRimRadius + kMaxStretch}};
}

void Net::Submit(DrawList& list) const {
    const Vec3 toEye = list.Eye() - Owner().Position();

    const auto addCord = [&](Vec3 from, Vec3 to, Color color) {
        // Widens the cord at right angles to the view, so the flat quad shows its full width. One
        // direction to the eye serves the whole net.
        const Vec3 across = Normalized(Cross(to - from, toEye)) * (kCordWidth / 2);
        const auto corner = [&](Vec3 end, float side) {
            return Vertex{end + across * side, across * side, {side, 0}, color};
        };
        list.AddQuad({corner(from, -1), corner(to, -1), corner(to, 1), corner(from, 1)});
    };
    for (int level = 1; level < kLevels; ++level) {
        const Color color = level == kLevels - 1 ? palette::kRed : palette::kWhite;
        for (int i = 0; i < kAround; ++i) {
            const int above = FirstAbove(level, i);
            // Two cords for each knot below the ring, 5 * 12 * 2 = 120 quads in all.
            for (const int tie : {above, (above + 1) % kAround})
                addCord(knots_[level - 1][tie].position, knots_[level][i].position, color);
        }
    }
}

}  // namespace content
