/*
 * Builds the buttons that set a camera key and the notice for a frame that already has one. KEY
 * leads to three options, CUT TO, MOVE TO and cancel, which start hidden. All four hold references
 * to one another, so the objects are created first and linked afterwards. The recorder, the replay
 * camera and the screen's controls must be set before this runs.
 */
#include "content/replay/Layout.h"
#include "content/scenes/Court.h"
#include "game/replay/CameraKeyButtons.h"
#include "game/replay/FollowTargetFromHere.h"

namespace content {

using namespace replay_layout;

void BuildKeyButtons(Court& court) {
    Object& controls = *court.replayScreen.controls;
    Object& group = *(court.replayScreen.keyButton = &Hidden(AddGroup(controls, "Keying")));

    const UiPlace inBar{anchors::kBottom, {kKeyButtonX, kBarBottom + kBarPadding}, kBarButton};
    // Over the bar, left of the key button and clear of the pad in the corner.
    const auto overBar = [](int leftOfKey) {
        constexpr Vec2 kSize{104, 84};
        // kKeyButtonX is 620 - 20 - 132 - 42 = 426, while the right pad begins at 382 less the
        // margin, so the pad sets the limit. Slot 0 is centred 52 units left of this edge, and
        // slot 1 a further 104 plus the gap.
        constexpr float kRightEdge = std::min(kKeyButtonX, kRightPadX - theme::kGap);
        const float x = kRightEdge - kSize.x / 2 - leftOfKey * (kSize.x + theme::kGap);
        return UiPlace{anchors::kBottom, {x, kBarTop + theme::kGap}, kSize};
    };
    Object& key = *AddIconButton(group, "Key", inBar, icons::kAddKey, "KEY").object;
    Object& cut = *AddIconButton(group, "Cut", overBar(1), icons::kCut, "CUT TO", theme::kOrange).object;
    Object& move = *AddIconButton(group, "Move", overBar(0), icons::kPath, "MOVE TO", theme::kOrange).object;
    // Takes the same place in the bar as the key button.
    Object& cancel = *AddIconButton(group, "Cancel", inBar, icons::kClose).object;

    KeyFrameButton& open = key.Add<KeyFrameButton>();
    open.me = &key;
    open.cut = &cut;
    open.move = &move;
    open.cancel = &cancel;
    for (CameraKeyOption* option : std::initializer_list<CameraKeyOption*>{
             &cut.Add<CameraKeyCut>(), &move.Add<CameraKeyMove>(), &cancel.Add<CameraKeyCancel>()}) {
        option->recorder = court.recorder;
        option->main = &key;
        option->cut = &cut;
        option->move = &move;
        option->cancel = &cancel;
        PopIn(Hidden(option->Owner()));
    }

    const UiPlace underScore{anchors::kTopLeft, {theme::kMargin, -200}, {450, 108}};
    // Hangs on the controls rather than on the keying group, so hiding that group does not hide
    // the notice.
    court.replayCam->alreadyKeyedMessage =
        AddNotice(controls, "AlreadyKeyed", underScore, icons::kLock, "THIS FRAME HAS A KEY",
                  "Move to another frame, or tap the key's pin to delete it.", theme::kGold)
            .object;

    Scene& scene = court.scene;
    scene.SetLandmark("keyButton", key);
    scene.SetLandmark("cutButton", cut);
    scene.SetLandmark("moveButton", move);
    scene.SetLandmark("cancelKey", cancel);
    scene.SetLandmark("keyedMessage", *court.replayCam->alreadyKeyedMessage);
}

}  // namespace content
