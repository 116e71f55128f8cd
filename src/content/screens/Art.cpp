/*
 * Draws a cartoon player, a ball, a hoop and other props as vector shapes on a canvas. Most
 * functions draw around a local origin, such as the hips or the foot, and let the canvas place,
 * turn and scale the result. Y grows downwards, and later shapes cover earlier ones, so the order
 * of the calls decides what is in front. Figure is put together from the limb and head helpers and
 * Ball, and Hoop ends with Basket.
 */
#include "content/screens/Art.h"

#include "content/athlete/Outfit.h"

namespace content::art {
namespace {

using namespace theme;

constexpr Color kSkin = kDefaultOutfit[0];
constexpr Color kJersey = kDefaultOutfit[1];
constexpr Color kShoes = kDefaultOutfit[4];
constexpr Color kLeather = Rgb(0xf97a1f);
constexpr Color kSteel = Rgb(0xc9d2ee);
/// The limbs on the far side are this much darker.
constexpr float kFarShade = 0.8f;

// Zero degrees hangs straight down, 90 points right and 180 up: Swung(90, 25) is (25, 0).
Vec2 Swung(float degrees, float length) {
    return Vec2{std::sin(Radians(degrees)), std::cos(Radians(degrees))} * length;
}

// Starts at the hip, which is the origin. Both angles are measured from straight down, so the
// lower one is not relative to the thigh.
void Leg(Canvas& canvas, Limb leg, float shade) {
    const Vec2 knee = Swung(leg.upper, 25);
    const Vec2 ankle = knee + Swung(leg.lower, 24);
    canvas.Stroke(Path::Line({{}, knee, ankle}), kSkin.Shaded(shade), 9);
    // The sock covers the last 32% of the shin, and is slightly wider than the leg so that no skin
    // shows at its sides.
    canvas.Stroke(Path::Line({Lerp(knee, ankle, 0.68f), ankle}), kWhite.Shaded(shade), 9.4f);
    // The foot is turned 80 degrees from the shin, so under an upright shin it points right.
    canvas.Stroke(Path::Line({ankle, ankle + Swung(leg.lower + 80, 9)}), kShoes.Shaded(shade), 10);
    // The white reaches 60% down the thigh and the jersey colour over it 48%, which leaves a
    // 3-unit hem. The upper stroke is wider, to hide the white at the sides.
    canvas.Stroke(Path::Line({{}, knee * 0.6f}), kWhite.Shaded(shade), 15);
    canvas.Stroke(Path::Line({{}, knee * 0.48f}), kJersey.Shaded(shade), 15.5f);
}

/// Returns where the hand is.
Vec2 Arm(Canvas& canvas, Vec2 shoulder, Limb arm, float shade) {
    const Vec2 elbow = shoulder + Swung(arm.upper, 19);
    const Vec2 hand = elbow + Swung(arm.lower, 19);
    canvas.Stroke(Path::Line({shoulder, elbow, hand}), kSkin.Shaded(shade), 7.5f);
    canvas.Fill(Path::Circle(hand, 4.8f), kSkin.Shaded(shade));
    return hand;
}

// Faces right. The hair goes first and a little to the back, so the face drawn over it leaves a
// rim of hair showing.
void Head(Canvas& canvas) {
    canvas.Fill(Path::Circle({-1.5f, -2.5f}, 11.5f), Rgb(0x24160f));
    canvas.Fill(Path().ArcTo({0.5f, 0}, {10.5f, 11}, -25, 185).Close(), kSkin);
    canvas.Stroke(Path::Line({{-11, -1.5f}, {9.5f, -5}}), kWhite, 3.6f);
    canvas.Fill(Path::Circle({6, 0.8f}, 1.4f), kInk);
    canvas.Stroke(Path::Arc({6, 3}, 3.5f, 50, 130), kWhite, 1.3f);
}

}  // namespace

void Figure(Canvas& canvas, Vec2 hips, const Pose& pose, float scale, float degreesClockwise) {
    canvas.Placed(hips, degreesClockwise, scale, [&] {
        // The body's upward direction: no lean gives (0, -1), and a positive lean tips it to the
        // right.
        const Vec2 up = Swung(180 - pose.lean, 1);
        const Vec2 shoulder = up * 29.0f;
        // The arm with the ball goes first, behind the body. Its hand position then places the
        // ball 11 units further along the forearm.
        const Vec2 hand = Arm(canvas, shoulder, pose.ballArm, kFarShade);
        if (pose.holdsBall) Ball(canvas, hand + Swung(pose.ballArm.lower, 11), 10);
        Leg(canvas, pose.farLeg, kFarShade);
        Leg(canvas, pose.nearLeg, 1);
        canvas.Stroke(Path::Line({shoulder, up * 44.0f}), kSkin, 8);
        canvas.Stroke(Path::Line({up * 7.0f, up * 25.0f}), kJersey, 20);
        // The head takes half the lean, so a body at 20 degrees has its head turned by 10.
        canvas.Placed(up * 48.0f, pose.lean / 2, 1, [&] { Head(canvas); });
        Arm(canvas, shoulder - Vec2{2, 0}, pose.freeArm, 1);
    });
}

// Drawn at radius 100 and scaled, line widths included. Small balls therefore get thicker seams:
// at radius 10 a width of 10 comes out as 1.
void Ball(Canvas& canvas, Vec2 centre, float radius) {
    canvas.Placed(centre, 0, radius / 100, [&] {
        const Path disc = Path::Circle({}, 100);
        canvas.Fill(disc, Brush::Radial({-35, -40}, 150,
                                        {{0, Rgb(0xffb04d)}, {0.55f, kLeather}, {1, Rgb(0xd4480f)}}));
        // The side seams are circles that reach far outside the ball; the clip keeps only their
        // inner arcs.
        canvas.Clip(disc);
        // Turned after the fill, so the seams tilt while the highlight stays at the upper left.
        canvas.Rotate(22);
        for (const Path& seam : {Path::Line({{-100, 0}, {100, 0}}), Path::Line({{0, -100}, {0, 100}}),
                                 Path::Circle({-142, 0}, 96), Path::Circle({142, 0}, 96)})
            canvas.Stroke(seam, Rgb(0x5a2208), radius < 20 ? 10 : 7);
    });
}

void Basket(Canvas& canvas, Vec2 rim, float radius) {
    canvas.Placed(rim, 0, radius / 100, [&] {
        constexpr int kCords = 5;
        constexpr std::array kRowWidths{94.0f, 76.0f, 63.0f, 56.0f, 54.0f};
        // Half steps 0 to 10 run from the left edge of a row to its right edge, with 5 in the
        // middle.
        const auto knot = [&](int row, int halfSteps) {
            return Vec2{(static_cast<float>(halfSteps) / kCords - 1) * kRowWidths[row], row * 36.0f};
        };
        // Each zigzag joins a row to the next, so five rows give four of them and the loop stops
        // one short.
        for (int row = 0; row + 1 < std::ssize(kRowWidths); ++row) {
            Path zigzag;
            // Adding the row to the parity flips every other zigzag, so that neighbours meet at
            // shared knots and form diamonds.
            for (int i = 0; i <= 2 * kCords; ++i) zigzag.LineTo(knot(row + (i + row) % 2, i));
            canvas.Stroke(zigzag, kWhite, radius < 30 ? 8 : 5);
        }
        canvas.Stroke(Path::Line({{-100, 0}, {100, 0}}), kRed, radius < 30 ? 26 : 18);
    });
}

// The pole stands 46 right of the rim and the board starts 21 right of it, just beyond the
// basket's radius of 19. The basket goes last, in front of both.
void Hoop(Canvas& canvas, Vec2 rim, float floorY) {
    canvas.Stroke(Path::Line({rim + Vec2{26, -8}, rim + Vec2{46, 14}, {rim.x + 46, floorY}}),
                  kSteel.Shaded(0.7f), 7);
    canvas.Fill(Path::Box({rim.x + 38, floorY - 38, 16, 42}, 4), kOrange);
    canvas.Fill(Path::Box({rim.x + 21, rim.y - 42, 7, 56}, 3), kWhite);
    Basket(canvas, rim, 19);
}

void Chair(Canvas& canvas, Vec2 foot, float degreesClockwise) {
    canvas.Placed(foot, degreesClockwise, 1, [&] {
        canvas.Stroke(Path::Line({{-14, -48}, {-10, -22}, {13, -2}}), kSteel, 4);
        canvas.Stroke(Path::Line({{10, -22}, {-13, -2}}), kSteel, 4);
        canvas.Stroke(Path::Line({{-11, -23}, {14, -23}}), kRed, 7);
        canvas.Stroke(Path::Line({{-13, -48}, {-11.5f, -36}}), kRed, 7);
    });
}

void Table(Canvas& canvas, Vec2 foot) {
    for (const float x : {-38.0f, 38.0f})
        canvas.Stroke(Path::Line({foot + Vec2{x, -2}, foot + Vec2{x * 0.9f, -28}}), kSteel, 5);
    canvas.Fill(Path::Box({foot.x - 50, foot.y - 34, 100, 9}, 4), kWhite);
}

void Pin(Canvas& canvas, Vec2 foot, float degreesClockwise) {
    canvas.Placed(foot, degreesClockwise, 1, [&] {
        canvas.Fill(Path::Ellipse({0, -15}, {9, 16}), kWhite);
        canvas.Fill(Path::Box({-3.5f, -40, 7, 16}), kWhite);
        canvas.Fill(Path::Circle({0, -41}, 5.5f), kWhite);
        canvas.Fill(Path::Box({-3.8f, -34, 7.6f, 4}), kRed);
    });
}

// The tip of the first finger is the origin. Up to four fingers can be stretched out; a higher
// number would add touch rings without fingers.
void Hand(Canvas& canvas, Vec2 tip, int fingers) {
    canvas.Placed(tip, -14, 1, [&] {
        for (int i = 0; i < fingers; ++i) {
            canvas.Fill(Path::Circle({i * 15.0f, 0}, 17), kWhite.WithAlpha(0.25f));
            canvas.Stroke(Path::Circle({i * 15.0f, 0}, 17), kWhite.WithAlpha(0.7f), 2);
        }
        const Path palm = Path::Box({-6, 32, 45, 34}, 14);
        // Everything in ink first, a little fatter, leaves an outline around the whole hand.
        for (const auto& [color, fat] : {std::pair{kInk, 5.0f}, std::pair{kWhite, 0.0f}}) {
            for (int i = 0; i < 4; ++i) {
                // Stretched fingers end at height 0 and the others stay curled near the palm: with
                // two fingers, the third ends at (22.8, 29).
                const Vec2 end = i < fingers ? Vec2{i * 15.0f, 0} : Vec2{i * 11.4f, 24.0f + i * 2.5f};
                // The ink pass is 5 wider, which shows as 2.5 on each side once the white covers
                // it.
                canvas.Stroke(Path::Line({end, {i * 11.0f, 46}}), color, (i < fingers ? 12 : 10) + fat);
            }
            canvas.Stroke(Path::Line({{-16, 38}, {2, 57}}), color, 11 + fat);
            canvas.Fill(palm, color);
            canvas.Stroke(palm, color, fat);
        }
    });
}

void Arrow(Canvas& canvas, Vec2 from, Vec2 control, Vec2 to, Color color) {
    canvas.Stroke(Path().MoveTo(from).CurveTo(control, to), color, 5);
    // A curve with one control point ends in the direction from that point to its end, so the head
    // follows it. If the two coincide, the angle is 0 and the head points right.
    canvas.Placed(to, Degrees(std::atan2(to.y - control.y, to.x - control.x)), 1, [&] {
        const Path head = Path::Polygon({{7, 0}, {-6, -7}, {-6, 7}});
        canvas.Fill(head, color);
        canvas.Stroke(head, color, 3);
    });
}

void Key(Canvas& canvas, Vec2 centre, char32_t icon, Color color, float size) {
    PaintKey(canvas, Rect::Around(centre, Vec2{size}), size / 4, color);
    // The icon scales with the key, but its lift of 3 above the centre is fixed.
    canvas.Icon(icon, centre - Vec2{0, 3}, size * 0.62f, kWhite);
}

}  // namespace content::art
