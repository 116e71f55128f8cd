/*
 * Paints small pictures out of figures, props, arrows and hands, in coordinates 260 wide and 210
 * high with y growing downward. AddVignette sets up the clip, the scale and the backdrop, then
 * calls the one function it was given, which adds what stands in front. Nothing is remembered
 * between calls. Order matters within a scene, since later strokes cover earlier ones.
 */
#include "content/screens/Vignettes.h"

namespace content::vignettes {
namespace {

using namespace art;
using namespace theme;

constexpr float kHorizon = 150;
/// Where things stand.
constexpr float kGround = 182;

void Backdrop(Canvas& canvas) {
    canvas.Fill(Brush::Radial({130, 130}, 190, {{0, Rgb(0x4d63c9)}, {1, Rgb(0x2a3785)}}));
    const Rect floor{0, kHorizon, kSize.x, kSize.y - kHorizon};
    canvas.Fill(Path::Box(floor), Brush::Down(floor, Rgb(0xcf9250), Rgb(0xeebb78)));
    // The gaps widen from 24 at the horizon to 42 at the bottom edge, which gives depth: joint 2
    // runs from x 178 to 214. The outermost joints start outside the picture and rely on the clip.
    for (int plank = -6; plank <= 6; ++plank) {
        const Path joint = Path::Line({{130 + plank * 24.0f, kHorizon}, {130 + plank * 42.0f, kSize.y}});
        canvas.Stroke(joint, Rgb(0x8a5220, 0.18f), 1.2f);
    }
}

// Stays at kGround however high its owner is, so that the gap between the two reads as height.
void Shadow(Canvas& canvas, float x, float radius = 24) {
    canvas.Fill(Path::Ellipse({x, kGround}, {radius, 5}), Rgb(0x4a2608, 0.28f));
}

/// The athlete with its shadow.
void Athlete(Canvas& canvas, Vec2 hips, const Pose& pose, float scale = 1, float degrees = 0) {
    Shadow(canvas, hips.x);
    Figure(canvas, hips, pose, scale, degrees);
}

void Shout(Canvas& canvas, std::string_view text, Vec2 at) {
    canvas.Text(text, at,
                {.font = Font::heavy, .size = 27, .slant = 0.15f, .outline = 3, .outlineColor = kInk}, kGold);
}

/// The replay's slider, played as far as `knobX`, with a mark at each of `keys`.
void Timeline(Canvas& canvas, float knobX, std::initializer_list<float> keys = {}) {
    // knobX and the keys are positions in the picture, not shares of the time: the track runs from
    // 26 to 234, so 130 is halfway. The stars come last, to stay visible where the knob meets a
    // key.
    constexpr float kY = 186;
    canvas.Fill(Path::Box({10, kY - 16, 240, 32}, 12), kInk);
    canvas.Stroke(Path::Line({{26, kY}, {234, kY}}), kSlate, 6);
    canvas.Stroke(Path::Line({{26, kY}, {knobX, kY}}), kOrange, 6);
    canvas.Fill(Path::Circle({knobX, kY}, 9), kWhite);
    for (const float x : keys) canvas.Fill(Path::Star({x, kY}, 12, 12, 2), kGold);
}

/// A camera with its cone of view; 0 degrees looks right.
void Viewpoint(Canvas& canvas, Vec2 at, float degrees) {
    // Since y grows downward, positive degrees turn clockwise: 32 looks down to the right, and 158
    // looks left and slightly down.
    canvas.Placed(at, degrees, 1, [&] {
        canvas.Fill(Path::Polygon({{14, 0}, {95, -34}, {95, 34}}),
                    Brush::Linear({14, 0}, {95, 0}, {{0, kWhite.WithAlpha(0.5f)}, {1, kWhite.WithAlpha(0)}}));
        canvas.Icon(icons::kVideo, {}, 46, kWhite);
    });
}

}  // namespace

UiImage& AddVignette(Object& parent, const UiPlace& place, Vignette vignette) {
    return AddPicture(parent, "Vignette", place, [vignette](Canvas& canvas, Rect area) {
        // The area and the corner are in the frame's own units, so the clip has to come before the
        // scale.
        canvas.Clip(Path::Box(area, kCorner));
        // Width alone sets the scale: an area 520 wide doubles everything and needs a height of
        // 420; a lower one loses part of the floor.
        canvas.Scale(area.width / kSize.x);
        Backdrop(canvas);
        vignette(canvas);
    });
}

void DrawLine(Canvas& canvas) {
    Hoop(canvas, {196, 62}, 160);
    canvas.Stroke(Path().MoveTo({48, kGround}).CurveTo({150, 215}, {160, 160}), kTeal, 7);
    Athlete(canvas, {44, 133}, kStanding, 0.9f);
    canvas.Placed({160, 160}, -35, 0.85f, [&] { Hand(canvas, {}); });
}

void Charge(Canvas& canvas) {
    canvas.Fill(Path::Box({16, 24, 26, 112}, 9), kInk);
    for (int i = 0; i < 6; ++i) {
        const Color color = i < 5 ? Lerp(kTeal, kGold, i / 3.0f) : kSlate;
        // The cells climb by 17.2 from y 116 to 30, which leaves 6 free at either end of the tube
        // and a gap of 3.2 between cells.
        canvas.Fill(Path::Box({21, 116 - i * 17.2f, 16, 14}, 3), color);
    }
    Athlete(canvas, {104, 146}, kCrouching);
    Arrow(canvas, {118, 74}, {128, 36}, {164, 26});
    Hand(canvas, {200, 92});
}

void Dunk(Canvas& canvas) {
    canvas.Stroke(Path().MoveTo({20, kGround}).CurveTo({40, 92}, {98, 94}), kWhite.WithAlpha(0.5f), 3, 8);
    Hoop(canvas, {190, 62}, kGround);
    Athlete(canvas, {138, 96}, kSlamming, 0.92f);
    Shout(canvas, "+1", {62, 40});
}

void Crash(Canvas& canvas) {
    canvas.Fill(Path::Star({150, 140}, 58, 32, 9), kGold.WithAlpha(0.9f));
    Athlete(canvas, {104, 112}, kSprawled, 0.95f, 112);
    Pin(canvas, {178, 128}, 30);
    Pin(canvas, {196, 180}, 58);
    Pin(canvas, {166, 186}, 8);
    Chair(canvas, {222, 100}, -25);
    Shout(canvas, "+300", {130, 36});
}

void Spin(Canvas& canvas) {
    // The far half of a flat ring, drawn before the athlete so that it passes behind. The gold
    // arrow starts at the ring's left end, 100 - 58 = 42, and is drawn after the athlete, so that
    // it passes in front.
    canvas.Stroke(Path().ArcTo({100, 100}, {58, 15}, 180, 350), kGold.WithAlpha(0.45f), 5);
    Athlete(canvas, {100, 104}, kSoaring, 0.95f);
    Arrow(canvas, {42, 100}, {70, 126}, {146, 110});
    Arrow(canvas, {206, 72}, {200, 72}, {178, 72}, kWhite);
    Arrow(canvas, {206, 72}, {212, 72}, {238, 72}, kWhite);
    Hand(canvas, {206, 104});
}

void Flip(Canvas& canvas) {
    canvas.Stroke(Path::Arc({94, 88}, 64, -90, 170), kGold, 5);
    Arrow(canvas, {94, 24}, {80, 24}, {64, 31});
    Athlete(canvas, {98, 76}, kTucked, 0.9f, -140);
    Arrow(canvas, {182, 84}, {182, 70}, {182, 44}, kWhite);
    Arrow(canvas, {182, 84}, {182, 100}, {182, 126}, kWhite);
    Hand(canvas, {210, 84});
}

void DragBall(Canvas& canvas) {
    Arrow(canvas, {150, 28}, {80, 0}, {48, 70});
    Athlete(canvas, {116, 112}, {4, {115, 130}, {-80, -110}, {50, -30}, {-20, -75}});
    Hand(canvas, {172, 62});
}

void SwipeTrick(Canvas& canvas) {
    canvas.Stroke(Path::Arc({106, 74}, 56, 205, 380), kGold, 4, 8);
    Athlete(canvas, {108, 104}, kWindmill);
    Arrow(canvas, {176, 122}, {120, 170}, {40, 132}, kWhite);
    Hand(canvas, {196, 108}, 2);
}

void SwipeZones(Canvas& canvas) {
    const Vec2 centre{130, 102};
    Athlete(canvas, centre + Vec2{0, 4}, kTucked, 0.8f);
    for (const Vec2& side : {Vec2{-96, 0}, Vec2{96, 0}, Vec2{0, -80}, Vec2{0, 82}}) {
        const Vec2 start = centre + side;
        for (const float x : {-8.0f, 8.0f}) canvas.Fill(Path::Circle(start + Vec2{x, 0}, 7), kWhite);
        // Left and right get one arrow toward the centre; the left one goes from x 58 to about 84.
        // Above and below get a pair that points outward. Comparing with 0 is exact, since the
        // sides are literals.
        if (side.y == 0) {
            Arrow(canvas, centre + side * 0.75f, centre + side * 0.6f, centre + side * 0.48f);
            continue;
        }
        for (const float way : {-1.0f, 1.0f})
            Arrow(canvas, start + Vec2{24 * way, 0}, start + Vec2{40 * way, 0}, start + Vec2{62 * way, 0});
    }
}

void PassBall(Canvas& canvas) {
    Arrow(canvas, {196, 44}, {150, -4}, {108, 46});
    Athlete(canvas, {156, 108}, {0, {95, 125}, {-95, -125}, {50, -30}, {-20, -75}});
    Hand(canvas, {38, 96}, 2);
}

void OpenReplay(Canvas& canvas) {
    Hoop(canvas, {196, 82}, kGround);
    // Rising opacity makes three figures read as one flight. The two ghosts are bare figures, so
    // only the last casts a shadow.
    canvas.Faded(0.25f, [&] { Figure(canvas, {40, 142}, kRunning, 0.75f); });
    canvas.Faded(0.5f, [&] { Figure(canvas, {92, 118}, kTucked, 0.75f); });
    Athlete(canvas, {146, 100}, kSoaring, 0.75f);
    Key(canvas, {42, 42}, icons::kReplay, kTeal);
}

void Scrub(Canvas& canvas) {
    Figure(canvas, {130, 92}, kWindmill, 0.9f);
    Key(canvas, {38, 130}, icons::kPlay, kOrange, 46);
    Key(canvas, {222, 130}, icons::kSpeed, kSlate, 46);
    Timeline(canvas, 130);
    Arrow(canvas, {116, 158}, {100, 158}, {88, 158}, kWhite);
    Arrow(canvas, {144, 158}, {160, 158}, {172, 158}, kWhite);
}

void Video(Canvas& canvas) {
    Athlete(canvas, {126, 112}, kSoaring);
    for (const Vec2& corner : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{-1, 1}, Vec2{1, 1}}) {
        // Puts each corner 16 inside the picture: 16, 16 at the top left and 244, 194 at the
        // bottom right. The bracket's arms subtract the same signs and so point inward.
        const Vec2 at = kSize / 2.0f + corner * (kSize / 2.0f - 16.0f);
        canvas.Stroke(Path::Line({at - Vec2{corner.x * 26, 0}, at, at - Vec2{0, corner.y * 26}}), kWhite, 4);
    }
    canvas.Fill(Path::Circle({38, 38}, 8), kRed);
    canvas.Text("REC", {52, 38}, {.size = 20, .align = Align::left}, kWhite);
}

