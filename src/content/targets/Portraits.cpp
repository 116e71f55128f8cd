/*
 * Paints a sheet of spectators and then measures how much of it they fill. `Paint` lays out one
 * column per person and one row per stance, and `Measure` relies on that layout to find each cell
 * again. A person's looks follow from their number alone, so the same person keeps face and
 * clothes in every stance. Figures are drawn from back to front, in units with y up from the feet.
 */
#include "content/arena/Palette.h"
#include "content/targets/Spectators.h"
#include "engine/paint/Canvas.h"

namespace content::portraits {
namespace {

using namespace palette;

constexpr float kPixelsPerUnit = 8;
constexpr float kHeadRadius = 2.15f;

// Red is left to the athlete, who must stand out against them.
constexpr Color kShirts[] = {kGold,         kTeal,         Rgb(0xe8ecff), Rgb(0xff9a3c), Rgb(0x58a6ff),
                             Rgb(0xb07cff), Rgb(0x62d474), Rgb(0xff86c8), Rgb(0x3a66f0)};
constexpr Color kSkins[] = {Rgb(0xffd2ae), Rgb(0xb9784c), Rgb(0xeab184), Rgb(0x8a5636)};
constexpr Color kHair[] = {Rgb(0x35221c), Rgb(0x7a4422), Rgb(0x1c1a28), Rgb(0xe8b548),
                           Rgb(0x2a1c1c), Rgb(0xb8502a), Rgb(0xc8ccd8)};
constexpr Color kTrousers[] = {Rgb(0x27357c), Rgb(0x30304c), Rgb(0x3c58a8)};

// `kHairstyles` counts the styles, so new ones go before it.
enum Hairstyle { cropped, flowing, capped, curly, knotted, kHairstyles };

/// Heights above the tread, and the right arm; the left mirrors it.
struct Posture {
    float hips, shoulders;
    Vec2 elbow, hand;
    float mouth;  ///< How far it is open.
};

// Indexed by `Stance`, so the rows have to keep the order of that enum. The first two have low
// hips, the last two high ones.
constexpr Posture kPostures[kStances] = {
    {3.4f, 7.4f, {2.9f, 4.9f}, {1.5f, 3.7f}, 0},
    {3.4f, 7.4f, {3.1f, 6.4f}, {2.2f, 9}, 1},
    {5.8f, 10.2f, {3, 7.6f}, {0.6f, 8.4f}, 0.6f},
    {5.8f, 10.2f, {3.1f, 12.2f}, {3, 15}, 1},
};

// Wraps the person's number around the list. Lists of 9, 4 and 7 and the 5 hairstyles share no
// factor, so a whole look repeats only after 1260 people. The 3 trousers divide the 9 shirts, so a
// shirt always comes with the same pair.
template <class T, std::size_t N>
const T& Pick(const T (&choices)[N], int person) {
    return choices[person % N];
}

/// About the middle of the head, with y up.
void PaintHead(Canvas& canvas, int person, float mouth) {
    constexpr float r = kHeadRadius;
    const int style = person % kHairstyles;
    // The offset of 4 into the nine shirts keeps the cap from matching the person's own shirt.
    const Color hair = Pick(kHair, person), cap = Pick(kShirts, person + 4);
    // Hair that shows behind the head goes down first, since the face is painted over it.
    if (style == flowing)
        canvas.Fill(Path::Box({-r - 0.35f, -r - 0.5f, 2 * r + 0.7f, 2 * r + 0.6f}, 1.7f), hair);
    if (style == curly) canvas.Fill(Path::Circle({0, 0.55f}, r + 0.55f), hair);
    if (style == knotted) canvas.Fill(Path::Circle({0, r + 0.3f}, 0.85f), hair);

    const Color skin = Pick(kSkins, person);
    canvas.Fill(Path::Circle({}, r),
                Brush::Radial({0.5f, 0.5f}, 1.4f * r, {{0.4f, skin}, {1, skin.Shaded(0.8f)}}));
    // An arc over the crown, closed by a curve across the forehead, serves as either the fringe or
    // the cap.
    canvas.Fill(Path::Arc({}, r + 0.15f, 10, 170).CurveTo({0, 1.7f}, {r, 0.35f}).Close(),
                style == capped ? cap : hair);
    if (style == capped) canvas.Stroke(Path::Line({{-r, 0.95f}, {r + 0.7f, 0.95f}}), cap.Shaded(0.75f), 0.6f);

    for (const float x : {-0.8f, 0.8f}) canvas.Fill(Path::Ellipse({x, -0.05f}, {0.26f, 0.36f}), kInk);
    // An open mouth is an ellipse that grows with `mouth`; at 0 it would vanish, so a smile is
    // drawn instead.
    if (mouth > 0) {
        canvas.Fill(Path::Ellipse({0, -1.1f}, {0.55f, 0.55f * mouth}), Rgb(0x701c30));
    } else {
        canvas.Stroke(Path::Arc({0, -0.45f}, 0.85f, 220, 320), Rgb(0x701c30), 0.22f);
    }
}

/// About the point between the feet, with y up.
void PaintPerson(Canvas& canvas, int person, Stance stance) {
    const Posture& posture = kPostures[stance];
    const Color shirt = Pick(kShirts, person), skin = Pick(kSkins, person);
    for (const float x : {-1.05f, 1.05f}) {
        canvas.Stroke(Path::Line({{x, posture.hips}, {x, 1.5f}}), Pick(kTrousers, person), 1.8f);
        canvas.Fill(Path::Ellipse({1.1f * x, 0.9f}, {1, 0.55f}), kSteel.Shaded(0.8f));
    }
    // Reaches from 0.3 below the hips to 0.5 above the shoulders: 3.1 to 7.9 for hips 3.4 and
    // shoulders 7.4. The head's lowest point is then 7.3, so no gap shows at the neck.
    const Rect torso{-2.25f, posture.hips - 0.3f, 4.5f, posture.shoulders - posture.hips + 0.8f};
    canvas.Fill(Path::Box(torso, 1.3f), Brush::Down(torso, shirt.Shaded(0.72f), shirt));
    if (person % 3 == 0) canvas.Fill(Path::Star(torso.Centre(), -1.2f, -0.5f), kWhite.WithAlpha(0.85f));
    canvas.Placed({0, posture.shoulders + kHeadRadius - 0.1f}, 0, 1,
                  [&] { PaintHead(canvas, person, posture.mouth); });

    // Arms come after the head so that raised hands pass in front of it. The sleeve covers the
    // forearm's end at the elbow, and the hand covers its other end.
    for (const float side : {-1.0f, 1.0f}) {
        const Vec2 mirror{side, 1}, shoulder{side * 2, posture.shoulders - 0.5f};
        const Vec2 elbow = posture.elbow * mirror, hand = posture.hand * mirror;
        canvas.Stroke(Path::Line({elbow, hand}), skin.Shaded(0.92f), 1.1f);
        canvas.Stroke(Path::Line({shoulder, elbow}), shirt.Shaded(0.9f), 1.4f);
        canvas.Fill(Path::Circle(hand, 0.75f), skin);
    }
    // The scarf's height is fixed, not taken from the posture: it suits hands at (3, 15), and has
    // to move if they do.
    if (stance == cheering && person % 4 == 1) {
        // A scarf held overhead.
        const Path scarf = Path::Line({{-3, 15.8f}, {0, 16.3f}, {3, 15.8f}});
        canvas.Stroke(scarf, Pick(kShirts, person + 3), 1.7f);
    }
}

}  // namespace

TexturePtr Paint() {
    const Vec2 cell = kCellSize * kPixelsPerUnit;
    Canvas canvas(kPeople * cell.x, +kStances * cell.y);
    canvas.Translate({0, canvas.Height()});
    // Turns y upward from the bottom edge, so stance 0 is the lowest row of the sheet.
    canvas.Scale({kPixelsPerUnit, -kPixelsPerUnit});
    for (int stance = 0; stance < kStances; ++stance) {
        for (int person = 0; person < kPeople; ++person) {
            canvas.Placed(Vec2{person + 0.5f, stance} * kCellSize, 0, 1,
                          [&] { PaintPerson(canvas, person, static_cast<Stance>(stance)); });
        }
    }
    return canvas.ToTexture();
}

// Finds, for the lower and upper half of each figure, the span of columns with any paint, as
// fractions of the cell's width. It relies on the first pixel row being the bottom of the sheet.
Outlines Measure(const Texture& picture) {
    const int cellWidth = picture.Width() / kPeople, cellHeight = picture.Height() / kStances;
    Outlines outlines;
    for (int stance = 0; stance < kStances; ++stance) {
        const int filled = static_cast<int>(std::ceil(kFilled[stance] * static_cast<float>(cellHeight)));
        for (int person = 0; person < kPeople; ++person) {
            for (int half = 0; half < 2; ++half) {
                // Starts inside out, so that a half without paint still has `left` above `right`
                // and ends as an empty span at 0.5.
                int left = cellWidth, right = 0;
                // The upper half takes one row more: with 100 filled rows the halves are 0 to 49
                // and 50 to 100. The clamp below keeps that row inside the cell when it is filled
                // to the top.
                for (int y = half * filled / 2; y < (half + 1) * filled / 2 + half; ++y) {
                    const int row = (stance * cellHeight + std::min(y, cellHeight - 1)) * picture.Width();
                    for (int x = 0; x < cellWidth; ++x) {
                        if (picture.Pixels()[row + person * cellWidth + x].a == 0) continue;
                        left = std::min(left, x);
                        right = std::max(right, x + 1);
                    }
                }
                // A pixel to spare on each side keeps the filtered edge.
                const float width = static_cast<float>(cellWidth);
                outlines[stance][person][half] =
                    left < right ? Span{std::max(0, left - 1) / width, std::min(cellWidth, right + 1) / width}
                                 : Span{0.5f, 0.5f};
            }
        }
    }
    return outlines;
}

}  // namespace content::portraits
