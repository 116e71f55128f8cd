#include <algorithm>

#include "content/replay/Layout.h"
#include "content/scenes/Court.h"
#include "game/replay/CameraKeyButtons.h"
#include "game/replay/Recorder.h"
#include "game/replay/ReplayButtons.h"
#include "game/replay/ReplaySlider.h"

namespace content {
namespace {

using namespace replay_layout;

// The slider counts in units of its own, which this stretches to fill the bar.
/// Leaves a fingertip's room between a key mark at either end and the camera pads in the corners above.
constexpr float kSliderScale = 1.18f;
constexpr float kSliderX = 2;
constexpr float kTrackHeight = 8;
constexpr Vec2 kKnobReach{46, 62};  ///< Narrow enough to leave the play button alone at the start.
/// The knob reaches further down than up, so that a key mark's head above it keeps a fingertip's room.
constexpr float kKnobDrop = 16;
constexpr float kPinHeight = 60;  ///< From the track to the middle of a key mark's head.
constexpr float kFastestScrub = 60;

/// Fills the track up to the knob.
class TrackFill : public Component {
public:
    TrackFill(UiImage& fill, const SliderMousePos& slider) : fill_(fill), slider_(slider) {}

    void OnAfterFrame() override {
        fill_.fillAmount = InverseLerp(slider_.newSliderStart.x, slider_.newSliderEnd.x,
                                       slider_.slider->AnchoredPosition().x);
    }

private:
    UiImage& fill_;
    const SliderMousePos& slider_;
};

/// The replay also stops and starts without its buttons: at its end, at a key mark, by the strip. This keeps
/// the right one of the two showing.
class PlayOrPause : public Component {
public:
    explicit PlayOrPause(const TransportButton& buttons) : buttons_(buttons) {}

    void OnAfterFrame() override {
        const bool playing = buttons_.recorder->StateIs(RecordingState::playing);
        buttons_.playButton->SetActive(!playing);
        buttons_.pauseButton->SetActive(playing);
    }

private:
    const TransportButton& buttons_;
};

/// Stands a key mark's pin on the track, at whatever height the recorder has put the mark, and opens its
/// options on the side toward the middle, clear of the camera pads in the corners.
class PinOnTrack : public Component {
public:
    PinOnTrack(UiRect& nearOption, UiRect& farOption) : near_(nearOption), far_(farOption) {}

    void OnAfterFrame() override {
        const Vec3 mark = Owner().Parent()->LocalPosition();
        Owner().SetLocalPosition({0, kPinHeight - mark.y, 0});
        const float side = mark.x < kTrackMiddle ? 1.0f : -1.0f;
        near_.SetAnchoredPosition({side * kNearOptionX, kOptionY});
        far_.SetAnchoredPosition({side * (kNearOptionX + kOptionPitch), kOptionY});
    }

private:
    static constexpr float kTrackMiddle = (-271.2f + 266.2f) / 2;
    // A fingertip's room between the options, and between them and the head.
    static constexpr float kNearOptionX = 62;
    static constexpr float kOptionPitch = 76;
    static constexpr float kOptionY = 76;

