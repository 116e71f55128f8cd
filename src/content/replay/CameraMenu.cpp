/*
 * Builds the replay's camera menu: a header that opens it, a switch between views, a tray of mode
 * buttons, a button for preset views and a second row that picks the camera's target. Presses act
 * on the shared replay camera, which also holds the lists of mode buttons, target buttons and
 * rings. Those lists are read by position, so the order in which buttons are created decides where
 * they sit and what they light. The lists for the switch and the header are copied at the end,
 * once all the options exist.
 */
#include "content/replay/Layout.h"
#include "content/scenes/Court.h"
#include "engine/render/Camera.h"
#include "game/replay/CamModeSwitch.h"
#include "game/replay/FollowTargetFromHere.h"
#include "game/replay/Recorder.h"

namespace content {
namespace {

using Cam = FollowTargetFromHere;

constexpr int kMenuPlace = 2;  ///< In the top row.
constexpr Vec2 kOptionSize{theme::kButtonSize.x, 76};
constexpr float kOptionPitch = kOptionSize.x + theme::kGap;
// Offsets are from the top right corner, so further down is more negative. The targets' row lies
// one option and one gap below this one.
constexpr float kOptionsY = -(theme::kMargin + theme::kButtonSize.y + theme::kGap);
constexpr float kTargetsY = kOptionsY - kOptionSize.y - theme::kGap;
// Sizes the tray, so it must match the number of AddMode calls in BuildCameraMenu.
constexpr int kModeCount = 4;
/// The options' places, counted from the screen's edge: the switch, the modes' tray, the modes, the views.
/// The tray shares the place of the views, so that those stay under the finger whichever camera is on.
constexpr int kOptionPlaces[] = {0, 1, 5, 4, 3, 2, 1};

// Place 0 is one margin from the right edge, and each further place is one pitch to the left.
Vec2 RowPlace(int fromEdge, float y) {
    return {-theme::kMargin - fromEdge * kOptionPitch, y};
}

// `landmark` serves as both the object's name and its landmark key. The option starts hidden.
Button AddOption(Court& court, Object& parent, const char* landmark, char32_t icon, const char* caption,
                 Vec2 position = {}) {
    const Button button =
        AddIconButton(parent, landmark, {anchors::kTopRight, position, kOptionSize}, icon, caption);
    court.scene.SetLandmark(landmark, Hidden(*button.object));
    return button;
}

/// A mode's button lights up with it, unless a keyed frame refuses the change.
template <class Light>
Light* AddMode(Court& court, const char* landmark, char32_t icon, const char* caption, void (Cam::*swap)(),
               void (CameraModeButton::*recolour)()) {
    const Button button = AddOption(court, *court.replayScreen.cameraMenu, landmark, icon, caption);
    Light& light = button.object->Add<Light>();
    light.buttonImage = button.image;
    light.onColor = theme::kTeal;
    light.offColor = theme::kSlate;
    // `light` is itself a reference, so the capture binds to the component and not to a local that
    // ends with this call.
    button.control->onClick = [&cam = *court.replayCam, &light, swap, recolour] {
        if (cam.FrameHasKey()) return;
        (cam.*swap)();
        (light.*recolour)();
    };
    // The order of the calls becomes the order of this list, and so the order of the buttons in
    // the row.
    court.replayCam->cameraToggleButtons.push_back(button.object);
    return &light;
}

/// The plate behind the mode buttons, which lie to the left of its own place.
Object& AddModeTray(Object& menu) {
    constexpr float kRim = theme::kGap / 2;
    Object& tray = AddGroup(menu, "Modes", {anchors::kTopRight, {}, {}});
    // Four pitches hold four buttons, the three gaps between them and half a gap at either end.
    // The panel's right edge is shifted one pitch left, to the first mode's place, plus that half
    // gap.
    const Vec2 size{kModeCount * kOptionPitch, kOptionSize.y + 2 * kRim};
    TakePresses(AddPanel(tray, "Tray", {anchors::kTopRight, {kRim - kOptionPitch, kRim}, size}).Owner());
    return tray;
}

/// The hoop and the ball share a ring; this keeps it on the button of whichever is the target.
class SharedRing : public Component {
public:
    explicit SharedRing(const Cam& cam) : cam_(cam) {}

