/*
 * Moves the timeline knob and turns its place into a position in the recording. While the knob or
 * the strip is held, OnFrame moves the knob, keeps it on the track and seeks the recorder to it.
 * Otherwise the recorder moves the knob through SliderUpdatePosFromRecorder. `startDrag` decides
 * which side leads, and the strip's routine steers by setting direction flags and a speed that
 * OnFrame reads.
 */
#include "game/replay/ReplaySlider.h"

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiRect.h"
#include "game/replay/Recorder.h"

namespace game {
namespace {

constexpr float kPointerRayLength = 10000;
constexpr float kKnobEaseRate = 5;  ///< Per second.

// The strip's speed just outside its dead zone, in slider units per second.
constexpr float kForwardSpeed = 5;
constexpr float kBackwardSpeed = 8;

}  // namespace

void SliderMousePos::OnFirstFrame() {
    slider->SetAnchoredPosition(Vec2{newSliderStart});
    targetPos = newSliderStart;
}

void SliderMousePos::OnFrame() {
    // Holding the strip sets both flags, so this test has to come before the one for the knob.
    if (startDragInvisSlider) {
        FollowStrip();
    } else if (startDrag) {
        FollowPointer();
    } else {
        return;
    }
    const float x = slider->AnchoredPosition().x;
    if (x > newSliderEnd.x) slider->SetAnchoredPosition(Vec2{newSliderEnd});
    if (x < newSliderStart.x) slider->SetAnchoredPosition(Vec2{newSliderStart});
    SeekToKnob();
}

void SliderMousePos::FollowStrip() {
    // This also makes the recorder report its position, which `startDrag` keeps from moving the
    // held knob.
    recorder->PauseRecording();
    if (!moveRight && !moveLeft) return;
    const Vec2 end{moveRight ? newSliderEnd : newSliderStart};
    slider->SetAnchoredPosition(MoveTowards(slider->AnchoredPosition(), end, FrameTime() * scaler));
}

void SliderMousePos::FollowPointer() {
    if (!recorder->StateIs(RecordingState::paused)) recorder->SetCurrentState(RecordingState::paused);
    const Vec2 pointer = input::Pointer();
    // When the ray hits nothing, the knob goes on easing to the last target.
    if (Raycast(cam->ScreenPointToRay(pointer), kPointerRayLength, kAllLayers))
        targetPos = sliderAnchor->Owner().InverseTransformPoint({pointer.x, slider->Owner().Position().y, 0});
    slider->SetAnchoredPosition(
        Lerp(slider->AnchoredPosition(), Vec2{targetPos}, FrameTime() * kKnobEaseRate));
}

void SliderMousePos::SeekToKnob() {
    // The default track runs from -271.2 to 266.2, so a knob at -2.5 gives 0.5.
    value = InverseLerp(newSliderStart.x, newSliderEnd.x, slider->AnchoredPosition().x);
    recorder->Slider(value);
}

void SliderMousePos::SliderUpdatePosFromRecorder(float percent) {
    if (!startDrag) slider->SetAnchoredPosition(Vec2{Lerp(newSliderStart, newSliderEnd, percent)});
}

void SliderMousePos::SliderJumpTo(float /*percent*/) {
    recorder->SetCurrentState(RecordingState::paused);
    slider->SetAnchoredPosition(Vec2{targetPos});
    SeekToKnob();
}

void KnobCol::OnClicked() {
    pauseButton->SetActive(false);
    playButton->SetActive(true);
    sliderScript->startDrag = true;
}

void KnobCol::OnClickUp() {
    sliderScript->startDrag = false;
}

void KnobCol::OnClickedInvis() {
    sliderScript->startDragInvisSlider = sliderScript->startDrag = true;
}

void KnobCol::OnClickUpInvis() {
    sliderScript->startDragInvisSlider = sliderScript->startDrag = false;
}

void InvisSlider::TouchStart() {
    knobCol->OnClickedInvis();
    screenWidth = ScreenSize().x;
    touchStartPos = input::Pointer();
    screenWidthLeft = touchStartPos.x;
    // A touch during a running scrub moves its starting point without starting a second routine.
    if (!running) StartRoutine(Scrub());
}

// Hiding the strip under a finger kills its routine, which would leave the slider held for good.
void InvisSlider::OnDisable() {
    if (std::exchange(running, false)) knobCol->OnClickUpInvis();
}

Routine InvisSlider::Scrub() {
    running = true;
    while (input::Held(0)) {
        touchIsPos = input::Pointer();
        Steer();
        touchWasPos = touchIsPos;
        co_await NextFrame();
    }
    running = false;
    // The hold must end before play resumes, or the recorder's first update would not move the
    // knob. `running` is cleared earlier so that OnDisable does not release it again.
    knobCol->OnClickUpInvis();
    recorder->PlayRecording();
}

void InvisSlider::Steer() {
    const float x = touchIsPos.x;
    sliderMousePos->moveRight = x > touchStartPos.x + damper;
    sliderMousePos->moveLeft = x < touchStartPos.x - damper;
    if (sliderMousePos->moveRight) {
        // Runs from 0 where the touch began to 1 at the right edge: begun at 400 on a screen 1000
        // wide, a pointer at 700 gives 0.5.
        percent = InverseLerp(screenWidthLeft, screenWidth, x);
        sliderMousePos->scaler = scaler = Lerp(kForwardSpeed, scalerMax, percent);
    } else if (sliderMousePos->moveLeft) {
        percent = InverseLerp(0, screenWidthLeft, x);
        // Here `percent` is 0 at the left edge and 1 at the touch, so the ends of the Lerp are
        // swapped to keep `scalerMax` at the edge.
        sliderMousePos->scaler = scaler = Lerp(scalerMax, kBackwardSpeed, percent);
    } else {
        sliderMousePos->scaler = 1;
    }
}

}  // namespace game
