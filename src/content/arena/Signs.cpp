/*
 * Paints the venue's signs as vector drawings on canvases and returns each as a texture. The rows
 * of boards and banners paint one cell at the origin and then shift the canvas by a cell, so their
 * layout must agree with the counts and aspects in the header, from which the stands work out
 * texture coordinates. Later strokes cover earlier ones, so backgrounds come first and lettering
 * goes over the ball. The ball, the rays and the lettering style are shared helpers.
 */
#include "content/arena/Signs.h"

#include "content/arena/Palette.h"
#include "engine/paint/Canvas.h"

namespace content::signs {
namespace {

using namespace palette;

TextStyle Lettering(float size, float outline = 0) {
    return {.font = Font::heavy,
            .size = size,
            .tracking = 0.04f,
            .slant = 0.18f,
            .outline = outline,
            .outlineColor = kInk};
}

// Drawn as a unit circle scaled by `radius`, so line widths are fractions of the radius: a seam of
// 0.07 on a ball of 34 is about 2.4 wide.
void PaintBall(Canvas& canvas, Vec2 centre, float radius, Color leather = kOrange, Color seam = kInk) {
    canvas.Placed(centre, -18, radius, [&] {
        const Path outline = Path::Circle({}, 1);
        canvas.Fill(outline, leather);
        canvas.Stroke(outline, seam, 0.08f);
        // The side seams are circles centred outside the ball, at 1.3 with radius 0.88. The clip
        // leaves just the arcs that reach inside, as far as 0.42 from the middle.
        canvas.Clip(outline);
        for (const Path& line : {Path::Line({{-1, 0}, {1, 0}}), Path::Line({{0, -1}, {0, 1}}),
                                 Path::Circle({-1.3f, 0}, 0.88f), Path::Circle({1.3f, 0}, 0.88f)})
            canvas.Stroke(line, seam, 0.07f);
    });
}

/// Alternate wedges around a point, like sun rays.
void PaintRays(Canvas& canvas, Vec2 centre, float radius, Color color) {
    // Steps of 24 degrees with wedges of 12 make 15 rays with gaps of the same width.
    for (float angle = 0; angle < 360; angle += 24)
        canvas.Fill(Path::Arc(centre, radius, angle, angle + 12).LineTo(centre).Close(), color);
}

}  // namespace

TexturePtr Boards() {
    struct Board {
        const char* text;
        Color ground, letters, trim;
    };
    constexpr Board kBoards[kBoardCount] = {{"RIMSHOT", kViolet, kWhite, kGold},
                                            {"HANG TIME", kNavy, kTeal, kWhite},
                                            {"BIG AIR", kBlue, kWhite, kTeal},
                                            {"FLIP & JAM", kNavy, kGold, kRed}};
    // One board is 64 * 32 / 4 = 512 wide, and the whole picture 2048 by 64.
    constexpr float kHeight = 64, kWidth = kHeight * kBoardsAspect / kBoardCount;

    Canvas canvas(kHeight * kBoardsAspect, kHeight);
    for (const Board& board : kBoards) {
        const Rect face{0, 0, kWidth, kHeight};
        canvas.Fill(Path::Box(face),
                    Brush::Down(face, board.ground.Shaded(1.15f), board.ground.Shaded(0.85f)));
        canvas.Text(board.text, face.Centre(), Lettering(50), board.letters);
        // The stars mirror each other about the middle at 256: the big ones at 62 and 450, the
        // small ones at 26 and 486, clear of the board's ends.
        for (const float side : {-1.0f, 1.0f}) {
            canvas.Fill(Path::Star(face.Centre() + Vec2{side * 194, 2}, 19, 8), board.trim);
            canvas.Fill(Path::Star(face.Centre() + Vec2{side * 230, 2}, 11, 4.6f), board.trim);
        }
        canvas.Translate({kWidth, 0});
    }
    // The stands run their texture coordinates beyond 0 to 1, so the picture has to repeat.
    return canvas.ToTexture({.repeat = true});
}

TexturePtr Banners() {
    constexpr std::pair<const char*, Color> kBanners[kBannerCount] = {
        {"DUNK", kRed}, {"SPIN", kBlue}, {"FLY", Rgb(0x12a5a8)}, {"SLAM", kViolet}};
    Canvas canvas(128 * kBannerCount, 256);
    for (const auto& [word, color] : kBanners) {
        // The cloth keeps 8 from the sides of its 128 wide cell. Half the trim's width of 6 lies
        // outside it, which leaves 5 clear, so no banner bleeds into the next.
        const Path cloth = Path::Polygon({{8, 4}, {120, 4}, {120, 200}, {64, 250}, {8, 200}});
        canvas.Fill(cloth, Brush::Down({0, 0, 128, 256}, color, color.Shaded(0.75f)));
        canvas.Stroke(cloth, kGold, 6);
        PaintBall(canvas, {64, 66}, 34, kWhite, color);
        canvas.Text(word, {63, 142}, Lettering(32), kWhite);
        canvas.Fill(Path::Star({64, 198}, 22, 9), kGold);
        canvas.Translate({128, 0});
    }
    return canvas.ToTexture();
}

TexturePtr Scoreboard() {
    Canvas canvas(512, 256);
    canvas.Fill(Brush::Radial({256, 100}, 300, {{0, Rgb(0x9a55f0)}, {1, Rgb(0x2c2f9e)}}));
    PaintRays(canvas, {256, 96}, 400, kWhite.WithAlpha(0.1f));
    PaintBall(canvas, {256, 84}, 68);
    canvas.Text("RIMSHOT", {252, 128}, Lettering(92, 7), kWhite);
    canvas.Fill(Path::Box({0, 196, 512, 60}), kInk);
    canvas.Text("DUNK CONTEST", {256, 225}, Lettering(38), kGold);
    for (const float x : {56.0f, 456.0f}) canvas.Fill(Path::Star({x, 226}, 19, 8), kTeal);
    // Inset by half its width, so the frame reaches the canvas edge exactly and none of it is cut
    // off.
    canvas.Stroke(Path::Box({3, 3, 506, 250}), kTeal, 6);
    return canvas.ToTexture();
}

TexturePtr Emblem() {
    // Finer than the other signs, since every first run starts on it.
    Canvas canvas(1024, 1024);
    // Scaling comes before the shift, so the shift counts in scaled units: 256 lands on pixel 512,
    // the centre. The drawing then spans -256 to 256 each way.
    canvas.Scale(2);
    canvas.Translate({256, 256});
    canvas.Fill(Path::Circle({}, 254), kBlue);
    PaintRays(canvas, {}, 220, kWhite.WithAlpha(0.12f));
    canvas.Stroke(Path::Circle({}, 228), kTeal, 16);
    PaintBall(canvas, {}, 150, kGold, kBlue);
    canvas.Placed({}, -8, 1, [&] {
        // The top edge sits 20 to the right of the bottom one over a height of 104, a lean of
        // about 0.19 that goes with the 0.18 slant of the letters.
        canvas.Fill(Path::Polygon({{-216, -52}, {236, -52}, {216, 52}, {-236, 52}}), kNavy);
        canvas.Text("RIMSHOT", {-2, 0}, Lettering(88), kWhite);
    });
    return canvas.ToTexture();
}

TexturePtr Wordmark() {
    constexpr float kHeight = 128;
    Canvas canvas(kHeight * kWordmarkAspect, kHeight);
    TextStyle style = Lettering(138);
    style.tracking = 0.12f;
    canvas.Text("RIMSHOT", Vec2{kWordmarkAspect, 1} * (kHeight / 2), style, kWhite);
    return canvas.ToTexture();
}

}  // namespace content::signs
