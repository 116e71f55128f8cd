/*
 * Adds, replaces and deletes the camera keys and finds the keys on either side of a frame. A key
 * is a row in camBool at its frame, a stored pose, an entry in the check list and a mark with the
 * same list index. Deleting blanks the entry instead of erasing it, so the indices held by other
 * marks stay right. The row just before a key is its hold row: it repeats the settings of the key
 * before and records whether the camera moves into the next one.
 */
#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/ui/UiRect.h"
#include "game/replay/CamModeSwitch.h"
#include "game/replay/CameraKeyButtons.h"
#include "game/replay/FollowTargetFromHere.h"
#include "game/replay/Recorder.h"
#include "game/replay/ReplayButtons.h"
#include "game/replay/SmoothLookFrame.h"

namespace game {
namespace {

using Row = CameraKeyRow;

constexpr int kDeleted = -1;
constexpr Row kDeletedRow{.sideFieldOfView = 60, .customFieldOfView = 60};

// A new mark's height over the knob, in slider units.
constexpr float kMarkRisePerFrame = 0.07f;
constexpr float kMarkDrop = 65;

Row::Flag FlagOf(bool on) {
    return on ? Row::Flag::on : Row::Flag::off;
}

}  // namespace

bool Recorder::HasKeyAt(int keyFrame) const {
    // Deleted entries hold -1 themselves, so a search for -1 would otherwise report a key.
    return keyFrame != kDeleted && std::find(camKeyedFramesCheck.begin(), camKeyedFramesCheck.end(),
                                             keyFrame) != camKeyedFramesCheck.end();
}

int Recorder::KeyCount() const {
    return static_cast<int>(camKeyedFramesCheck.size() -
                            std::count(camKeyedFramesCheck.begin(), camKeyedFramesCheck.end(), kDeleted));
}

std::optional<int> Recorder::KeyBefore(int keyFrame) const {
    std::optional<int> nearest;
    // The list is in order of creation, so all of it is searched. With keys 40, 10 and 25, the
    // nearest before 30 goes from 10 to 25; before 25 it is 10, as the frame itself does not
    // count.
    for (const int key : camKeyedFramesCheck) {
        if (key != kDeleted && key < keyFrame) nearest = std::max(key, nearest.value_or(key));
    }
    return nearest;
}

// Asking with -1 gives the first key of all, one at frame 0 included.
std::optional<int> Recorder::KeyAfter(int keyFrame) const {
    std::optional<int> nearest;
    for (const int key : camKeyedFramesCheck) {
        if (key != kDeleted && key > keyFrame) nearest = std::min(key, nearest.value_or(key));
    }
    return nearest;
}

void Recorder::KeyFrameCamera(int cutOrMove) {
    const std::optional<int> previous = KeyBefore(frame);
    const std::optional<int> next = KeyAfter(frame);
    const bool isMove = cutOrMove == kMove && previous;  // With no key to start from, a move is a cut.
    // The move flag sits on the row before the key it belongs to, so this tells whether the camera
    // already moves into the next key.
    const bool beforeMove = next && IsMoveKey(*next);

    // A key made on a keyed frame takes the old one's place.
    const bool replaces = HasKeyAt(frame);
    // Neither neighbour can be the key on this frame, so both stay valid after the removal.
    if (replaces) RemoveKey(frame);

    Row& row = camBool[frame];
    StoreCamera(row);
    if (previous) Link(*previous, frame);
    if (next) Link(frame, *next);
    if (isMove) camBool[*previous].MakeMoveStart();
    // Frame 0 has no row before it and cannot be a move either, since no key can precede it.
    if (frame > 0) camBool[frame - 1].beforeMoveKey = isMove;
    // A move key placed inside an existing move splits it. With keys at 100 and 200 and a move
    // into 200, one at 150 ends the first part and starts the second.
    if (beforeMove && (cutOrMove == kMove || replaces)) {
        row.kind = Row::Kind::startOfLaterMove;
        row.MakeMoveStart();
    }

    AddKeyMark(frame);
    camKeyedFrames.push_back(frame);
    camKeyedFramesCheck.push_back(frame);
    // The hold rows are written once the new key is in the check list, because the next key's hold
    // row copies from it. With keys 100 and 300 and a new one at 200, row 199 copies 100 and row
    // 299 copies 200.
    SetPreviousKey(frame, frame - 1);
    if (next) SetPreviousKey(*next, *next - 1);
    AddedCamKeys();
}

void Recorder::StoreCamera(Row& row) {
    // Poses are only appended, so replacing a key does not shift the pose numbers that other rows
    // hold.
    row.pose = static_cast<int>(camPos.size());
    camPos.push_back(cam->Position());
    camRot.push_back(cam->LocalRotation());

    row.mover = camLook->IsEnabled() ? Row::Mover::gameCamera : Row::Mover::customCamera;
    row.control = camFollow->dontUse ? Row::Control::idle : Row::Control::inUse;
    row.lookAt = FlagOf(camFollow->lookAt);
    row.follow = FlagOf(camFollow->follow);
    row.movedFromPreset = FlagOf(camFollow->madeMoveFromPremade);
    const std::vector<Transform*>& targets = camFollow->targetObjs;
    if (const auto found = std::find(targets.begin(), targets.end(), camFollow->target);
        found != targets.end())
        row.target = static_cast<int>(found - targets.begin());
    row.frame = row.previousKey = row.nextKey = frame;
    row.idleAfterCut = FlagOf(camFollow->dontUse);

    if (sideCam->IsEnabled()) {
        row.view = Row::View::side;
        camModeSwitch->SideCam();
    } else {
        row.view = Row::View::custom;
        camModeSwitch->CustomCam();
    }
    // Stored one higher so that 0 can mean no speed: state 2 becomes 3, and playback takes the 1
    // off again.
    row.speed = speedChangeButton->speedState + 1;
    row.sideFieldOfView = static_cast<int>(std::lround(sideCam->fieldOfView));
    row.customFieldOfView = static_cast<int>(std::lround(customCam->fieldOfView));
    row.kind = Row::Kind::key;
}

void Recorder::Link(int from, int to) {
    camBool[from].nextKey = to;
    camBool[to].previousKey = from;
}

void Recorder::SetPreviousKey(int currentFrame, int previousFrame) {
    // A key at frame 0 has no row before it, and for keys at 99 and 100, row 99 is a key itself
    // and must not be overwritten.
    if (previousFrame < 0 || HasKeyAt(previousFrame)) return;
    Row& hold = camBool[previousFrame];
    const std::optional<int> previous = KeyBefore(currentFrame);
    // The flag belongs to this row, not to the key being copied, so it is saved across the
    // assignment.
    const bool beforeMoveKey = hold.beforeMoveKey;
    hold = previous ? camBool[*previous] : Row{};
    hold.frame = previousFrame;
    hold.kind = Row::Kind::key;
    hold.beforeMoveKey = beforeMoveKey;
}

void Recorder::AddKeyMark(int currentFrame) {
    Object& mark = Owner().GetScene().Copy(keyFrameMark, knobPos->Position());
    camKeyMarks.push_back(&mark);
    mark.SetParent(slider);
    mark.SetLocalScale(Vec3{1});
    UiRect& rect = *mark.Get<UiRect>();
    // The offset grows with the frame: frame 0 gives -65, and frame 500 gives 35 - 65 = -30.
    rect.SetAnchoredPosition(rect.AnchoredPosition() + Vec2{0, currentFrame * kMarkRisePerFrame - kMarkDrop});

    for (CamKeyMarkColl* touch : mark.GetAllInChildren<CamKeyMarkColl>(true)) touch->frame = currentFrame;
    for (CamKeyDelete* button : mark.GetAllInChildren<CamKeyDelete>(true)) {
        button->frame = currentFrame;
        // Each key adds one mark and one check list entry, so the mark's index also finds the key.
        button->listRef = static_cast<int>(camKeyMarks.size()) - 1;
    }
}

void Recorder::DeleteKeyFrame(int dFrame, int listRef) {
    if (listRef < 0 || listRef >= std::ssize(camKeyedFramesCheck)) return;
    // A second request for a deleted key finds -1 here and changes nothing.
    if (camKeyedFramesCheck[listRef] != dFrame) return;
    const std::optional<int> previous = KeyBefore(dFrame);
    const std::optional<int> next = KeyAfter(dFrame);

    if (previous) {
        Row& start = camBool[*previous];
        start.kind = Row::Kind::key;
        if (start.StartsMove()) start.mover = Row::Mover::gameCamera;
    }
    RemoveKey(dFrame);
    camBool[dFrame] = kDeletedRow;
    if (dFrame > 0) {
        // If the frame before is a key, its row is kept and only its move flag, which referred to
        // the deleted key, is cleared.
        if (!HasKeyAt(dFrame - 1)) camBool[dFrame - 1] = kDeletedRow;
        camBool[dFrame - 1].beforeMoveKey = false;
    }
    if (next) {
        // If the next key was a move it has lost its start, and is a cut from now on.
        if (previous) Link(*previous, *next);
        camBool[*next - 1].beforeMoveKey = false;
        // This hold row still copied the deleted key. After deleting 200 from 100, 200 and 300,
        // row 299 copies 100.
        SetPreviousKey(*next, *next - 1);
    }

    useMoveTowards = false;
    camLook->dontUse = false;
    // The frame shown has not changed, but the key in force may have, so it is looked up and
    // applied at once.
    CheckCamKeys();
}

void Recorder::RemoveKey(int keyFrame) {
    for (std::size_t i = 0; i < camKeyedFramesCheck.size(); ++i) {
        if (camKeyedFramesCheck[i] != keyFrame) continue;
        camKeyedFramesCheck[i] = kDeleted;
        camKeyMarks[i]->SetActive(false);
    }
}

void Recorder::ClearKeys() {
    camBool.assign(maxSamples, {});
    camPos.clear();
    camRot.clear();
    camKeyedFrames.clear();
    camKeyedFramesCheck.clear();
    // The marks are scene objects and are destroyed while the list still points to them.
    for (Object* mark : camKeyMarks) mark->Destroy();
    camKeyMarks.clear();
    useMoveTowards = false;
    // With no keys left, this sets previousKey to 0 and the other two to maxSamples.
    AddedCamKeys();
}

}  // namespace game