void Cameras(Canvas& canvas) {
    Athlete(canvas, {132, 112}, kSoaring, 0.85f);
    Viewpoint(canvas, {36, 40}, 32);
    Viewpoint(canvas, {34, 156}, -22);
    Viewpoint(canvas, {226, 62}, 158);
}

void CutKey(Canvas& canvas) {
    Figure(canvas, {130, 112}, kWindmill, 0.75f);
    canvas.Faded(0.4f, [&] { Viewpoint(canvas, {36, 96}, 0); });
    // The knob stands at 190, past the mark at 130, so this view is the solid one and the earlier
    // is faint.
    Viewpoint(canvas, {224, 96}, 180);
    Key(canvas, {130, 34}, icons::kCut, kOrange, 46);
    Timeline(canvas, 190, {130});
}

void MoveKey(Canvas& canvas) {
    Figure(canvas, {130, 116}, kTucked, 0.75f);
    canvas.Faded(0.4f, [&] { Viewpoint(canvas, {36, 104}, 0); });
    Viewpoint(canvas, {224, 104}, 180);
    Arrow(canvas, {40, 76}, {130, -24}, {216, 72});
    Timeline(canvas, 150, {56, 204});
}

void Spawn(Canvas& canvas) {
    Key(canvas, {44, 46}, icons::kChair);
    Arrow(canvas, {80, 44}, {150, 40}, {166, 112});
    Shadow(canvas, 170, 54);
    Table(canvas, {170, kGround});
    Chair(canvas, {44, kGround});
    Chair(canvas, {86, kGround});
}

void TurnProp(Canvas& canvas) {
    Shadow(canvas, 100, 32);
    canvas.Stroke(Path().ArcTo({100, 112}, {62, 16}, 180, 350), kGold.WithAlpha(0.45f), 5);
    canvas.Placed({100, 158}, 0, 2, [&] { Chair(canvas, {}); });
    Arrow(canvas, {38, 112}, {66, 140}, {150, 123});
    Hand(canvas, {188, 64}, 2);
}

void Stack(Canvas& canvas) {
    Shadow(canvas, 100, 54);
    Table(canvas, {100, kGround});
    // One table raises what stands on it by 34, so the chair on the second is 68 above the ground.
    Table(canvas, {100, kGround - 34});
    Chair(canvas, {78, kGround - 68});
    Chair(canvas, {196, 92}, 8);
    Arrow(canvas, {170, 54}, {128, 46}, {124, 96});
    Hand(canvas, {204, 76});
}

}  // namespace content::vignettes