    UiRect& near_;
    UiRect& far_;
};

Object& BuildKeyMark(Scene& scene) {
    Object& mark = scene.Create("KeyMark");
    mark.Add<UiRect>().Place({});
    Object& pin = AddGroup(mark, "Pin", {.size = {40, 44}});
    TakePresses(pin);
    AddShape(pin, "Stem", {anchors::kCentre, {}, {3, kPinHeight}, anchors::kTop}, theme::kGold, 0);
    AddShape(pin, "Edge", {.size = Vec2{32}}, theme::kInk, 16);
    AddShape(pin, "Head", {.size = Vec2{28}}, theme::kGold, 14);
    AddIcon(pin, icons::kVideo, {.size = Vec2{19}}, theme::kInk);

    const auto option = [&](const char* name, float x, char32_t icon, Color color) -> Object& {
        Object& button =
            *AddIconButton(pin, name, {anchors::kCentre, {x, 48}, {52, 50}}, icon, {}, color).object;
        PopIn(button);
        return Hidden(button);
    };
    CamKeyMarkColl& touch = pin.Add<CamKeyMarkColl>();
    touch.deleteButton = &option("Delete", -29, icons::kDelete, theme::kRed);
    touch.cancel = &option("Keep", 29, icons::kClose, theme::kSlate);
    touch.deleteButton->Add<CamKeyDelete>();
    CamKeyCancel& cancel = touch.cancel->Add<CamKeyCancel>();
    cancel.deleteButton = touch.deleteButton;
    cancel.cancel = touch.cancel;
    pin.Add<PinOnTrack>(*touch.deleteButton->Get<UiRect>(), *touch.cancel->Get<UiRect>());
    return mark;
}

/// "keyMark1" and so on count the marks from the left; the two options are those of the open mark.
void LabelKeyMarks(Scene& scene, Object& marks) {
    constexpr int kLabelled = 4;
    for (int i = 0; i < kLabelled; ++i) {
        scene.SetLandmark("keyMark" + std::to_string(i + 1), [&marks, i] {
            std::vector<CamKeyMarkColl*> shown = marks.GetAllInChildren<CamKeyMarkColl>();
            std::sort(shown.begin(), shown.end(),
                      [](const CamKeyMarkColl* a, const CamKeyMarkColl* b) { return a->frame < b->frame; });
            return i < std::ssize(shown) ? &shown[i]->Owner() : nullptr;
        });
    }
    const auto ownerOf = [](const Component* component) { return component ? &component->Owner() : nullptr; };
    scene.SetLandmark("deleteKey", [=, &marks] { return ownerOf(marks.GetInChildren<CamKeyDelete>()); });
    scene.SetLandmark("keepKey", [=, &marks] { return ownerOf(marks.GetInChildren<CamKeyCancel>()); });
}

KnobCol& AddSlider(Court& court, Object& bar) {
    UiRect& anchor = AddUiRect(bar, "Slider", {anchors::kCentre, {kSliderX, 0}, {}});
    Object& object = anchor.Owner();
    object.SetLocalScale(Vec3{kSliderScale});
    SliderMousePos& slider = object.Add<SliderMousePos>();

    const UiPlace track{anchors::kCentre,
                        Vec2{slider.newSliderStart + slider.newSliderEnd} / 2.0f,
                        {slider.newSliderEnd.x - slider.newSliderStart.x, kTrackHeight}};
    AddShape(object, "Track", track, theme::kMist.WithAlpha(0.35f), kTrackHeight);
    object.Add<TrackFill>(AddShape(object, "Played", track, theme::kOrange, kTrackHeight), slider);
    Object& marks = AddGroup(object, "Marks", {});

    const UiPlace reach{
        anchors::kCentre, Vec2{slider.newSliderStart}, kKnobReach, {0.5f, 0.5f + kKnobDrop / kKnobReach.y}};
    UiRect& knob = AddUiRect(object, "Knob", reach);
    const Vec2 onTrack{0, kKnobDrop};
    AddShape(knob.Owner(), "Edge", {anchors::kCentre, onTrack, Vec2{34}}, theme::kInk, 17);
    AddShape(knob.Owner(), "Disc", {anchors::kCentre, onTrack, Vec2{30}}, theme::kWhite, 15);
    AddShape(knob.Owner(), "Dot", {anchors::kCentre, onTrack, Vec2{14}}, theme::kOrange, 7);
    KnobCol& grip = knob.Owner().Add<KnobCol>();
    grip.sliderScript = &slider;
    UiButton& control = TakePresses(knob.Owner());
    control.onDown = [&grip] { grip.OnClicked(); };
    control.onUp = [&grip] { grip.OnClickUp(); };

    Recorder& recorder = *(slider.recorder = court.recorder);
    slider.cam = court.mainCam;
    slider.sliderAnchor = &anchor;
    slider.slider = &knob;
    recorder.sliderMousePos = &slider;
    recorder.knobPos = &knob.Owner();
    recorder.slider = &marks;
    recorder.keyFrameMark = BuildKeyMark;
    court.scene.SetLandmark("knob", knob.Owner());
    LabelKeyMarks(court.scene, marks);
    return grip;
}

void AddTransport(Court& court, Object& bar, KnobCol& knob) {
    const auto place = [](int slot) {
        return UiPlace{anchors::kLeft, {kBarPadding + slot * (kBarButton.x + kBarPadding), 0}, kBarButton};
    };
    const Button rewind = AddIconButton(bar, "Rewind", place(0), icons::kRewind);
    const Button play = AddIconButton(bar, "Play", place(1), icons::kPlay, {}, theme::kOrange);
    const Button pause = AddIconButton(bar, "Pause", place(1), icons::kPause, {}, theme::kOrange);
    knob.playButton = court.replayScreen.playButton = play.object;
    knob.pauseButton = &Hidden(*pause.object);

    const auto bind = [&]<class T>(const Button& button, const char* landmark, void (T::*method)()) {
        T& transport = button.object->Add<T>();
        transport.recorder = court.recorder;
        transport.playButton = play.object;
        transport.pauseButton = pause.object;
        button.OnClick(&transport, method);
        court.scene.SetLandmark(landmark, *button.object);
    };
    bind(rewind, "rewindButton", &RewindToStart::OnClicked);
    bind(play, "playButton", &ReplayPlayButton::OnClicked);
    bind(pause, "pauseButton", &PauseReplayButton::OnClicked);
    bar.Add<PlayOrPause>(*rewind.object->Get<RewindToStart>());
}

void AddSpeedButton(Court& court, Object& bar) {
    const UiPlace place{anchors::kRight, {-kBarPadding, 0}, {kSpeedWidth, kBarButton.y}};
    const Button button = AddIconButton(bar, "Speed", place, icons::kSpeed, "Speed");
    SpeedChangeButton& speed = button.object->Add<SpeedChangeButton>();
    speed.followTargetFromHere = court.replayCam;
    speed.speedTxt = button.label;
    button.OnClick(&speed, &SpeedChangeButton::ChangeSpeed);
    court.recorder->speedChangeButton = &speed;
    court.scene.SetLandmark("speedButton", *button.object);
}

void BindStrip(Court& court, Object& strip, KnobCol& knob) {
    InvisSlider& scrub = strip.Add<InvisSlider>();
    scrub.recorder = court.recorder;
    scrub.sliderMousePos = knob.sliderScript;
    scrub.knobCol = &knob;
    scrub.scalerMax = kFastestScrub;
    TakePresses(strip).onDown = [&scrub] { scrub.TouchStart(); };
    court.scene.SetLandmark("scrubStrip", strip);
}

}  // namespace

void BuildTimeline(Court& court) {
    Object& timeline =
        *(court.replayScreen.slider = &Hidden(AddGroup(*court.replayScreen.controls, "Timeline")));
    // The rest of the screen is shielded, so that a near miss of a button neither scrubs nor reaches the
    // game.
    TakePresses(Bleeding(timeline));
    Object& strip = Bleeding(AddGroup(timeline, "ScrubStrip", UiPlace::Fill({0, kBarTop + theme::kMargin})));
    // Under the bar, whose key marks open their options over the pads.
    court.replayScreen.movePad = &AddGroup(timeline, "CameraPads");

    Object& bar = AddPanel(timeline, "Bar", {anchors::kBottom, {0, kBarBottom}, kBarSize}).Owner();
    KnobCol& knob = AddSlider(court, bar);
    AddTransport(court, bar, knob);
    AddSpeedButton(court, bar);
    BindStrip(court, strip, knob);
}

}  // namespace content
