// The hands and arrows that act out each lesson.
#include "content/screens/Art.h"
#include "content/tutorial/Pieces.h"
#include "engine/render/Camera.h"
#include "game/player/BBall.h"

namespace content::tutorial {
namespace {

using namespace theme;
using namespace anchors;
using Keys = std::vector<UiAnimation::Key>;

constexpr float kHandScale = 1.6f;
/// Around the fingertip.
constexpr Vec2 kHandRoom{240, 240};
constexpr float kLifted = 1.18f;  ///< The scale of a hand that is off the screen.
constexpr Vec2 kLiftOffset{14, -16};

// From the athlete's hips
constexpr float kSwipeReach = 290;
constexpr float kSwipeHeight = -130;
/// Halfway between the two places that the script gives the two-finger tap.
constexpr Vec2 kTapsMiddle{-436, -40};
/// Where the hand that drags the ball lands, from the ball's middle: its fingertip on the ball's lower right
/// edge, so that the finger and the palm hang clear of the ball it asks for.
constexpr Vec2 kOnBallEdge{30, -30};

// Keeps its owner over a target in the world, frame by frame. It also places it on enabling, so
// that a lesson just shown does not start from a stale position.
class Pinned : public Component {
public:
    // Neither is owned. AddPinned sets both right after adding the component, and OnAfterFrame
    // needs both.
    Camera* camera = nullptr;
    Transform* target = nullptr;
    REQUIRED_REFERENCES(camera, target)

