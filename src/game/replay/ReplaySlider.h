#pragma once

#include "game/common/Common.h"

namespace game {

class Recorder;

/// The replay's timeline. The knob follows the recorder, except while it or the strip is held.
class SliderMousePos : public Component {
public:
    Camera* cam = nullptr;
    Recorder* recorder = nullptr;
    UiRect* sliderAnchor = nullptr;  ///< The knob's parent.
    UiRect* slider = nullptr;        ///< The knob.
    REQUIRED_REFERENCES(cam, recorder, sliderAnchor, slider)

    Vec3 targetPos;  ///< Where the dragged knob eases to.
    bool startDrag = false;
    bool startDragInvisSlider = false;
    bool moveLeft = false, moveRight = false;
    float scaler = 1;  ///< The strip's speed, in slider units per second.
    float value = 0;   ///< The share of the recording last asked for.
    Vec3 newSliderStart{-271.2f, 0.5f, 0};
    Vec3 newSliderEnd{266.2f, 0.5f, 0};
    float markPos = 0;

    void SliderUpdatePosFromRecorder(float percent);
    /// Pauses at `targetPos`. The knob's place decides the frame, not the argument.
    void SliderJumpTo(float percent);

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void FollowStrip();
    void FollowPointer();
    void SeekToKnob();
};

class KnobCol : public Component {
public:
    SliderMousePos* sliderScript = nullptr;
    Object* pauseButton = nullptr;
    Object* playButton = nullptr;
    REQUIRED_REFERENCES(sliderScript, pauseButton, playButton)

    void OnClicked();
    void OnClickUp();
    void OnClickedInvis();
    void OnClickUpInvis();
};

/// The invisible strip over the picture: hold and swipe to scrub slowly, let go to play on.
class InvisSlider : public Component {
public:
    Recorder* recorder = nullptr;
    SliderMousePos* sliderMousePos = nullptr;
    KnobCol* knobCol = nullptr;
    REQUIRED_REFERENCES(recorder, sliderMousePos, knobCol)

    float damper = 10;  ///< Dead zone, in pixels.
    float scaler = 1;
    float scalerMax = 5;  ///< The speed at the screen's edge.
    Vec2 touchStartPos, touchIsPos, touchWasPos;
    float screenWidth = 0;      ///< Taken at each touch, since the window can be resized.
    float screenWidthLeft = 0;  ///< Pixels left of where the touch began.
    float percent = 0;
    bool running = false;

    void TouchStart();

    void OnDisable() override;

private:
    Routine Scrub();
    void Steer();
};

}  // namespace game
