/*
 * Leads a video capture of the replay through countdown, filming, pause, resume and stop. Buttons
 * and capture events call methods that set the screen at once and leave the following stage to
 * After, which keeps one delayed step pending. When the replay runs out, ReachedEnd pauses the
 * capture and the menu comes up. The capture itself holds the recording and paused state, so the
 * menu is built from its answers. Where capture is not supported, menuTest still lets the menu
 * open and the replay play.
 */
#include "game/frontend/RecordClipvex.h"

#include "engine/core/Log.h"
#include "engine/services/VideoCapture.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/common/Entry.h"
#include "game/common/Objects.h"
#include "game/common/UiLayout.h"
#include "game/replay/Recorder.h"

namespace game {
namespace {

// In seconds of game time.
constexpr float kSkipDelay = 0.5f;
constexpr float kMenuDelay = 1;
constexpr float kResumeDelay = 1.5f;
constexpr float kStartNoteDelay = 1;
constexpr float kNoticeSeconds = 10;

// Begin, resume and paused-menu steps share one name, so stopping it cancels whichever is due.
// Notices have their own name and survive that.
constexpr std::string_view kPendingStep = "PendingStep";
constexpr std::string_view kNotice = "Notice";

}  // namespace

void _RecordClipvex::OnEnable() {
    VideoCapture& capture = Capture();
    if (!capture.IsRecordingSupported()) startRecordingButton->SetActive(false);
    if (!capture.IsSupported() && !menuTest) recordClipvexButton->SetEnabled(false);
    Recorder::ReachedEnd.Attach(this, &_RecordClipvex::ReachedEnd);
    capture.RecordingStarted.Attach(this, &_RecordClipvex::RecordingStarted);
    capture.RecordingStopped.Attach(this, &_RecordClipvex::RecordingStopped);
    capture.ReadyForRecording.Attach(this, &_RecordClipvex::ReadyForRecording);
    capture.RecordingFailed.Attach(this, &_RecordClipvex::RecordingFailed);
    capture.RecordingSaved.Attach(this, &_RecordClipvex::RecordingSaved);
    capture.RecordingMoved.Attach(this, &_RecordClipvex::RecordingMoved);
}

// Detaches what OnEnable attached. ReachedEnd is static and outlives this object, so a handler
// left on it could be called after the object is gone.
void _RecordClipvex::OnDestroy() {
    VideoCapture& capture = Capture();
    Recorder::ReachedEnd.Detach(this, &_RecordClipvex::ReachedEnd);
    capture.RecordingStarted.Detach(this, &_RecordClipvex::RecordingStarted);
    capture.RecordingStopped.Detach(this, &_RecordClipvex::RecordingStopped);
    capture.ReadyForRecording.Detach(this, &_RecordClipvex::ReadyForRecording);
    capture.RecordingFailed.Detach(this, &_RecordClipvex::RecordingFailed);
    capture.RecordingSaved.Detach(this, &_RecordClipvex::RecordingSaved);
    capture.RecordingMoved.Detach(this, &_RecordClipvex::RecordingMoved);
}

void _RecordClipvex::OpenMenu() {
    if (Capture().IsSupported() || menuTest) ShowMenu(Capture().IsRecording() && Capture().IsPaused());
}

void _RecordClipvex::ShowMenu(bool paused) {
    openMenu->SetActive(true);
    startRecordingButton->SetActive(!paused);
    pauseRecordingButton->SetActive(false);
    SetAllActive({stopRecordingButton, resumeRecording, editRecording, shareRecording}, paused);
    // Comes after the switching above, because the layout depends on which buttons are shown.
    ArrangeButtons();
}

void _RecordClipvex::ArrangeButtons() {
    const int shown = CloseUp(buttons, buttonPlaces);
    // Entry 0 is for one button, entry 1 for two, and so on. No buttons, or more than
    // kSizedButtonCounts, take the entry after the sized ones. Without an entry the backdrop keeps
    // its size.
    const int size = shown >= 1 && shown <= kSizedButtonCounts ? shown - 1 : kSizedButtonCounts;
    if (const Vec2* sized = EntryOf(menuWindowSizes, size, "Video menu size"))
        menuBackdrop->Owner().Get<UiRect>()->SetSize(*sized);
}

void _RecordClipvex::CloseMenu() {
    openMenu->SetActive(false);
}

void _RecordClipvex::StartRecording() {
    ShowControls(false);
    CloseMenu();
    ShowCountdown(true);
    RewindIfAtEnd();
    After(kCountdownSeconds, &_RecordClipvex::BeginCapture);
}

void _RecordClipvex::SkipRecordWait() {
    ShowCountdown(false);
    fullScreenButton->SetActive(true);
    // Takes the place of the countdown's pending step, so BeginCapture still runs once, half a
    // second from now.
    After(kSkipDelay, &_RecordClipvex::BeginCapture);
}

void _RecordClipvex::BeginCapture() {
    ShowCountdown(false);
    fullScreenButton->SetActive(true);
    RewindIfAtEnd();  // The replay may have run out during the countdown.
    if (Capture().IsSupported()) {
        Capture().StartRecording();
        // If the capture did not start, the replay is not played either.
        if (!Capture().IsRecording()) return;
        StartRoutine(StartNote());
    }
    recorder->PlayRecording();
}

void _RecordClipvex::RewindIfAtEnd() {
    // A replay already on its last frame would leave nothing to film.
    if (recorder->frame >= recorder->LastFrame()) recorder->RewindToStart();
}

Routine _RecordClipvex::StartNote() {
    co_await Seconds(kStartNoteDelay);
    Log(" Setting the name of the dunk is not a thing anymore ");
}

void _RecordClipvex::PauseClipvex() {
    recorder->PauseRecording();
    SuspendCapture();
}

void _RecordClipvex::ReachedEnd() {
    // Replays also run out while nothing is being filmed or the capture is already paused; neither
    // needs a menu.
    if (Capture().IsRecording() && !Capture().IsPaused()) SuspendCapture();
}

void _RecordClipvex::SuspendCapture() {
    fullScreenButton->SetActive(false);
    // Queued before the pause, so that if pausing reports a failure at once, RecordingFailed can
    // still cancel the menu.
    After(kMenuDelay, &_RecordClipvex::ShowPausedMenu);
    Capture().PauseRecording();
}

void _RecordClipvex::ShowPausedMenu() {
    // Must come before the notice below, because ShowControls stops and hides any notice.
    ShowControls(true);
    // A capture that was paused before it began has nothing to resume.
    ShowMenu(Capture().IsRecording() || !Capture().IsSupported());
    if (Capture().IsSavedSoFar()) StartRoutine(kNotice, ShowSavedNotice(Capture().LastRecording()));
}

void _RecordClipvex::ResumeRecording() {
    ShowControls(false);
    fullScreenButton->SetActive(true);
    CloseMenu();
    After(kResumeDelay, &_RecordClipvex::ContinueCapture);
}

// The capture goes first, so that a replay which is at its end pauses it again.
void _RecordClipvex::ContinueCapture() {
    Capture().ResumeRecording();
    recorder->PlayRecording();
}

// The notice comes with `RecordingSaved`, at once or once the browser has made the file.
void _RecordClipvex::StopRecording() {
    // A begin or resume step still waiting would otherwise set the replay going again after the
    // stop.
    StopRoutines(kPendingStep);
    CloseMenu();
    recorder->PauseRecording();
    // Has to precede the stop: RecordingSaved may arrive during that call, and ShowControls would
    // then take its notice away.
    ShowControls(true);
    Capture().StopRecording();
}

void _RecordClipvex::EditVideo() {
    recorder->PauseRecording();
    // Without support the menu stays open and only the replay is paused.
    if (!Capture().IsSupported()) return;
    Capture().OpenLastRecording();
    CloseMenu();
}

void _RecordClipvex::ShareVideo() {
    recorder->PauseRecording();
    Capture().ShowSharing();
    CloseMenu();
}

void _RecordClipvex::OpenClipvex() {
    recorder->PauseRecording();
    if (Capture().IsSupported()) Log(" Open Clipvex windows is not a thing anymore ");
    CloseMenu();
}

void _RecordClipvex::NotSupported() {
    recorder->PauseRecording();
    notSupported->SetActive(true);
    CloseMenu();
}

void _RecordClipvex::CloseNotSupported() {
    recorder->PauseRecording();
    notSupported->SetActive(false);
    // Closing the panel returns to the menu, with the paused set of buttons if a recording still
    // exists and the start button if not.
    ShowMenu(Capture().IsRecording());
}

void _RecordClipvex::WatchReplays() {
    Log(" I am running WatchReplay This doesnt work now. Thanks ");
}

// Undoes the hidden controls of a started recording and gives the reason on the panel that
// NotSupported opens, which also pauses the replay and closes the menu.
void _RecordClipvex::RecordingFailed(const std::string& reason) {
    if (!Recorder::Watching()) return;  // A capture that the last court left running.
    StopRoutines(kPendingStep);
    ShowControls(true);
    failureText->SetText(reason);
    NotSupported();
}

void _RecordClipvex::RecordingSaved() {
    if (Recorder::Watching()) StartRoutine(kNotice, ShowSavedNotice(Capture().LastRecording()));
}

void _RecordClipvex::RecordingMoved(const std::string& sentence) {
    if (Recorder::Watching()) StartRoutine(kNotice, ShowSavedNotice(sentence));
}

void _RecordClipvex::After(float seconds, void (_RecordClipvex::*step)()) {
    // The latest request wins: a resume asked for before the paused menu has appeared cancels that
    // menu.
    StopRoutines(kPendingStep);
    StartRoutine(kPendingStep, WaitFor(seconds, step));
}

Routine _RecordClipvex::WaitFor(float seconds, void (_RecordClipvex::*step)()) {
    co_await Seconds(seconds);
    (this->*step)();
}

// The text is taken by value, so the coroutine holds its own copy and does not depend on the
// caller's string.
Routine _RecordClipvex::ShowSavedNotice(std::string text) {
    savedText->SetText(text);
    savedNotice->SetActive(true);
    co_await Seconds(kNoticeSeconds);
    savedNotice->SetActive(false);
}

void _RecordClipvex::ShowControls(bool shown) {
    SetAllActive(hudItems, shown);
    for (UiImage* image : sliderImages) image->SetEnabled(shown);
    // Showing the controls takes the full-screen button away, but hiding them leaves it alone:
    // StartRecording waits for BeginCapture to show it, while ResumeRecording shows it at once.
    if (shown) fullScreenButton->SetActive(false);
    // The routine is stopped as well as the notice hidden, or its old timer could later hide a
    // newer notice.
    StopRoutines(kNotice);
    savedNotice->SetActive(false);
}

void _RecordClipvex::ShowCountdown(bool shown) {
    SetAllActive({screenControlsTop, screenControlsBottom, screenControlsFSButton}, shown);
}

}  // namespace game
