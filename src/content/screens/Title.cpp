#include "content/screens/Title.h"

#include "content/screens/Art.h"
#include "content/screens/HouseAdvert.h"
#include "content/sound/Music.h"
#include "game/frontend/StartUp.h"

namespace content {
namespace {

using namespace theme;
using namespace anchors;

constexpr float kFloorHeight = 150;

/// Fills `area` with a smooth brush by painting it small and stretching it, which is far quicker.
void Wash(Canvas& canvas, Rect area, const Brush& brush) {
    constexpr glm::ivec2 kPixels{160, 90};
    Canvas small(kPixels.x, kPixels.y);
    small.Scale(Vec2(kPixels) / area.Size());
    small.Translate(-area.Min());
    small.Fill(brush);
    canvas.Picture(*small.ToTexture(), area);
}

/// Beams of light over a maple floor.
void PaintBackdrop(Canvas& canvas, Rect area) {
    constexpr int kBeams = 18;
    const Vec2 centre = area.At({0.5f, 0.42f});
    Wash(canvas, area,
         Brush::Radial(centre, area.width * 0.6f, {{0, Rgb(0x4a5fd6)}, {0.5f, Rgb(0x27328a)}, {1, kInk}}));
    for (int i = 0; i < kBeams; ++i) {
        canvas.Placed(centre, 360.0f * i / kBeams, area.width, [&] {
            canvas.Fill(Path::Polygon({{}, {1, -0.085f}, {1, 0.085f}}), kWhite.WithAlpha(0.04f));
        });
    }

    const Rect floor{0, area.height - kFloorHeight, area.width, kFloorHeight};
    canvas.Clip(Path::Box(floor));
    Wash(canvas, floor,
         Brush::Radial(floor.At({0.5f, 0.3f}), area.width * 0.6f, {{0, Rgb(0xf3c382)}, {1, Rgb(0xb06f35)}}));
    for (int plank = -24; plank <= 24; ++plank) {
        const Path joint =
            Path::Line({{centre.x + plank * 44, floor.y}, {centre.x + plank * 84, area.height}});
        canvas.Stroke(joint, Rgb(0x7a4416, 0.16f), 2);
    }
    canvas.Stroke(Path::Ellipse({centre.x, floor.y}, {470, 104}), kWhite.WithAlpha(0.85f), 6);
    canvas.Fill(Path::Box({0, floor.y, area.width, 8}), kInk.WithAlpha(0.35f));
}

/// The name in block letters; its O is the ball, about to drop through a basket.
void PaintLogo(Canvas& canvas, Rect area) {
    constexpr float kSize = 200;
    constexpr float kBallRadius = 76;
    constexpr float kBallRoom = 2 * kBallRadius + 22;
    constexpr int kDepth = 16;
    const TextStyle letters{
        .font = Font::heavy, .size = kSize, .align = Align::left, .tracking = 0.01f, .slant = 0.14f};
    TextStyle edge = letters;
    edge.outline = 11;
    edge.outlineColor = kInk;

    const float before = TextWidth("RIMSH", letters);
    const float left = -(before + kBallRoom + TextWidth("T", letters)) / 2;
    const Vec2 ball{left + before + kBallRoom / 2, -4};
    const auto word = [&](float drop, const TextStyle& style, const Brush& brush) {
        canvas.Text("RIMSH", {left, drop}, style, brush);
        canvas.Text("T", {left + before + kBallRoom - 14, drop}, style, brush);
    };

    canvas.Translate(area.Centre());
    canvas.Rotate(-4);
    word(kDepth, edge, kInk);
    word(0, edge, kInk);
    for (int drop = kDepth; drop > 0; drop -= 2) word(drop, letters, Rgb(0xe2561a));
    word(0, letters, Brush::Linear({0, -70}, {0, 70}, {{0, kWhite}, {0.45f, Rgb(0xfff3c4)}, {1, kGold}}));
    canvas.Fill(Path::Circle(ball, kBallRadius + 10), kInk);
    art::Ball(canvas, ball, kBallRadius);
    art::Basket(canvas, ball + Vec2{0, kBallRadius + 14}, kBallRadius + 6);

    const TextStyle motto{.size = 40, .align = Align::left, .tracking = 0.12f, .slant = 0.14f};
    canvas.Text("FLY. FLIP. DUNK. CRASH.", {left + 6, 142}, motto, kWhite);
}

void PaintAthlete(Canvas& canvas, Rect area) {
    const Vec2 hips = area.At({0.62f, 0.58f});
    for (const float y : {-30.0f, 10.0f, 50.0f}) {
        const Vec2 end = hips + Vec2{-100 - y / 3, y + 20};
        const Vec2 start = end + Vec2{-150, 50};
        canvas.Stroke(Path::Line({start, end}),
                      Brush::Linear(start, end, {{0, kWhite.WithAlpha(0)}, {1, kWhite.WithAlpha(0.5f)}}), 6);
    }
    art::Figure(canvas, hips, art::kSoaring, 1.9f, 26);
}

void BuildTitle(Scene& scene) {
    Object& root = UiRoot(scene);
    Bleeding(AddPicture(root, "Backdrop", UiPlace::Fill(), PaintBackdrop).Owner());
    Object& logo = AddPicture(root, "Logo", {kCentre, {0, 20}, {1100, 460}}, PaintLogo).Owner();
    AddPicture(root, "Athlete", {kCentre, {-330, 215}, {460, 320}}, PaintAthlete);
    scene.SetLandmark("title", logo);

    for (int i = 0; i < 3; ++i) {
        const auto ball = [](Canvas& canvas, Rect area) { art::Ball(canvas, area.Centre(), area.width / 2); };
        Object& dot = AddPicture(root, "Loading", {kBottom, {(i - 1) * 44.0f, 76}, {28, 28}}, ball).Owner();
        const float delay = 0.12f * i;
        const std::vector<UiAnimation::Key> hop{
            {delay}, {.time = delay + 0.22f, .offset = {0, 26}}, {delay + 0.44f}, {0.8f}};
        dot.Add<UiAnimation>(hop).loop = true;
    }
}

}  // namespace

void BuildStartScene(Scene& scene) {
    BuildTitle(scene);
    BuildMusic(scene);
    scene.Create("Start-up").Add<LoadNextScene>();
}

void BuildAdvertScene(Scene& scene) {
    BuildTitle(scene);
    BuildHouseAdvert(UiRoot(scene));
    scene.Create("Start-up").Add<EmptyScene2>();
}

}  // namespace content
