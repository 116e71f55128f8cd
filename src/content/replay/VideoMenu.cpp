/*
 * Builds the controls for filming a replay: a button among the replay controls, a window of
 * actions, a countdown and two messages. BuildVideoMenu adds one Menu component to a new layer and
 * hands it to the three helpers, which make the objects, store pointers to them in the component
 * and bind presses to its methods. Apart from the countdown's number, which updates itself each
 * frame, the code here only builds and binds; what a press does is up to the component.
 */
#include "content/replay/Layout.h"
#include "content/scenes/Court.h"
#include "game/frontend/RecordClipvex.h"
#include "game/replay/Recorder.h"

namespace content {
namespace {

using Menu = _RecordClipvex;

constexpr int kButtonPlace = 3;  ///< In the top row.
constexpr Vec2 kRowSize{360, 60};
constexpr float kRowPitch = kRowSize.y + 6;
/// Right of the trick line and below the top row, so that four rows leave both clear.
constexpr Vec2 kWindowPlace{92, 46};
// Both the height kept free above the rows and the depth at which the first row starts, so window
// and rows move together.
constexpr float kTitleRoom = 118;
constexpr float kPadding = 24;
constexpr int kMostRows = 6;
constexpr Color kShade = theme::kInk.WithAlpha(0.45f);

/// Counts the seconds to the start of the capture on its label.
class CountdownNumber : public Component {
public:
    // Each enabling restarts the count, so a second take does not go on from the first one's start
    // time.
    void OnEnable() override { start_ = GameTime(); }
    void OnAfterFrame() override {
        // Rounding up makes 2.3 seconds left read 3 and 0.4 read 1. The lower limit of 1 below
        // keeps zero or a negative number off the label if it is still shown when the time is up.
        const float left = std::ceil(Menu::kCountdownSeconds - (GameTime() - start_));
        Owner().Get<UiText>()->SetText(std::to_string(std::max(static_cast<int>(left), 1)));
    }

private:
    float start_ = 0;
};

// One row gives 118 + 66 + 12 = 196 high, six rows 526. The width is 408 for any count.
Vec2 WindowSize(int rows) {
    return {kRowSize.x + 2 * kPadding, kTitleRoom + rows * kRowPitch + kPadding / 2};
}

void AddWindow(Scene& scene, Object& layer, Menu& menu) {
    // The replay's controls stay in reach around it, to line up the next take.
    menu.menuBackdrop =
        &AddPanel(layer, "VideoMenu", {anchors::kCentre, kWindowPlace, WindowSize(1)}, theme::kNavy);
    // Both pointers lead to the same panel, one to its component and one to its object, so the
    // backdrop must be set first.
    Object& window = *(menu.openMenu = &Hidden(menu.menuBackdrop->Owner()));
    scene.SetLandmark("videoMenu", window);
    TakePresses(window);
    PopIn(window);
    AddLabel(window, "VIDEO", {anchors::kTopLeft, {kPadding, -22}, {240, 44}}, theme::kHeadingSize,
             theme::kWhite, Align::left);
    AddText(window, "Film the replay, with its sound.",
            {anchors::kTopLeft, {kPadding, -74}, {kRowSize.x, 32}}, Align::left, theme::kMist);
    const Button close =
        AddIconButton(window, "Close", {anchors::kTopRight, {-kPadding, -12}, Vec2{60}}, icons::kClose);
    scene.SetLandmark("videoClose", *close.OnClick(&menu, &Menu::CloseMenu).object);

    // Makes one action row. The rows all start at the same offset; their separate places are in
    // buttonPlaces below. The order of the calls is the order in the buttons list.
    const auto row = [&](const char* landmark, const char* text, char32_t icon, Color color,
                         void (Menu::*action)()) {
        const Button button =
            AddTextButton(window, landmark, {anchors::kTop, {}, kRowSize}, text, color, icon);
        scene.SetLandmark(landmark, *button.OnClick(&menu, action).object);
        // The deduced return type drops the reference, so callers get a copy of the entry that
        // later growth of the list cannot leave dangling.
        return menu.buttons.emplace_back(button.object);
    };
    menu.startRecordingButton =
        row("videoStart", "RECORD", icons::kRecord, theme::kRed, &Menu::StartRecording);
    menu.stopRecordingButton =
        row("videoStop", "STOP AND SAVE", icons::kStop, theme::kOrange, &Menu::StopRecording);
    menu.pauseRecordingButton = row("videoPause", "PAUSE", icons::kPause, theme::kSlate, &Menu::PauseClipvex);
    menu.resumeRecording = row("videoResume", "RESUME", icons::kRecord, theme::kRed, &Menu::ResumeRecording);
    menu.editRecording = row("videoEdit", "EDIT", icons::kFilm, theme::kSlate, &Menu::EditVideo);
    menu.shareRecording = row("videoShare", "SHARE", icons::kShare, theme::kSlate, &Menu::ShareVideo);

    // Offsets run down from the window's top: -118, -184 and so on to -448 for the sixth row.
    for (int i = 0; i < kMostRows; ++i) menu.buttonPlaces.emplace_back(0, -kTitleRoom - i * kRowPitch, 0);
    // Entries 0 to 3 fit one to four rows, but entry 4 fits six, so the index is not simply the
    // row count less one.
    menu.menuWindowSizes = {WindowSize(1), WindowSize(2), WindowSize(3), WindowSize(4),
                            WindowSize(kMostRows)};
}

void AddCountdown(Scene& scene, Object& layer, Menu& menu) {
    menu.screenControlsFSButton = &Hidden(AddGroup(layer, "SkipCountdown"));
    // The handler refers to the component itself, which therefore has to outlive this object's
    // presses.
    TakePresses(Bleeding(*menu.screenControlsFSButton)).onClick = [&menu] { menu.SkipRecordWait(); };
    scene.SetLandmark("videoSkip", *menu.screenControlsFSButton);

    Object& top =
        Hidden(AddPanel(layer, "Countdown", {anchors::kTop, {0, -theme::kMargin}, {360, 92}}).Owner());
    AddIcon(top, icons::kRecord, {anchors::kLeft, {20, 0}, Vec2{44}}, theme::kRed);
    AddLabel(top, "RECORDING IN", {anchors::kLeft, {72, 0}, {230, 40}}, theme::kButtonTextSize);
    // The text starts empty because CountdownNumber writes it each frame. That component looks for
    // the text on its own object, so it must be added to the label and not to the panel.
    AddLabel(top, {}, {anchors::kRight, {-24, 0}, {70, 76}}, 64, theme::kGold).Owner().Add<CountdownNumber>();
    menu.screenControlsTop = &top;

    Object& bottom =
        Hidden(AddPanel(layer, "Hint", {anchors::kBottom, {0, theme::kMargin}, {720, 60}}).Owner());
    AddText(bottom, "Tap to start now. Tap again while recording to pause.", UiPlace::Fill({16, 6}));
    menu.screenControlsBottom = &bottom;

    // A press area of its own, so that a tap here has another effect than one on the area that
    // skips the countdown.
    menu.fullScreenButton = &Hidden(AddGroup(layer, "PauseCapture"));
    TakePresses(Bleeding(*menu.fullScreenButton)).onClick = [&menu] { menu.FullScreenButtonTouch(); };
    scene.SetLandmark("videoScreen", *menu.fullScreenButton);
}

void AddMessages(Scene& scene, Object& layer, Menu& menu) {
    const UiPlace overBar{anchors::kBottom, {0, replay_layout::kBarTop + theme::kGap}, {780, 88}};
    const Notice saved = AddNotice(layer, "VideoSaved", overBar, icons::kFolder, "VIDEO SAVED", {});
    menu.savedNotice = saved.object;
    menu.savedText = saved.text;
    scene.SetLandmark("videoSaved", *saved.object);

    menu.notSupported = &Hidden(AddShape(layer, "CannotRecord", UiPlace::Fill(), kShade, 0).Owner());
    // Takes presses without an action, so a tap on the shade does nothing and the OK button is
    // what closes the message.
    TakePresses(Bleeding(*menu.notSupported));
    Object& panel = AddPanel(*menu.notSupported, "Window", {.size = {640, 350}}, theme::kNavy).Owner();
    PopIn(panel);
    AddIcon(panel, icons::kWarning, {anchors::kTop, {0, -20}, Vec2{56}}, theme::kGold);
    AddLabel(panel, "CAN'T RECORD", {anchors::kTop, {0, -84}, {560, 44}}, theme::kHeadingSize);
    menu.failureText =
        &AddText(panel, "Videos cannot be recorded on this device.", {anchors::kTop, {0, -132}, {580, 112}});
    const Button ok = AddTextButton(panel, "Ok", {anchors::kBottom, {0, kPadding}, {200, kRowSize.y}}, "OK",
                                    theme::kOrange);
    scene.SetLandmark("videoProblemClose", *ok.OnClick(&menu, &Menu::CloseNotSupported).object);
}

}  // namespace

// Reads the replay layer, the overlays, the replay screen and the recorder with its slider, so
// those must be filled in before the call.
void BuildVideoMenu(Court& court) {
    Object& layer = AddGroup(*court.hud.replayLayer, "Video");
    Menu& menu = layer.Add<Menu>();
    menu.recorder = court.recorder;

    const Button open =
        AddIconButton(*court.replayScreen.slider, "Video", replay_layout::TopButton(kButtonPlace),
                      icons::kVideo, "VIDEO", theme::kRed);
    menu.recordClipvexButton = open.OnClick(&menu, &Menu::OpenMenu).image;
    court.scene.SetLandmark("videoButton", *open.object);

    AddWindow(court.scene, layer, menu);
    AddCountdown(court.scene, layer, menu);
    AddMessages(court.scene, layer, menu);

    // Taken as they stand now: an overlay added to the HUD later does not get into this list.
    menu.hudItems = court.hud.overlays;
    menu.hudItems.push_back(court.replayScreen.controls);
    menu.sliderImages = court.recorder->slider->Parent()->GetAllInChildren<UiImage>(true);
}

}  // namespace content
