// The tutorial's own controls: the hint, the way on and the way out.
#include <algorithm>

#include "content/tutorial/Pieces.h"

namespace content::tutorial {
namespace {

using namespace theme;
using namespace anchors;

/// At its widest. Two lines high, it clears a ball held overhead.
constexpr Vec2 kPanelSize{900, 96};
// Added for each line of a hint beyond the second.
constexpr float kLineHeight = 36;
constexpr float kBadgeWidth = 124;
constexpr float kCloseWidth = 60;
// Text starts at 124 + 28 = 152, and the close button takes 60 more, so 212 of a card's width is
// never text and a line can be at most 900 - 212 = 688 wide.
constexpr float kTextLeft = kBadgeWidth + 28;
constexpr float kBesideText = kTextLeft + kCloseWidth;
constexpr TextStyle kHintStyle{Font::body, 29, Align::left};

// Ties a step of the script to the icon and caption of its badge.
struct Lesson {
    TutorialScript::Step step;
    char32_t icon;
    const char* name;
};

// The order matters: an entry's index is also the progress that the badge's dots show. Steps are
// found by value, and one that is not listed here shows no card.
constexpr Lesson kLessons[]{
    {TutorialScript::kWelcome, icons::kBall, "WELCOME"},
    {TutorialScript::kDrawLine, icons::kPath, "ROUTE"},
    {TutorialScript::kPressStart, icons::kRun, "RUN"},
    {TutorialScript::kCharge, icons::kPower, "CHARGE"},
    {TutorialScript::kRelease, icons::kUp, "JUMP"},
    {TutorialScript::kSpin, icons::kTiltRight, "SPIN"},
    {TutorialScript::kDragBall, icons::kMove, "HANDLE"},
    {TutorialScript::kSwitchHands, icons::kSwap, "SWITCH"},
    {TutorialScript::kSwipe, icons::kFlame, "TRICK"},
};

void PaintBadge(Canvas& canvas, Rect area, int lesson) {
    constexpr int kCount = std::size(kLessons);
    canvas.Fill(Path::Box(area, kCorner - 5), Brush::Down(area, kOrange, Rgb(0xef5321)));
    canvas.Icon(kLessons[lesson].icon, area.At({0.5f, 0.28f}), area.height * 0.48f, kWhite);
    canvas.Text(kLessons[lesson].name, area.At({0.5f, 0.66f}), {.size = kCaptionSize, .tracking = 0.04f},
                kWhite);
    // Nine dots at tenths of the width, from 0.1 to 0.9. Those up to and including the current
    // lesson are white.
    for (int i = 0; i < kCount; ++i) {
        const Vec2 at = area.At({(i + 1.0f) / (kCount + 1), 0.87f});
        canvas.Fill(Path::Circle(at, 3.6f), i <= lesson ? kWhite : kInk.WithAlpha(0.35f));
    }
}

// Shrinks the card to its widest wrapped line and lets it grow downwards, never below two lines'
// height.
Vec2 CardSizeFor(std::string_view hint) {
    const std::vector<std::string> lines = WrapText(hint, kHintStyle, kPanelSize.x - kBesideText);
    float width = 0;
    for (const std::string& line : lines) width = std::max(width, TextWidth(line, kHintStyle));
    // The cast comes before the subtraction because size() is unsigned: one line would wrap round
    // to a huge count instead of giving -1, which becomes 0. Four lines give 2, so the card is 96
    // + 72 = 168 high.
    const float extraLines = std::max(static_cast<float>(lines.size()) - 2, 0.0f);
    return {kBesideText + width + 2, kPanelSize.y + extraLines * kLineHeight};
}

/// Announces each new hint with its lesson's badge, and hides the card while there is nothing on it.
class HintCard : public Component {
public:
    TutorialScript* script = nullptr;
    Object* card = nullptr;
    UiImage* badge = nullptr;
    REQUIRED_REFERENCES(script, card, badge)

