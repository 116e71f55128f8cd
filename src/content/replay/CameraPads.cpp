/*
 * Builds the hold buttons that steer the replay camera, as four groups over two corner pads. A
 * KeyGroup is a temporary that creates one hidden group, registers it with the replay camera and
 * then adds keys through chained calls. The objects it makes outlive it in the scene. The replay
 * camera and the timeline's movePad have to exist first, since both are dereferenced here.
 */
#include "content/replay/Layout.h"
#include "content/scenes/Court.h"
#include "game/replay/CameraHoldButtons.h"

namespace content {
namespace {

using replay_layout::kPadSize;
constexpr Vec2 kKeySize = replay_layout::kPadKey;
constexpr float kKeyGap = replay_layout::kPadKeyGap;
constexpr Color kCornerKey = theme::kNavy;

/// One group of hold buttons, on a pad of three keys by two in a corner above the timeline.
class KeyGroup {
public:
    // The offset's sign follows the corner, so that both pads are pushed inward from their own
    // edge of the screen.
    KeyGroup(Court& court, const char* name, Vec2 corner)
        : court_(court),
          object_(Hidden(AddGroup(
              *court.replayScreen.movePad, name,
              {corner,
               {corner.x == 0 ? theme::kMargin : -theme::kMargin, replay_layout::kBarTop + theme::kGap},
               kPadSize}))) {
        court.replayCam->cameraControlButtons.push_back(&object_);
    }

    KeyGroup& Title(const char* text) {
        Outlined(AddLabel(object_, text, {anchors::kTop, {0, 28}, {kPadSize.x, 24}}, theme::kCaptionSize));
        return *this;
    }

    /// Marks the places of the arrow keys, for the modes that hide them.
    KeyGroup& ArrowSockets() {
        for (const Vec2& cell : {Vec2{1, 1}, Vec2{0, 0}, Vec2{1, 0}, Vec2{2, 0}})
            AddShape(object_, "Socket", PlaceOf(cell), theme::kInk.WithAlpha(0.35f));
        return *this;
    }

    // Hold is deduced from the member pointer, so the component added is the class that declares
    // the start method. Each key gets its own instance, even where two keys share a class, as
    // tiltLeft and turnLeft do.
    template <class Hold>
    KeyGroup& Key(const char* landmark, Vec2 cell, char32_t icon, void (Hold::*start)()) {
        const bool corner = cell.y == 1 && cell.x != 1;
        const Button button =
            AddIconButton(object_, landmark, PlaceOf(cell), icon, {}, corner ? kCornerKey : theme::kSlate);
        Hold& hold = button.object->Add<Hold>();
        hold.cam = court_.replayCam;
        // Captures the component and the method but not this, because the KeyGroup is gone by the
        // time a key is pressed.
        button.control->onDown = [&hold, start] { (hold.*start)(); };
        court_.scene.SetLandmark(landmark, *button.object);
        return *this;
    }

private:
    // Cells count from the bottom left. Cell {2, 1} starts at {2 * 88, 1 * 86} = {176, 86}, and
    // with a key of {82, 80} ends at {258, 166}, exactly the pad's size.
    static UiPlace PlaceOf(Vec2 cell) {
        return {anchors::kBottomLeft, cell * (kKeySize + kKeyGap), kKeySize};
    }

    Court& court_;
    Object& object_;
};

}  // namespace

// The groups are made in the order of `FollowTargetFromHere::Controls`.
void BuildCameraPads(Court& court) {
    KeyGroup(court, "Tilt", anchors::kBottomRight)
        .Title("TURN")
        .ArrowSockets()
        .Key("tiltLeft", {0, 1}, icons::kTiltLeft, &CamRotateLeft::StartTiltLeft)
        .Key("tiltRight", {2, 1}, icons::kTiltRight, &CamRotateRight::StartTiltRight);
    KeyGroup(court, "Move", anchors::kBottomLeft)
        .Title("MOVE")
        .Key("moveUp", {1, 1}, icons::kUp, &CamMoveUp::StartMoveUp)
        .Key("moveLeft", {0, 0}, icons::kLeft, &CamMoveLeft::StartMoveLeft)
        .Key("moveDown", {1, 0}, icons::kDown, &CamMoveDown::StartMoveDown)
        .Key("moveRight", {2, 0}, icons::kRight, &CamMoveRight::StartMoveRight);
    // Shares the corner with Move and takes the two upper cells that Move leaves free. Tilt and
    // Turn divide the right pad the same way.
    KeyGroup(court, "Zoom", anchors::kBottomLeft)
        .Key("zoomOut", {0, 1}, icons::kZoomOut, &CamMoveZoomOut::StartZoomOut)
        .Key("zoomIn", {2, 1}, icons::kZoomIn, &CamMoveZoomIn::StartZoomIn);
    KeyGroup(court, "Turn", anchors::kBottomRight)
        .Key("turnUp", {1, 1}, icons::kUp, &CamRotateUp::StartRotateUp)
        .Key("turnLeft", {0, 0}, icons::kLeft, &CamRotateLeft::StartRotateLeft)
        .Key("turnDown", {1, 0}, icons::kDown, &CamRotateDown::StartRotateDown)
        .Key("turnRight", {2, 0}, icons::kRight, &CamRotateRight::StartRotateRight);
}

}  // namespace content