    void OnAfterFrame() override {
        // Any target other than the ball, the player included, puts the ring on the hoop's button.
        const Cam::Target target = cam_.target == cam_.targetObjs[Cam::kBall] ? Cam::kBall : Cam::kHoop;
        // Indexed by target, so the buttons must have been added in the order player, hoop, ball
        // before the first frame.
        Owner().SetPosition(cam_.targetObjButtons[target]->Position());
    }

private:
    const Cam& cam_;
};

void AddTargets(Court& court, Object& parent) {
    struct Choice {
        const char* landmark;
        char32_t icon;
        const char* caption;
        void (Cam::*swap)();
    };
    // Static because the click handlers keep references into it after AddTargets returns. It is
    // indexed by target, so its order must follow those constants.
    static constexpr Choice kChoices[] = {
        {"playerTarget", icons::kPerson, "PLAYER", &Cam::SwapTargetToPlayer},
        {"hoopTarget", icons::kTarget, "HOOP", &Cam::SwapTargetToHoop},
        {"ballTarget", icons::kBall, "BALL", &Cam::SwapTargetToBall},
    };
    constexpr float kRingWidth = 8;
    constexpr int kPlayerPlace = 2;
    // Counts back from the player's place: player 2, hoop 1 and ball 0, which reads player, hoop,
    // ball from left to right.
    const auto placeOf = [](int target) { return RowPlace(kPlayerPlace - target, kTargetsY); };

    Cam& cam = *court.replayCam;
    Object& row = AddGroup(parent, "Targets");
    // The rings come first, since the buttons made in the next loop are given pointers to them.
    // There are only two, as the ball borrows the hoop's.
    for (const int target : {Cam::kPlayer, Cam::kHoop}) {
        Object& ring = AddGroup(row, "Ring", {anchors::kTopRight, placeOf(target), kOptionSize});
        // The negative inset makes the glow stand out 8 on each side of the button. The corner
        // radius grows by as much, so that the rim keeps an even width.
        AddShape(ring, "Glow", UiPlace::Fill(Vec2{-kRingWidth}), theme::kGold, theme::kCorner + kRingWidth);
        cam.selectionRings.push_back(&Hidden(ring));
    }
    cam.selectionRings[Cam::kHoop]->Add<SharedRing>(cam);

    for (const int target : {Cam::kPlayer, Cam::kHoop, Cam::kBall}) {
        const Choice& choice = kChoices[target];
        const Button button =
            AddOption(court, row, choice.landmark, choice.icon, choice.caption, placeOf(target));
        HighlightRing& ring = button.object->Add<HighlightRing>();
        ring.playerRing = cam.selectionRings[Cam::kPlayer];
        ring.HoopRing = cam.selectionRings[Cam::kHoop];
        // The ball takes the hoop's id, because they share a ring.
        ring.buttonId = std::min<int>(target, Cam::kHoop);
        button.control->onClick = [&cam, &ring, &choice] {
            // A keyed frame leaves both the target and the rings as they were.
            if (cam.FrameHasKey()) return;
            (cam.*choice.swap)();
            ring.ToggleColor();
        };
        cam.targetObjButtons.push_back(button.object);
    }
}

CustomCamDrop& AddHeader(Court& court) {
    Object& menu = *court.replayScreen.cameraMenu;
    const UiPlace place = replay_layout::TopButton(kMenuPlace);
    const Button header = AddIconButton(menu, "Header", place, icons::kCamera, "CAMERA");
    const auto sign = [&](const char* name, char32_t icon) {
        Object& group = AddGroup(menu, name);
        // The badge sticks out 6 beyond the button's top right corner. A radius of 13 turns its 26
        // square into a disc.
        const UiPlace corner{anchors::kTopRight, place.position + 6.0f, Vec2{26}};
        AddIcon(AddShape(group, "Badge", corner, theme::kTeal, 13).Owner(), icon, UiPlace::Fill({2, 2}),
                theme::kInk);
        return &group;
    };
    CustomCamDrop& drop = menu.Add<CustomCamDrop>();
    drop.sideCamera = court.sideCam;
    drop.plus = sign("Plus", icons::kPlus);
    drop.minus = sign("Minus", icons::kMinus);
    // Matched by position with `customOptions`: switch 0, tray 1, AUTO 5, FREE 4, LOOK AT 3,
    // FOLLOW 2, VIEWS 1. A new option needs an entry at the same index in both.
    for (const int fromEdge : kOptionPlaces) drop.buttonPos.emplace_back(RowPlace(fromEdge, kOptionsY), 0);
    header.OnClick(&drop, &CustomCamDrop::Clicked);
    court.scene.SetLandmark("cameraMenu", *header.object);
    return drop;
}

}  // namespace

void BuildCameraMenu(Court& court) {
    ReplayScreen& screen = court.replayScreen;
    // Stored in the screen first, because AddHeader and AddMode fetch the menu from the court.
    Object& menu = *(screen.cameraMenu = &Hidden(AddGroup(*screen.controls, "CameraMenu")));
    Cam& cam = *court.replayCam;
    CustomCamDrop& drop = AddHeader(court);

    const Button view = AddOption(court, menu, "viewButton", icons::kSwap, "Custom");
    view.image->color = theme::kOrange;
    Object& tray = AddModeTray(menu);
    cam.buttonGameCam = AddMode<ButtonGameCam>(court, "autoButton", icons::kAuto, "AUTO", &Cam::GameCamSwap,
                                               &CameraModeButton::ColorOn);
    cam.buttonFreeCam = AddMode<ButtonFreeCam>(court, "freeButton", icons::kMove, "FREE", &Cam::FreeCamSwap,
                                               &CameraModeButton::ColorOn);
    cam.buttonLookAtCam = AddMode<ButtonFreeCam>(court, "lookAtButton", icons::kEye, "LOOK AT",
                                                 &Cam::LookAtSwap, &CameraModeButton::ToggleColor);
    cam.buttonFollowCam = AddMode<ButtonFreeCam>(court, "followButton", icons::kRun, "FOLLOW",
                                                 &Cam::FollowSwap, &CameraModeButton::ToggleColor);
    const Button preset = AddOption(court, menu, "presetButton", icons::kViews, "VIEWS");
    AddTargets(court, *drop.minus);  // They fold away with the menu.

    CamModeSwitch& viewSwitch = *(screen.viewSwitch = &view.object->Add<CamModeSwitch>());
    viewSwitch.followTargetFromHere = &cam;
    viewSwitch.customCamDrop = &drop;
    viewSwitch.camModeText = view.label;
    // This copies the camera's list and then refers to the copy, so the tray and the VIEWS button
    // added below do not join the camera's own mode buttons.
    std::vector<Object*>& controls = viewSwitch.customControls = cam.cameraToggleButtons;
    controls.insert(controls.begin(), &tray);
    controls.push_back(preset.object);
    view.OnClick(&viewSwitch, &CamModeSwitch::Switch);
    // The side camera offers the views too; they belong to the main camera, so it gives way.
    preset.control->onClick = [&viewSwitch, &cam] {
        // Read at the press and not while building, so the switch's side camera must be set by
        // then.
        if (viewSwitch.sideCam->IsEnabled()) viewSwitch.Switch();
        cam.SwapPosition();
    };

    // Another copy, so it has to follow the last change to the switch's list. With the switch
    // itself in front it has seven entries, one for each of `kOptionPlaces`.
    drop.customOptions = viewSwitch.customControls;
    drop.customOptions.insert(drop.customOptions.begin(), view.object);
}

}  // namespace content
