/*
 * Builds the whole play screen once, as a tree of UI objects under the scene's UI root, and leaves
 * pointers to its parts in the court's Hud for other code to drive. BuildHud makes the layers
 * first and the builders above it then hang their controls in them, so hud.play has to exist
 * before the power bar and the run buttons. Later children lie over earlier ones, which makes the
 * order of the calls the order of depth. Two small components go on working afterwards: one stacks
 * the reminder cards, the other clears controls away while a replay is watched.
 */
#include "content/hud/Hud.h"

#include "content/scenes/Court.h"
#include "game/common/Objects.h"
#include "game/replay/Recorder.h"

namespace content {
namespace {

using namespace theme;
using namespace anchors;

constexpr Vec2 kBoardSize{500, 84};
constexpr Vec2 kStartSize{190, 116};
// Begins at x = 20 + 500 + 12 = 532 and ends at 860. On a screen 1280 wide the leftmost corner
// button, Corner(3), begins at 1280 - 320 - 88 = 872, so just one gap of 12 is left between them.
constexpr UiPlace kBesideBoard{kTopLeft, {kMargin + kBoardSize.x + kGap, -kMargin}, {328, kBoardSize.y}};
constexpr int kPopUpCount = 16;

/// Hides what a run may have left on the screen where the replay's controls go.
class ClearForReplay : public Component {
public:
    std::vector<Object*> objects;

