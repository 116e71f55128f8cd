#pragma once

#include <string>

#include "game/common/Common.h"

namespace game {

class Recorder;

/// The replay's video menu. It hides the controls, and runs the replay and the capture together.
class _RecordClipvex : public Component {
public:
    static constexpr float kCountdownSeconds = 6;
    /// The numbers of shown buttons that have a size of menu of their own, from one.
    static constexpr int kSizedButtonCounts = 4;

    Recorder* recorder = nullptr;
    bool menuTest = false;  ///< For development: the menu works where nothing can be captured.
    Object* openMenu = nullptr;
    Object* startRecordingButton = nullptr;
    Object* stopRecordingButton = nullptr;
    Object* pauseRecordingButton = nullptr;
    Object* resumeRecording = nullptr;
    Object* editRecording = nullptr;
    Object* shareRecording = nullptr;
    Object* fullScreenButton = nullptr;  ///< Pauses the capture.
    Object* notSupported = nullptr;
    UiImage* recordClipvexButton = nullptr;

    /// What is left out of the video.
    std::vector<Object*> hudItems;
    std::vector<UiImage*> sliderImages;

    std::vector<Object*> buttons;
    std::vector<Vec3> buttonPlaces;
    UiImage* menuBackdrop = nullptr;
    std::vector<Vec2> menuWindowSizes;  ///< For one to four buttons, then for any other number.

    // Shown during the countdown.
    Object* screenControlsTop = nullptr;
    Object* screenControlsBottom = nullptr;
    Object* screenControlsFSButton = nullptr;

    /// Say where the video is, or why there is no more of it.
    Object* savedNotice = nullptr;
    UiText* savedText = nullptr;
    UiText* failureText = nullptr;  ///< On `notSupported`.

    REQUIRED_REFERENCES(recorder, openMenu, startRecordingButton, stopRecordingButton, pauseRecordingButton,
                        resumeRecording, editRecording, shareRecording, fullScreenButton, notSupported,
                        recordClipvexButton, menuBackdrop, screenControlsTop, screenControlsBottom,
                        screenControlsFSButton, savedNotice, savedText, failureText)
    CHECKED_INDICES(AT_LEAST(buttonPlaces, buttons.size()), AT_LEAST(menuWindowSizes, kSizedButtonCounts + 1))

    void OpenMenu();
    void CloseMenu();
    /// Begins the countdown.
    void StartRecording();
    void SkipRecordWait();
    void StopRecording();
    void PauseClipvex();
    void ResumeRecording();
    void FullScreenButtonTouch() { PauseClipvex(); }
    void EditVideo();
    void ShareVideo();
    void OpenClipvex();
    void NotSupported();
    void CloseNotSupported();
    void WatchReplays();

    void ReachedEnd();
    void RecordingStarted() {}
    void RecordingStopped() {}
    void ReadyForRecording(bool /*enabled*/) {}
    void RecordingFailed(const std::string& reason);
    void RecordingSaved();
    /// The browser would not open or share the video, so it went to the downloads.
    void RecordingMoved(const std::string& sentence);

    void OnEnable() override;
    void OnDestroy() override;

private:
    /// Takes `step` after a wait, in place of any step that is still waiting.
    void After(float seconds, void (_RecordClipvex::*step)());
    Routine WaitFor(float seconds, void (_RecordClipvex::*step)());
    Routine StartNote();
    Routine ShowSavedNotice(std::string text);

    void BeginCapture();
    void ContinueCapture();
    void SuspendCapture();
    void ShowMenu(bool paused);
    void ShowPausedMenu();
    void RewindIfAtEnd();
    void ShowControls(bool shown);
    void ShowCountdown(bool shown);
    void ArrangeButtons();
};

}  // namespace game