    void OnAfterFrame() override {
        // The text alone decides: a new step with the same text leaves the card and its badge as
        // they are.
        if (shown_ == script->tutorialString) return;
        shown_ = script->tutorialString;
        // Switched off even when another hint follows, so that each hint activates the card
        // afresh. The early return below then leaves it hidden.
        card->SetActive(false);
        const Lesson* lesson =
            std::find_if(std::begin(kLessons), std::end(kLessons),
                         [step = script->tutorialCount](const Lesson& each) { return each.step == step; });
        if (shown_.empty() || lesson == std::end(kLessons)) return;
        // The index is captured by value, since the painter may run after this call has returned.
        badge->SetArt([index = static_cast<int>(lesson - kLessons)](Canvas& canvas, Rect area) {
            PaintBadge(canvas, area, index);
        });
        card->Get<UiRect>()->SetSize(CardSizeFor(shown_));
        card->SetActive(true);
    }

private:
    // Starts empty, which matches a script with no hint yet, so the card stays hidden as built.
    std::string shown_;
};

}  // namespace

void BuildTouchField(Court& court, Object& screen) {
    Object& field = *(court.tutorial->fullScreenTouchfield = &Hidden(AddGroup(screen, "Touch field")));
    // The touch component is added once, when the handler is made, and the handler keeps a
    // reference to it.
    TakePresses(Bleeding(field)).onDown = [&touch = field.Add<TutorialTouchField>()] { touch.Touched(); };

    // Only the picture of a button: the whole screen is one.
    const UiPlace corner{kBottomRight, {-kMargin - 124, kMargin + 46}, {236, 80}, kCentre};
    const Button key = AddTextButton(field, "Continue", corner, "CONTINUE", kOrange, icons::kTouch);
    key.control->SetEnabled(false);
    Pulse(*key.object);
}

void BuildHintPanel(Court& court, Object& screen) {
    TutorialScript& script = *court.tutorial;
    // HintCard sits on the holder and not on the card: it switches the card off and must keep
    // running to switch it on again.
    auto& hint = Hidden(AddGroup(screen, "Hint")).Add<HintCard>();
    hint.script = &script;
    script.tutorialTextHolder = &hint.Owner();

    const UiPlace place{kTopLeft, {kMargin, -kGap}, kPanelSize};
    Object& card = *(hint.card = &Hidden(AddPanel(hint.Owner(), "Card", place, kNavy).Owner()));
    PopIn(card);
    const UiPlace badge{kLeft, {kGap / 2, 0}, {kBadgeWidth, -kGap}, kLeft, {0, 1}};
    hint.badge = &AddGroup(card, "Badge", badge).Add<UiImage>();
    // Stretches with the card, less the same kBesideText that CardSizeFor adds, so the two must
    // stay in step.
    const UiPlace text{kLeft, {kTextLeft, 0}, {-kBesideText, -kGap}, kLeft, {1, 1}};
    script.tutorialText = &AddGroup(card, "Text", text).Add<UiText>("", kHintStyle);

    Object& close = AddGroup(card, "Close", {kTopRight, {}, Vec2{kCloseWidth}});
    AddIcon(close, icons::kClose, {kCentre, {4, 4}, {28, 28}}, kMist);
    // The reference is to the script component itself, not to a local, so the handler outlives
    // this function.
    close.Add<UiButton>().onClick = [&script] { script.CloseTextWindow(); };
    court.scene.SetLandmark("hintClose", close);

    // A child of the screen, not of the hint, so hiding the hint leaves it in place.
    const Button skip = AddTextButton(screen, "Skip", {kTopRight, {-kMargin, -kGap}, {140, 64}}, "SKIP",
                                      kSlate, icons::kSkip);
    skip.OnClick(&script, &TutorialScript::SkipTutorial);
    court.scene.SetLandmark("skipTutorial", *skip.object);
}

}  // namespace content::tutorial