    // Runs after each frame, so that what was switched on during a replay goes off again. It never
    // switches anything back on; that is left to other code.
    void OnAfterFrame() override {
        if (Recorder::Watching()) SetAllActive(objects, false);
    }
};

/// Keeps the children that are shown one below the other.
class Column : public Component {
public:
    // Places are worked out anew each frame, so when a card hides, those below it move up. With
    // two cards 108 tall the first sits at 0 and the second at -120, as y grows upwards. A shown
    // child must have a UiRect, since the pointer is used without a test.
    void OnAfterFrame() override {
        float top = 0;
        for (const Object* child : Owner().Children()) {
            if (!child->IsActive()) continue;
            UiRect* row = child->Get<UiRect>();
            row->SetAnchoredPosition({0, top});
            top -= row->Size().y + kGap;
        }
    }
};

/// The place of a corner button, counted from the right.
UiPlace Corner(int index) {
    // One step is 88 + 12 = 100, so index 0 sits at -20, 1 at -120, 2 at -220 and 3 at -320.
    return {kTopRight, {-kMargin - index * (kButtonSize.x + kGap), -kMargin}, kButtonSize};
}

/// A number under a caption, as one column of the scoreboard.
UiText& AddReading(Object& board, std::string caption, float left, float width, float size, Color color) {
    // In a board 84 tall the caption takes 11 to 31 from the top and the number 33 to 75. Only the
    // number is returned, as the caption stays the same.
    AddLabel(board, std::move(caption), {kTopLeft, {left, -11}, {width, 20}}, kCaptionSize, kMist,
             Align::left);
    return AddLabel(board, "0", {kBottomLeft, {left, 9}, {width, 42}}, size, color, Align::left);
}

void BuildScoreboard(Hud& hud, Object& parent) {
    // This group fills its parent and holds both the board and the trick line, so hiding it hides
    // the two together. The landmark is the board alone.
    hud.scoreboard = &AddGroup(parent, "Scoreboard");
    Object& board = AddPanel(*hud.scoreboard, "Board", {kTopLeft, {kMargin, -kMargin}, kBoardSize}).Owner();
    board.GetScene().SetLandmark("scoreboard", board);

    Object& streak = AddPicture(board, "Streak", {kLeft, {6, 0}, {124, 72}}, [](Canvas& canvas, Rect area) {
                         // The plate stands 6 inside the board, (84 - 72) / 2, so its corners are
                         // rounded less than the board's, 13 against 18, to follow the same curve.
                         canvas.Fill(Path::Box(area, kCorner - 5), Brush::Down(area, kOrange, Rgb(0xef5321)));
                         canvas.Icon(icons::kFlame, {26, 46}, 36, kGold);
                     }).Owner();
    AddLabel(streak, "STREAK", {kTop, {0, -5}, {110, 20}}, kCaptionSize);
    hud.streak = &AddLabel(streak, "0", {kBottomLeft, {51, 3}, {65, 42}}, 46);

    hud.score = &AddReading(board, "SCORE", 148, 130, 46, kWhite);
    hud.height = &AddReading(board, "HEIGHT", 292, 80, 34, kTeal);
    hud.highScore = &AddReading(board, "BEST", 390, 98, 34, kGold);

    const UiPlace below{kTopLeft, {kMargin + 4, -kMargin - kBoardSize.y - 8}, {kBoardSize.x, 80}};
    const TextStyle style{.size = 27, .align = Align::left, .tracking = 0.02f, .slant = 0.15f};
    // No panel lies behind this line, so the outline has to set it off from the game.
    hud.trickLine = &Outlined(
        AddGroup(*hud.scoreboard, "Trick line", below).Add<UiText>("", style, UiText::Vertical::top));
    hud.trickLine->color = kGold;
}

void BuildPowerBar(Hud& hud) {
    constexpr int kSegments = 10;
    // Static, so that the painters below can use it without a capture, even when they run after
    // this function has returned.
    static const auto paintSegments = [](Canvas& canvas, Rect area, const Brush& brush) {
        // In the column of 236 a step is 23.6: a bar 20.6 tall with 1.5 free above and below it.
        const float step = area.height / kSegments;
        for (int i = 0; i < kSegments; ++i)
            canvas.Fill(Path::Box({0, i * step + 1.5f, area.width, step - 3}, 5), brush);
    };
    hud.powerBar = &AddPanel(*hud.play, "Power bar", {kLeft, {kMargin, -10}, {52, 290}}).Owner();
    AddIcon(*hud.powerBar, icons::kPower, {kBottom, {0, 7}, {32, 32}}, kGold);
    const UiPlace column{kTop, {0, -10}, {30, 236}};
    AddPicture(*hud.powerBar, "Empty", column,
               [](Canvas& canvas, Rect area) { paintSegments(canvas, area, kWhite.WithAlpha(0.16f)); });
    // The same bars in the same place, over the empty ones. The gradient spans the whole column
    // from the bottom up, so a colour belongs to a height and not to the charge: at half charge
    // the lit part ends in gold.
    hud.power = &AddPicture(*hud.powerBar, "Charge", column, [](Canvas& canvas, Rect area) {
        paintSegments(canvas, area,
                      Brush::Linear({0, area.height}, {}, {{0, kTeal}, {0.5f, kGold}, {1, kRed}}));
    });
    hud.power->fillFrom = UiImage::FillFrom::bottom;
    hud.power->fillAmount = 0;
}

/// The large key in the bottom right corner.
Button AddMainButton(Object& parent, std::string name, char32_t icon, std::string text, Color color) {
    // Start and Jump both take this very place, so only one of them should be shown at a time.
    Button button =
        AddButton(parent, std::move(name), {kBottomRight, {-kMargin, kMargin}, kStartSize}, color, 28);
    button.icon = &AddIcon(*button.face, icon, {kTop, {0, -6}, {60, 60}});
    button.label = &AddLabel(*button.face, std::move(text), {kBottom, {0, 9}, {170, 40}}, kHeadingSize);
    return button;
}

void BuildRunButtons(Hud& hud) {
    hud.startControls = &AddGroup(*hud.play, "Start controls");
    hud.start = AddMainButton(*hud.startControls, "Start", icons::kPlay, "START", kOrange);
    const UiPlace beside{kBottomRight, {-kMargin - kStartSize.x - kGap, kMargin}, kButtonSize};
    hud.jumpMode = AddIconButton(*hud.startControls, "Jump mode", beside, icons::kTouch, "JUMP KEY");

    // A sibling of the start controls, not a part of them, so that either can be shown while the
    // other is hidden.
    hud.jump = AddMainButton(*hud.play, "Jump", icons::kUp, "JUMP", kTeal);
    hud.jump.control->claimsPress = false;
    Hidden(*hud.jump.object);
}

// Camera and the replay's help share slot 1, help and the replay button share slot 2. The replay's
// help and the replay button start hidden; code that shows one of them has to hide its neighbour
// in the slot.
void BuildCornerButtons(Hud& hud, Object& parent) {
    hud.restart = AddIconButton(parent, "Restart", Corner(0), icons::kRestart, "RESTART");
    hud.help = AddIconButton(parent, "Help", Corner(2), icons::kHelp, "HELP");
    hud.helpReplay = AddIconButton(parent, "Replay help", Corner(1), icons::kHelp, "HELP");
    hud.camera = AddIconButton(parent, "Camera", Corner(1), icons::kCamera, "CAMERA");
    hud.outfit = AddIconButton(parent, "Outfit", Corner(3), icons::kOutfit, "OUTFIT");
    hud.replay = AddIconButton(parent, "Replay", Corner(2), icons::kReplay, "REPLAY", kTeal);
    Hidden(*hud.helpReplay.object);
    Hidden(*hud.replay.object);
}

/// The cards of live play. Those that can show together each have a place of their own.
Object& BuildCards(Hud& hud, Object& parent) {
    Object& cards = AddGroup(parent, "Cards");
    hud.newHighScore = AddNotice(cards, "New high score", kBesideBoard, icons::kTrophy, "NEW BEST!",
                                 "Can you top it?", kGold)
                           .object;

    Object& reminders =
        AddGroup(cards, "Reminders", {kTopRight, {-kMargin, -kMargin - kButtonSize.y - kGap}});
    reminders.Add<Column>();
    // Gives only the corner and the size: Column sets the position of each card that is shown.
    const UiPlace place{kTopRight, {}, {388, 108}};
    hud.restartReminder = AddNotice(reminders, "Restart reminder", place, icons::kRestart, "KEEP IT GOING",
                                    "Tap Restart and dunk again to grow your streak.", kOrange)
                              .object;
    hud.replayReminder = AddNotice(reminders, "Replay reminder", place, icons::kReplay, "SEE IT AGAIN",
                                   "Tap Replay to watch that dunk from any angle.")
                             .object;

    // The sentence starts empty and is filled in through hud.unlockText. Centred on a screen 1280
    // wide, the card ends at 920, short of the jump-mode button at 970.
    const Notice unlock = AddNotice(cards, "Unlock", {kBottom, {0, kMargin}, {560, 108}}, icons::kUnlock,
                                    "UNLOCKED", "", kGold);
    hud.unlock = unlock.object;
    hud.unlockText = unlock.text;
    return cards;
}

ScorePopUp BuildPopUp(Object& parent) {
    // Three nested objects let three things move without disturbing each other: the point is put
    // on the screen, the floater rises from it, and the value plays its own animation.
    Object& point = Hidden(AddGroup(parent, "Points", {kBottomLeft}));
    UiRect& floater = AddUiRect(point, "Floater", {});
    const TextStyle style{.font = Font::heavy, .size = 62, .slant = 0.15f};
    UiText& value =
        Outlined(AddGroup(floater.Owner(), "Value", {kCentre, {}, {280, 70}}).Add<UiText>("", style));
    value.color = kGold;
    // The first number of a key is its time. The value overshoots at 0.18 and 0.34, rests from 0.5
    // to 1.7 and is gone at 2.4.
    auto& spin = value.Owner().Add<UiAnimation>(std::vector<UiAnimation::Key>{
        {0, 0.2f, 0, -50}, {0.18f, 1.25f, 1, 10}, {0.34f, 0.95f, 1, -4}, {0.5f}, {1.7f}, {2.4f, 0.8f, 0}});
    return {&point, &floater, &value, &spin};
}

}  // namespace

void BuildHud(Court& court) {
    Hud& hud = court.hud;
    Scene& scene = court.scene;
    Object& root = UiRoot(scene);

    Object& popUps = AddGroup(root, "Pop-ups");
    for (int i = 0; i < kPopUpCount; ++i) hud.popUps.push_back(BuildPopUp(popUps));
    hud.replayLayer = &AddGroup(root, "Replay screen");
    hud.play = &AddGroup(root, "Play screen");
    hud.tutorialLayer = &AddGroup(root, "Tutorial");
    hud.menuLayer = &AddGroup(root, "Menus");

    BuildPowerBar(hud);
    BuildRunButtons(hud);
    hud.spawnLayer = &AddGroup(*hud.play, "Spawn layer");
    Object& overlay = AddGroup(*hud.play, "Overlay");
    BuildScoreboard(hud, overlay);
    BuildCornerButtons(hud, overlay);
    Object& cards = BuildCards(hud, overlay);
    hud.shareReminder = AddNotice(overlay, "Share reminder", kBesideBoard, icons::kShare, "SHOW IT OFF",
                                  "Tap Video to share it.")
                            .object;
    // The pop-ups are listed by themselves because they hang from the root, outside the overlay.
    hud.overlays = {&overlay, &popUps};
    // Filled from pointers that the builders have set, so this must come after them. It sits on
    // the root, which it does not hide, and so keeps running. The share reminder is not among the
    // cards and stays untouched.
    root.Add<ClearForReplay>().objects = {
        hud.start.object,  hud.jumpMode.object, hud.jump.object, hud.help.object,
        hud.outfit.object, hud.spawnLayer,      &cards};

    scene.SetLandmark("powerBar", *hud.powerBar);
    scene.SetLandmark("startButton", *hud.start.object);
    scene.SetLandmark("jumpModeButton", *hud.jumpMode.object);
    scene.SetLandmark("jumpButton", *hud.jump.object);
    scene.SetLandmark("restartButton", *hud.restart.object);
    scene.SetLandmark("cameraButton", *hud.camera.object);
    scene.SetLandmark("replayButton", *hud.replay.object);
    scene.SetLandmark("outfitButton", *hud.outfit.object);
    // Looked up at each query, because the words on the screen change with the input in use.
    scene.SetLandmark("mouseWords", [&root] { return ShownMouseWords(root); });
    // Falls back to the play button even when neither is shown.
    scene.SetLandmark("helpButton", [play = hud.help.object, replay = hud.helpReplay.object] {
        return replay->IsActive() ? replay : play;
    });
}

}  // namespace content
