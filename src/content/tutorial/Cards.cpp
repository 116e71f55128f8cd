// The two pages that the player only reads: the map of the trick swipes, and the send-off.
#include "content/screens/Art.h"
#include "content/tutorial/Pieces.h"

namespace content::tutorial {
namespace {

using namespace theme;
using namespace anchors;

/// Where a trick swipe can start. The athlete is in the middle of the screen.
struct Zone {
    // Serves as the card's object name and as its title.
    const char* name;
    // The position is measured from the anchor, so the top and bottom cards sit kGap in from their
    // edges.
    Vec2 anchor, position;
};
constexpr Zone kZones[]{{"FROM THE LEFT", kCentre, {-350, 0}},
                        {"FROM THE RIGHT", kCentre, {330, 0}},
                        {"FROM ABOVE", kTop, {0, -kGap}},
                        {"FROM BELOW", kBottom, {0, kGap}}};
constexpr Vec2 kZoneSize{220, 112};

struct Advice {
    char32_t icon;
    const char* text;
};
constexpr Advice kAdvice[]{{icons::kFlame, "Every dunk grows your streak, and you jump higher."},
                           {icons::kUnlock, "Long streaks unlock new things to crash into."},
                           {icons::kReplay, "Replay shows any run again, from any angle."}};
constexpr Vec2 kEndSize{420, 440};
constexpr int kConfettiCount = 36;

/// Two fingertips, with an arrow for each way to swipe them.
void PaintSwipes(Canvas& canvas, Rect area, bool alsoUpAndDown) {
    const Vec2 centre = area.Centre();
    for (const float side : {-1.0f, 1.0f}) {
        canvas.Fill(Path::Circle(centre + Vec2{10 * side, 0}, 8.5f), kWhite);
        // Multiplying by `side` mirrors each arrow through the centre, so that one pair of points
        // gives left and right, or up and down.
        const auto arrow = [&](Vec2 from, Vec2 to) {
            art::Arrow(canvas, centre + from * side, centre + from * side, centre + to * side);
        };
        arrow({32, 0}, {76, 0});
        if (alsoUpAndDown) arrow({0, 15}, {0, 25});
    }
}

// Scatters scraps along the top edge and lets them fall, turning and fading out. `across` is a
// share of the width, 0.618 for the second scrap and 0.236 for the third; `pace` varies both the
// drop, from 420 to 720, and the time it takes.
void AddConfetti(Object& parent) {
    constexpr Color kColors[]{kGold, kOrange, kTeal, kWhite, kRed};
    for (int i = 0; i < kConfettiCount; ++i) {
        // Evenly scattered without the game's random numbers.
        const float across = std::fmod(i * 0.618f, 1.0f), pace = std::fmod(i * 0.382f + i * i * 0.07f, 1.0f);
        const Vec2 fall{(pace - 0.5f) * 260, -420 - 300 * pace};
        // Waits 20 above the top edge, out of sight until it falls.
        Object& scrap = AddGroup(parent, "Confetti", {{across, 1}, {0, 20}, {18, 10}, kCentre});
        scrap.Add<UiImage>().color = kColors[i % std::size(kColors)];
        // Seven start times, from 0 to 0.48 seconds, and opposite turns for odd and even scraps
        // keep them from moving as one sheet.
        const float start = 0.08f * static_cast<float>(i % 7), turn = i % 2 ? 620 : -480;
        scrap.Add<UiAnimation>(
            std::vector<UiAnimation::Key>{{0}, {start}, {start + 2.4f + pace, 1, 0, turn, fall}});
    }
}

}  // namespace

// Builds the overlay hidden and hands it to the tutorial script, which has to exist by now. A card
// on each side of the player shows the swipes that can start there.
void BuildTrickOverlay(Court& court, Object& screen) {
    Object& overlay = *(court.tutorial->TrickControlOverlay = &Hidden(AddGroup(screen, "Trick overlay")));
    Bleeding(overlay).Add<UiImage>().color = kInk.WithAlpha(0.2f);

    for (const Zone& zone : kZones) {
        Object& card = AddPanel(overlay, zone.name, {zone.anchor, zone.position, kZoneSize}, kNavy).Owner();
        PopIn(card);
        AddLabel(card, zone.name, {kTop, {0, -10}, {kZoneSize.x - 20, 26}}, kBodySize, kTeal);
        // Only the cards above and below the player have x = 0, and only they get the upright
        // arrows too.
        AddPicture(card, "Swipes", {kBottom, {0, 2}, {kZoneSize.x, 80}},
                   [upright = zone.position.x == 0](Canvas& canvas, Rect area) {
                       PaintSwipes(canvas, area, upright);
                   });
    }

    Object& heading = AddPanel(overlay, "Heading", {kTopLeft, {kMargin, -kGap}, {400, 146}}, kNavy).Owner();
    PopIn(heading);
    AddLabel(heading, "MORE TRICKS", {kTopLeft, {22, -18}, {356, 44}}, kHeadingSize, kGold, Align::left);
    AddText(heading, "Every two-finger swipe around the player is a different trick.",
            {kBottomLeft, {22, 14}, {356, 68}}, Align::left);
    Object& mouse = AddMouseTip(overlay, 2, "The right button is two fingers");
    // The tip is built at the bottom centre, where the FROM BELOW card is, so it moves to the
    // corner and keeps the width measured for its text.
    UiRect& tip = *mouse.Get<UiRect>();
    tip.Place({kBottomLeft, {kMargin, kMargin}, tip.Size()});
}

void BuildEndScreen(Court& court, Object& screen) {
    Object& end = *(court.tutorial->EndScreen = &Hidden(AddGroup(screen, "End screen")));
    AddConfetti(end);

    // At the side, so that the athlete is seen hanging from the rim.
    const UiPlace place{anchors::kRight, {-kMargin - kEndSize.x / 2, 6}, kEndSize, kCentre};
    // Placed by its centre, half of its 420 further in than kMargin, so its right edge ends
    // kMargin from the screen's.
    Object& card = AddPanel(end, "Card", place, kNavy).Owner();
    PopIn(card);
    Pulse(AddPicture(card, "Medal", {kTop, {0, -76}, {116, 116}, kCentre}, [](Canvas& canvas, Rect area) {
              canvas.Fill(Path::Star(area.Centre(), 58, 48, 14), Brush::Down(area, kGold, kOrange));
              canvas.Icon(icons::kTrophy, area.Centre(), 64, kInk);
          }).Owner());
    AddLabel(card, "YOU'RE READY!", {kTop, {0, -146}, {kEndSize.x - 40, 52}}, 48, kGold);

    // Rows 64 high and 72 apart start under the title. The third ends at 210 + 2 * 72 + 64 = 418
    // of the card's 440, so a fourth needs a taller card.
    float top = -210;
    for (const Advice& advice : kAdvice) {
        Object& row = AddGroup(card, "Advice", {kTop, {0, top}, {kEndSize.x - 52, 64}});
        AddIcon(row, advice.icon, {kLeft, {}, {40, 40}}, kTeal);
        AddText(row, advice.text, {kLeft, {56, 0}, {kEndSize.x - 108, 64}}, Align::left);
        top -= 72;
    }
}

}  // namespace content::tutorial
