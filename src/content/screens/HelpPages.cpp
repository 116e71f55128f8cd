#include "content/screens/HelpPages.h"

#include <fmt/core.h>

#include "content/screens/Vignettes.h"
#include "engine/services/VideoCapture.h"
#include "game/frontend/HelpScreens.h"

namespace content {
namespace {

using namespace theme;
using namespace anchors;
using namespace vignettes;

struct Tip {
    Vignette picture;
    const char* heading;
    const char* text;  ///< `{videos}` is where the platform's videos go.
};

struct Page {
    const char* title;
    std::array<Tip, 3> tips;
    const char* withMouse;
};

constexpr std::array<Page, HelpScreens::kPageCount> kPages{{
    {"HOW TO PLAY",
     {{{DrawLine, "DRAW YOUR RUN",
        "Drag on the court to draw your approach, or tap for a straight line. Then press Start."},
       {Charge, "HOLD, THEN JUMP",
        "While running, hold anywhere to charge, and let go to jump. Jump Key gives you a button instead."},
       {Dunk, "KEEP DUNKING",
        "Each dunk grows your streak. That multiplies your height score and unlocks new toys."}}},
     "With a mouse, the left button is your finger."},
    {"INSTANT REPLAY",
     {{{OpenReplay, "WATCH IT BACK",
        "Tap Replay at any time in a run, or wait for it after the ball goes off."},
       {Scrub, "FIND THE MOMENT",
        "Drag the knob, or hold the picture and slide to creep along. Speed has slow motion."},
       {Video, "KEEP IT", "Tap Video to record the replay, with its sound, {videos}."}}},
     "Hold the left button and drag, on the knob or on the picture."},
    {"DIRECT THE CAMERA",
     {{{Cameras, "PICK AN ANGLE",
        "Camera has free, look-at, follow and preset views. Hold the arrows to adjust."},
       {CutKey, "CUT", "Pause, set the camera, then tap Key and Cut To. The replay will jump to that view."},
       {MoveKey, "MOVE", "Move To glides there from the key before. Tap a key's mark to delete it."}}},
     "Click and hold the arrows to move the camera."},
    {"MOVING IN THE AIR",
     {{{Spin, "SPIN", "Drag left or right with one finger. Every full turn scores."},
       {Flip, "FLIP", "Drag up or down to flip. Be upright again by the time you reach the rim."},
       {DragBall, "HANDLE THE BALL",
        "Drag the ball around your body. Passing it from hand to hand scores."}}},
     "Hold the left button and drag."},
    {"TRICKS",
     {{{SwipeTrick, "TWO-FINGER SWIPE",
        "In the air, swipe with two fingers. The trick starts when you let go."},
       {SwipeZones, "MIX IT UP",
        "Start left of, right of, above or below the player. Each swipe is another trick."},
       {PassBall, "SWITCH HANDS",
        "Tap two fingers on the empty hand's side. Each hand has tricks of its own."}}},
     "The right button is two fingers."},
    {"PROPS AND STACKS",
     {{{Spawn, "ADD PROPS", "Before a run, open Props and tap what you want on the court."},
       {TurnProp, "MOVE AND TURN",
        "Drag a prop to move it. A second finger turns it, and a third stands it up."},
       {Stack, "STACK THEM",
        "Drag one prop into another to stack it. Double-tap a stack to take the top off."}}},
     "The right button turns a prop and the middle button stands it up."},
}};

constexpr float kPadding = 28;

void AddTip(Object& page, const Tip& tip, int column) {
    const float x = (column - 1) * (kHelpPageSize.x - 2 * kPadding - kSize.x) / 2;
    AddVignette(page, {kTop, {x, -96}, kSize}, tip.picture);
    AddLabel(page, tip.heading, {kTop, {x, -322}, {kSize.x, 32}}, kButtonTextSize, kGold, Align::left);
    AddGroup(page, "Text", {kTop, {x, -358}, {kSize.x, 144}})
        .Add<UiText>(fmt::format(fmt::runtime(tip.text), fmt::arg("videos", VideoCapture::Destination())),
                     TextStyle{Font::body, kBodySize, Align::left}, UiText::Vertical::top);
}

}  // namespace

Object& BuildHelpPage(Object& panel, int page) {
    const Page& content = kPages[page];
    Object& object = Hidden(AddGroup(panel, content.title));
    AddLabel(object, content.title, {kTopLeft, {kPadding, -28}, {700, 48}}, 46, kWhite, Align::left);
    for (int column = 0; column < std::ssize(content.tips); ++column)
        AddTip(object, content.tips[column], column);

    const UiPlace strip{kBottom, {0, 112}, {kHelpPageSize.x - 2 * kPadding, 56}};
    Object& mouse = AddShape(AddForMouse(object), "With a mouse", strip, kInk.WithAlpha(0.7f), 14).Owner();
    AddIcon(mouse, icons::kMouse, {kLeft, {14, 0}, {30, 30}}, kTeal);
    AddText(mouse, content.withMouse, {kLeft, {54, 0}, {strip.size.x - 64, 30}}, Align::left, kMist);

    AddPicture(object, "Page dots", {kBottom, {0, 46}, {HelpScreens::kPageCount * 32, 24}},
               [page](Canvas& canvas, Rect area) {
                   for (int i = 0; i < HelpScreens::kPageCount; ++i) {
                       const Vec2 at = area.At({(i + 0.5f) / HelpScreens::kPageCount, 0.5f});
                       canvas.Fill(Path::Circle(at, i == page ? 10 : 7), i == page ? kOrange : kSlate);
                   }
               });
    return object;
}

}  // namespace content