    void OnEnable() override { OnAfterFrame(); }
    void OnAfterFrame() override {
        Owner().SetPosition({Vec2{camera->WorldToScreenPoint(target->Position())}, 0});
    }
};

Object& Looping(Object& object, Keys keys) {
    object.Add<UiAnimation>(std::move(keys)).loop = true;
    return object;
}

// The hand is drawn with its fingertip in the middle of the picture, so `tip` is the point it
// touches, and the offsets in `motion` start from there.
void AddHand(Object& parent, Vec2 tip, int fingers, Keys motion) {
    const auto art = [fingers](Canvas& canvas, Rect area) {
        canvas.Placed(area.Centre(), 0, kHandScale, [&] { art::Hand(canvas, {}, fingers); });
    };
    Looping(AddPicture(parent, "Hand", {kCentre, tip, kHandRoom}, art).Owner(), std::move(motion));
}

Object& AddRing(Object& parent, Vec2 centre, Vec2 size) {
    const auto art = [](Canvas& canvas, Rect area) {
        // The picture's centre is also half its size, so the radii end 6 short of the edge. At 130
        // wide that is 59, and half of the 12 wide stroke fills the rest of the 65.
        const Path ring = Path::Ellipse(area.Centre(), area.Centre() - 6.0f);
        canvas.Fill(ring, kGold.WithAlpha(0.3f));
        canvas.Stroke(ring, kInk.WithAlpha(0.85f), 12);
        canvas.Stroke(ring, kGold, 8);
    };
    return AddPicture(parent, "Ring", {kCentre, centre, size}, art).Owner();
}

/// A bold arrow that bends towards `control`. The points are measured from the parent's centre.
Object& AddArrow(Object& parent, Vec2 from, Vec2 control, Vec2 to) {
    constexpr float kHead = 22;
    // A curve stays within the box around its ends and its control point, so that box, with 44 to
    // spare on each side for the head and the outline, holds the whole arrow. From {72, 0} by
    // {160, -10} to {170, -110}, the picture is centred on {121, -55} and is 186 by 198.
    const Vec2 low = glm::min(glm::min(from, to), control), high = glm::max(glm::max(from, to), control);
    const Vec2 centre = (low + high) / 2.0f;
    const auto art = [=](Canvas& canvas, Rect area) {
        canvas.Translate(area.Centre());
        // The canvas counts y downward and the interface upward. After the flip and the shift by
        // -centre, the code below can use the parent's coordinates.
        canvas.Scale({1, -1});
        canvas.Translate(-centre);
        // `control` must differ from `to`, or there is no direction to normalize; straight arrows
        // pass the midpoint.
        const Vec2 along = glm::normalize(to - control) * kHead, across{-along.y, along.x};
        const Path head = Path::Polygon({to + along * 1.3f, to + across, to - across});
        // Ink first, 22 wide, then gold, 15 wide, on top: 3.5 of dark edge shows on each side, and
        // round the head as well.
        for (const auto& [color, fat] : {std::pair{kInk, 7.0f}, std::pair{kGold, 0.0f}}) {
            canvas.Stroke(Path().MoveTo(from).CurveTo(control, to), color, 15 + fat);
            canvas.Fill(head, color);
            canvas.Stroke(head, color, 6 + fat);
        }
    };
    return AddPicture(parent, "Arrow", {kCentre, centre, high - low + 4 * kHead}, art).Owner();
}

/// A straight arrow that nods towards what it points at.
void AddPointer(Object& parent, Vec2 from, Vec2 to) {
    // Draws back by 22 and returns. Ending where it began, it loops without a jump.
    Looping(AddArrow(parent, from, (from + to) / 2.0f, to),
            {{0}, {.time = 0.4f, .offset = glm::normalize(from - to) * 22.0f}, {0.8f}});
}

/// A point of the screen that stays over `target`, as the side camera sees it.
Object& AddPinned(Court& court, Object& parent, Transform& target) {
    auto& pinned = AddGroup(parent, "Pinned", {}).Add<Pinned>();
    pinned.camera = court.sideCam;
    pinned.target = &target;
    return pinned.Owner();
}

// A hand that taps, and a ring that spreads from the touch. The hand lands at 0.4 s, and the ring
// appears between 0.38 and 0.45. Both loops last 1.3 s; with different lengths they would drift
// apart.
void AddTappingHand(Object& parent, int fingers) {
    // Zero for one finger, so the ring surrounds the fingertip, and {11.5, 3} for two.
    const Vec2 betweenTips = Vec2{11.5f, 3} * static_cast<float>(fingers - 1);
    Looping(AddRing(parent, betweenTips, {130, 130}),
            {{0, 0.3f, 0}, {0.38f, 0.3f, 0}, {0.45f, 0.4f}, {1.1f, 1, 0}, {1.3f, 1, 0}});
    AddHand(parent, {}, fingers,
            {{0, kLifted, 1, 0, kLiftOffset}, {0.4f}, {0.65f}, {1.3f, kLifted, 1, 0, kLiftOffset}});
}

/// A hand that lands at `from`, slides to `to` and lifts.
void AddSlidingHand(Object& parent, Vec2 from, Vec2 to, int fingers) {
    // Offsets count from `from`, so the motion needs only the difference. The hand is transparent
    // at both ends of the loop, which hides the jump back from `to`.
    const Vec2 slide = to - from;
    AddHand(parent, from, fingers,
            {{0, kLifted, 0, 0, kLiftOffset},
             {0.3f},
             {0.45f},
             {.time = 1.35f, .offset = slide},
             {.time = 1.5f, .offset = slide},
             {1.8f, kLifted, 0, 0, slide + kLiftOffset},
             {2, kLifted, 0, 0, slide + kLiftOffset}});
}

/// A hidden layer for one lesson's graphics.
Object& AddLesson(Object& screen, std::string name, int fingers, std::string withMouse) {
    Object& lesson = Hidden(AddGroup(screen, std::move(name)));
    AddMouseTip(lesson, fingers, std::move(withMouse));
    return lesson;
}

/// A swipe under the athlete; `way` is -1 to the left and 1 to the right.
Object& AddSideSwipe(Court& court, Object& lesson, float way, int fingers) {
    Object& athlete = AddPinned(court, lesson, *court.athlete.root);
    const Vec2 from{-way * kSwipeReach, kSwipeHeight}, to{way * kSwipeReach, kSwipeHeight};
    AddArrow(athlete, from, (from + to) / 2.0f, to);
    AddSlidingHand(athlete, from, to, fingers);
    return lesson;
}

/// A swipe beside the athlete; `way` is -1 downward and 1 upward.
Object& AddUprightSwipe(Object& lesson, float way) {
    // Not pinned, unlike the side swipe: these points are measured from the lesson's own centre.
    // Upward runs from y = -140 to 140.
    const Vec2 from{kSwipeReach, -way * 140}, to{kSwipeReach, way * 140};
    AddArrow(lesson, from, (from + to) / 2.0f, to);
    AddSlidingHand(lesson, from, to, 1);
    return lesson;
}

void BuildRunLessons(TutorialScript& script, Object& screen) {
    script.groundTouchAnchorParent = &AddUiRect(screen, "Ground marker area");
    Object& marker = Hidden(AddGroup(script.groundTouchAnchorParent->Owner(), "Ground marker", {}));
    script.groundTouchImage = marker.Get<UiRect>();
    Pulse(AddRing(marker, {}, {170, 76}));
    AddTappingHand(marker, 1);

    Object& start = *(script.startApproachArrow = &Hidden(AddGroup(screen, "Start arrow", {kBottomRight})));
    AddPointer(start, {-115, 280}, {-115, 180});

    Object& hold = AddLesson(screen, "Hold", 1, "Hold the left button");
    constexpr Vec2 kHoldAt{340, -150};
    // The ring grows while the hand rests, from 0.3 s to 2 s, and both are gone by 2.3 s, so the
    // two loops stay in step.
    Looping(AddRing(hold, kHoldAt, {190, 190}), {{0, 0.2f, 0}, {0.3f, 0.25f}, {2}, {2.3f, 1.1f, 0}});
    AddHand(hold, kHoldAt, 1, {{0, kLifted, 0, 0, kLiftOffset}, {0.3f}, {2}, {2.3f, 1, 0}});
    script.oneFingerTouchChargeJump = &hold;

    Object& release = AddLesson(screen, "Release", 1, "Let the button go");
    Object& bar = AddGroup(release, "Power bar", {kLeft});
    Object& note = AddPanel(bar, "Note", {kLeft, {190, 110}, {180, 80}}, kNavy).Owner();
    AddLabel(note, "LET GO\nWHEN FULL", UiPlace::Fill({8, 8}), kButtonTextSize, kGold);
    AddPointer(bar, {160, 110}, {114, 110});
    // The script gets the whole lesson, with the note and the mouse tip, not just the arrow.
    script.powerMeterArrow = &release;
}

// Needs the tutorial script, the athlete, the ball and the side camera in `court`, since the
// pinned graphics are tied to them.
void BuildAirLessons(Court& court, Object& screen) {
    TutorialScript& script = *court.tutorial;
    const auto drag = [&screen](std::string name, const std::string& what) -> Object& {
        return AddLesson(screen, std::move(name), 1, "Hold the left button and drag " + what);
    };
    script.spinLeftFinger = &AddSideSwipe(court, drag("Spin left", "left"), -1, 1);
    script.spinRightFinger = &AddSideSwipe(court, drag("Spin right", "right"), 1, 1);
    script.flipUpFinger = &AddUprightSwipe(drag("Flip up", "up"), 1);
    script.flipDownFinger = &AddUprightSwipe(drag("Flip down", "down"), -1);

    script.dragBallFinger = &drag("Drag the ball", "the ball");
    Object& ball = AddPinned(court, *script.dragBallFinger, *court.bBall->ballVis);
    Pulse(AddRing(ball, {}, {104, 104}));
    AddArrow(ball, {72, 0}, {160, -10}, {170, -110});
    AddSlidingHand(ball, kOnBallEdge, {170, -130}, 1);

    script.twoFingerTap = &AddLesson(screen, "Two-finger tap", 2, "Click there with the right button");
    // Shifted by {436, 40}, so that the script's two places for the tap fall evenly around the
    // athlete.
    Object& taps = AddGroup(AddPinned(court, *script.twoFingerTap, *court.athlete.root), "Taps",
                            {kCentre, -kTapsMiddle});
    script.twoFingerRect = &AddUiRect(taps, "Tap", {});
    AddTappingHand(script.twoFingerRect->Owner(), 2);
    court.scene.SetLandmark("tutorialTap", script.twoFingerRect->Owner());

    // Runs left, from x = 290 to -290. It does without `drag`, whose text names the left button
    // and whose tip is for one finger.
    script.twoFingerSwipeRight = &AddSideSwipe(
        court, AddLesson(screen, "Two-finger swipe", 2, "Hold the right button and drag left"), -1, 2);
}

}  // namespace

// Adds a strip, sized to its text, that explains a gesture in terms of the mouse. `fingers` picks
// the button to colour: the left for 1, otherwise the right. The strip is returned so that a
// caller can move it, as the trick overlay does.
Object& AddMouseTip(Object& parent, int fingers, std::string text) {
    constexpr float kMouseRoom = 62, kEndRoom = 22;
    // Has to be measured before the text is moved from below.
    const float width = TextWidth(text, {Font::body, kBodySize}) + 2;
    const UiPlace place{kBottom, {0, kMargin}, {kMouseRoom + width + kEndRoom, 60}};
    Object& strip = AddPanel(AddForMouse(parent), "With a mouse", place, kNavy).Owner();
    PopIn(strip);
    AddText(strip, std::move(text), {kLeft, {kMouseRoom, 0}, {width, 30}}, Align::left);
    AddPicture(strip, "Mouse", {kLeft, {18, 0}, {30, 42}}, [fingers](Canvas& canvas, Rect area) {
        const Vec2 joint = area.At({0.5f, 0.48f});
        // The clip to the rounded outline comes first, so that the plain boxes and lines after it
        // are cut to the mouse's shape.
        canvas.Clip(Path::Box(area, area.width / 2));
        canvas.Fill(kWhite);
        canvas.Fill(Path::Box({fingers == 1 ? 0 : joint.x, 0, joint.x, joint.y}), kOrange);
        canvas.Stroke(Path::Line({{0, joint.y}, {area.width, joint.y}}), kInk, 2.5f);
        canvas.Stroke(Path::Line({{joint.x, 0}, joint}), kInk, 2.5f);
    });
    return strip;
}

void BuildGestures(Court& court, Object& screen) {
    BuildRunLessons(*court.tutorial, screen);
    BuildAirLessons(court, screen);
}

}  // namespace content::tutorial
