/*
 * Builds two decorations for the fairground: strings of flags between striped poles, and a striped
 * tent. Each shape is modelled once around its own origin and turned into a static mesh on the
 * first build, which later sites share. The bunting gets no solid here, while the tent gets two
 * bouncy ones.
 */
#include "content/arena/Scenery.h"
#include "content/targets/Attractions.h"
#include "engine/render/Renderer.h"

namespace content {
namespace {

using namespace palette;

constexpr float kPoleHeight = 40, kSpan = 80, kSag = 9;
constexpr float kTentRadius = 19, kTentWall = 17, kTentTop = 36;

Shape Bunting() {
    constexpr int kFlags = 12;
    constexpr Color kColours[] = {kRed, kGold, kTeal, kWhite, kOrange, Rgb(0xff5fc8)};
    // The string hangs at 40 at both ends and at 40 - 4 * 9 / 4 = 31 in the middle.
    const auto onString = [](float flag) {
        const float t = flag / kFlags;
        return Vec3{t * kSpan, kPoleHeight - 4 * kSag * t * (1 - t), 0};
    };
    Shape flags;
    for (int i = 0; i < kFlags; ++i) {
        const Vec2 left{onString(i)}, right{onString(i + 1)};
        flags.Add(Polygon({left, (left + right) / 2.0f - Vec2{0, 7}, right})
                      .Paint(kColours[i % std::size(kColours)]));
    }
    // The second span runs to -kSpan, which puts the middle pole at the origin.
    flags.AddBackFaces().Repeat(2, kRight * -kSpan);
    return flags.Add(StripedPole(kPoleHeight, 0.9f, kRed).Move(kRight * -kSpan).Repeat(3, kRight * kSpan));
}

Shape Tent() {
    constexpr int kPanels = 16;
    constexpr float kEaves = kTentRadius + 2;
    Shape tent = Lathe({{kTentRadius, 0}, {kTentRadius - 1, kTentWall}}, kPanels);
    tent.Add(Lathe({{kEaves, kTentWall}, {kEaves * 0.45f, kTentWall + 8}, {0, kTentTop}}, kPanels));
    // Painted before the trim is added, since the wedges colour all that the shape holds so far.
    PaintWedges(tent, kPanels, kWhite, kRed);
    tent.Add(Polygon({{-4.1f, 0}, {-3, -3}, {0, -4}, {3, -3}, {4.1f, 0}})
                 .Move({0, kTentWall + 0.2f, -kEaves + 0.3f})
                 .Turn(180.0f / kPanels, kUp)
                 .Paint(kGold)
                 .RepeatAround(kPanels));
    tent.Add(Polygon({{-6, 0}, {0, kTentWall - 3}, {6, 0}}).Move({0, 0, -kTentRadius - 0.1f}).Paint(kInk));
    tent.Add(Rod(kUp * (kTentTop - 1), kUp * (kTentTop + 8), 0.35f, 4).Paint(kGold));
    return tent.Add(Polygon({{0, 3}, {9, 5.5f}, {0, 8}}).Move(kUp * kTentTop).Paint(kTeal).AddBackFaces());
}

}  // namespace

void BuildBunting(const Site& site) {
    static const MeshPtr mesh = Bunting().ToMesh();
    AddShadowless(site.root, mesh);
}

void BuildTent(const Site& site) {
    static const MeshPtr mesh = Tent().ToMesh();
    site.root.Add<MeshRenderer>(mesh);
    const Vec3 size{1.55f * kTentRadius, kTentWall + 6, 1.55f * kTentRadius};
    // Two boxes 29.45 wide, an eighth of a turn apart, stand in for the round wall. Their corners
    // reach 20.8 from the middle, just under the eaves' 21.
    for (const float turn : {0.0f, 45.0f})
        AddSolid(site.root, kUp * (size.y / 2), size, AngleAxis(turn, kUp)).bounciness = 0.7f;
}

}  // namespace content
