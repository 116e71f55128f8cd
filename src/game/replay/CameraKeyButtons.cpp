/*
 * Handles the buttons that set, visit and delete camera keys. Touching the key button swaps it for
 * three choices, and each choice swaps it back, with cut and move first telling the recorder to
 * set a key. The marks on the slider share one static event, through which touching or enabling
 * one closes the delete choices of every attached mark.
 */
#include "game/replay/CameraKeyButtons.h"

#include "engine/core/Log.h"
#include "engine/ui/UiRect.h"
#include "game/common/Objects.h"
#include "game/replay/Recorder.h"
#include "game/replay/ReplaySlider.h"

namespace game {

void KeyFrameButton::OnTouched() {
    SetAllActive({cut, move, cancel}, true);
    me->SetActive(false);
}

void CameraKeyOption::CloseOptions() {
    main->SetActive(true);
    SetAllActive({cut, move, cancel}, false);
}

void CameraKeyCut::OnTouched() {
    recorder->KeyFrameCamera(Recorder::kCut);
    CloseOptions();
}

void CameraKeyMove::OnTouched() {
    Log(" Move To Button is being pressed");
    recorder->KeyFrameCamera(Recorder::kMove);
    CloseOptions();
}

void CamKeyMarkColl::OnEnable() {
    CloseOptions.Attach(this, &CamKeyMarkColl::Close);
    recorder = Owner().GetScene().Find<Recorder>();
    slider = Owner().GetScene().Find<SliderMousePos>();
    CloseOptions.Raise();
}

void CamKeyMarkColl::OnDisable() {
    // The event is static and outlasts the mark, so a mark left attached could be called after it
    // is gone.
    CloseOptions.Detach(this, &CamKeyMarkColl::Close);
}

void CamKeyMarkColl::OnTouched() {
    const float share = recorder->ShareOf(frame);
    Log("percent calc {} I think frame is {} I think index is {}", share, frame, recorder->index);
    const UiRect& knob = *slider->slider;
    // The mark's position is converted to the space of the knob's parent, so that its x can serve
    // as the knob's target.
    pos = knob.Owner().Parent()->InverseTransformPoint(Owner().Position());
    slider->targetPos = {pos.x, knob.AnchoredPosition().y, 0};
    slider->markPos = share;
    slider->SliderJumpTo(slider->markPos);
    // This mark listens too, so raising the event after showing its buttons would hide them again.
    CloseOptions.Raise();
    SetAllActive({deleteButton, cancel}, true);
}

void CamKeyMarkColl::Close() {
    SetAllActive({deleteButton, cancel}, false);
}

void CamKeyDelete::OnEnable() {
    recorder = Owner().GetScene().Find<Recorder>();
}

void CamKeyDelete::OnTouched() {
    recorder->DeleteKeyFrame(frame, listRef);
}

void CamKeyCancel::OnTouched() {
    SetAllActive({deleteButton, cancel}, false);
}

}  // namespace game
