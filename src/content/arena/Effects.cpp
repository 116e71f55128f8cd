/*
 * Builds the blast, the glass break and the look of the drawn line. The sprites are not loaded but
 * computed by small functions that turn a point into a colour. A list of layers pairs each
 * sprite's material with its emission settings; the builders make that list once, then give each
 * new effect its own particle systems over the shared materials. Effects are returned switched
 * off, and activating the root plays them.
 */
#include "content/arena/Effects.h"

#include "content/arena/Palette.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"

namespace content {
namespace {

using namespace palette;
using Facing = Emission::Facing;

constexpr float kLineWidth = 3;
constexpr int kSpriteSize = 64;

/// `paint` takes points from -1 to 1 across the sprite.
template <class Paint>
MaterialPtr SpriteMaterial(Blend blend, int order, int size, Paint paint) {
    // Texture coordinates run from 0 to 1, so they are stretched here to put the sprite's centre
    // at (0, 0).
    return MakeMaterial(
        {.texture = GenerateTexture(size, size, [&](Vec2 uv) { return paint(uv * 2.0f - 1.0f); }),
         .shading = Shading::unlit,
         .blend = blend,
         .twoSided = true,
         .order = order});
}

/// A lumpy ball of smoke, lit from above.
Color Puff(Vec2 p) {
    // Each lump is a centre in x and y with its radius in z.
    constexpr Vec3 kLumps[] = {{-0.42f, 0.3f, 0.46f}, {0.12f, 0.46f, 0.48f}, {0.5f, 0.1f, 0.45f},
                               {-0.5f, -0.2f, 0.44f}, {0.3f, -0.42f, 0.46f}, {-0.1f, -0.1f, 0.66f}};
    float shade = 0.8f, cover = 0;
    for (const Vec3& lump : kLumps) {
        const Vec2 within = (p - Vec2{lump}) / lump.z;
        const float inside = 1 - SmoothStep(0.94f, 1, glm::length(within));
        // Later lumps paint over earlier ones, so the large last one is in front. Within a lump
        // the shade falls from 1 near its upper right to 0.76 on the far side.
        shade =
            Lerp(shade, Lerp(1, 0.76f, SmoothStep(0.5f, 1.5f, glm::distance(within, {0.2f, 0.45f}))), inside);
        cover = std::max(cover, inside);
    }
    // The root lifts red above the other two and so warms the shadows: a shade of 0.76 gives a red
    // of 0.87.
    return {std::sqrt(shade), shade, shade, cover};
}

Color Glow(Vec2 p) {
    return kWhite.WithAlpha(1 - SmoothStep(0.1f, 1, glm::length(p)));
}

Color Spark(Vec2 p) {
    return kWhite.WithAlpha(1 - SmoothStep(0.6f, 0.95f, glm::length(p)));
}

Color Wave(Vec2 p) {
    // Opacity climbs slowly from radius 0.6 and drops sharply after 0.95. It is gone by 0.99, so
    // the sprite's square edge does not show.
    const float radius = glm::length(p);
    return kWhite.WithAlpha(std::pow(SmoothStep(0.6f, 0.94f, radius), 2.0f) *
                            (1 - SmoothStep(0.95f, 0.99f, radius)));
}

/// The spiky star of a comic-book bang.
Color Bang(Vec2 p) {
    constexpr int kSpikes = 11;
    // The whole part of `turn` numbers the spike and the fraction runs across it. `spike` is 1 in
    // the middle of that span and 0 at both ends.
    const float turn = (std::atan2(p.y, p.x) / (2 * kPi) + 0.5f) * kSpikes;
    const float spike = 1 - 2 * std::abs(turn - std::floor(turn) - 0.5f);
    // Lengths vary from 0.23 to 0.49 by the spike's number. With the core of 0.48 the longest tip
    // reaches 0.97, just inside the sprite.
    const float length = 0.36f + 0.13f * std::sin(std::floor(turn) * 2.4f);
    // `out` is 1 on the star's outline. Squaring `spike` hollows the sides and sharpens the tips.
    const float out = glm::length(p) / (0.48f + length * spike * spike);
    return Lerp(kWhite, kGold, SmoothStep(0.55f, 0.8f, out)).WithAlpha(1 - SmoothStep(0.96f, 1, out));
}

Color Paper(Vec2 p) {
    return kWhite.WithAlpha(std::abs(p.x) < 0.85f && std::abs(p.y) < 0.45f ? 1 : 0);
}

Color Splinter(Vec2 p) {
    // The smaller of the margins to the two long sides, which meet at y 0.9, and to the slanted
    // base; it is negative outside. The centre has 0.252, so it is opaque and fully tinted.
    const float inside = std::min(0.28f * (0.9f - p.y) - std::abs(p.x), p.y + 0.7f + 0.4f * p.x);
    return Lerp(kWhite, Rgb(0x9fdcff), SmoothStep(0, 0.2f, inside)).WithAlpha(SmoothStep(0, 0.05f, inside));
}

Color Twinkle(Vec2 p) {
    // The sum is 1 at the tips on the axes but also at (0.25, 0.25), which pinches the shape into
    // a four-pointed star.
    return kWhite.WithAlpha(1 - SmoothStep(0.7f, 1, std::sqrt(std::abs(p.x)) + std::sqrt(std::abs(p.y))));
}

// The recipe for one particle system. `name` is a bare pointer, so it needs text that lives as
// long as the layer, as the literals below do.
struct Layer {
    const char* name;
    MaterialPtr material;
    Emission emission;
};

/// Back to front.
std::vector<Layer> ExplosionLayers() {
    // The order numbers repeat the list's order, with sparks and confetti sharing the last. Delay
    // plus life sets how long the effect runs: confetti lasts longest, up to 0.1 + 1.85 = 1.95 s,
    // so raising either breaks the promise of under 2 s.
    const Color smoke = Rgb(0xb8b2d8), clear = kWhite.WithAlpha(0);
    return {
        {"Shock wave",
         SpriteMaterial(Blend::alpha, 1, 2 * kSpriteSize, Wave),
         {.count = 1,
          .life = {0.6f, 0.6f},
          .size = {6, 6},
          .growth = 11,
          .facing = Facing::up,
          .colors = {kWhite, Rgb(0xfff0b8, 0.7f), clear}}},
        {"Smoke",
         SpriteMaterial(Blend::alpha, 2, 2 * kSpriteSize, Puff),
         {.count = 9,
          .delay = {0.08f, 0.2f},
          .life = {1.1f, 1.6f},
          .radius = 3,
          .speed = {22, 40},
          .cone = 85,
          .drag = 4,
          .gravity = -26,
          .size = {4, 6},
          .growth = 2,
          .staysAboveFloor = true,
          .colors = {kOrange, smoke.Shaded(0.7f), smoke, kSteel, kSteel.WithAlpha(0.8f), clear},
          .seed = 5}},
        {"Fire",
         SpriteMaterial(Blend::alpha, 3, 2 * kSpriteSize, Puff),
         {.count = 14,
          .delay = {0, 0.16f},
          .life = {0.45f, 0.7f},
          .radius = 1.5f,
          .speed = {24, 78},
          .cone = 100,
          .drag = 6,
          .gravity = -30,
          .size = {3.6f, 5.6f},
          .growth = 2.2f,
          .staysAboveFloor = true,
          .colors = {Rgb(0xfffbd0), Rgb(0xffe95c), kGold, Rgb(0xffb42c), Rgb(0xff9224), kOrange,
                     kOrange.WithAlpha(0)},
          .palette = {kWhite, Rgb(0xffe0c0), kWhite, Rgb(0xffc0a0)},
          .seed = 3}},
        {"Bang",
         SpriteMaterial(Blend::alpha, 4, 4 * kSpriteSize, Bang),
         {.count = 1,
          .life = {0.17f, 0.17f},
          .size = {10, 10},
          .growth = 3.4f,
          .staysAboveFloor = true,
          .colors = {kWhite, kWhite, kWhite, kWhite, kWhite, clear}}},
        {"Sparks",
         SpriteMaterial(Blend::alpha, 5, kSpriteSize / 2, Spark),
         {.count = 40,
          .life = {0.5f, 1},
          .speed = {60, 150},
          .cone = 95,
          .drag = 3,
          .gravity = 50,
          .size = {0.5f, 0.9f},
          .growth = 0.5f,
          .facing = Facing::velocity,
          .stretch = 0.07f,
          .colors = {kWhite, kGold, kGold, kOrange.WithAlpha(0)}}},
        {"Confetti",
         SpriteMaterial(Blend::alpha, 5, kSpriteSize / 2, Paper),
         {.count = 70,
          .delay = {0.06f, 0.1f},
          .life = {1.3f, 1.85f},
          .speed = {40, 130},
          .cone = 70,
          .drag = 3.5f,
          .gravity = 36,
          .size = {0.8f, 1.4f},
          .spin = {-600, 600},
          .colors = {kWhite, kWhite, kWhite, kWhite, clear},
          .palette = {kOrange, kTeal, kGold, kRed, kWhite},
          .seed = 9}},
    };
}

std::vector<Layer> GlassLayers() {
    // The first entry has a special part: its system goes on the root, which also takes its name.
    // Twinkles start up to 0.8 s late, yet end by 1.25 s, within the splinters' 1.6 s.
    const Color clear = kWhite.WithAlpha(0);
    return {
        {"Glass break",
         SpriteMaterial(Blend::alpha, 3, kSpriteSize, Splinter),
         {.count = 110,
          .life = {1, 1.6f},
          .radius = 4,
          .speed = {10, 48},
          .drag = 1.6f,
          .gravity = 55,
          .size = {0.5f, 1.6f},
          .spin = {-500, 500},
          .colors = {kWhite, kWhite, kWhite, clear}}},
        {"Twinkles",
         SpriteMaterial(Blend::additive, 4, kSpriteSize, Twinkle),
         {.count = 30,
          .delay = {0, 0.8f},
          .life = {0.25f, 0.45f},
          .radius = 11,
          .speed = {2, 8},
          .gravity = 20,
          .size = {2, 4},
          .colors = {clear, kWhite, clear},
          .seed = 2}},
        {"Flash",
         SpriteMaterial(Blend::additive, 4, kSpriteSize, Glow),
         {.count = 1,
          .life = {0.2f, 0.2f},
          .size = {10, 10},
          .growth = 2.2f,
          .colors = {Rgb(0xcfeeff, 0.8f), clear}}},
    };
}

void AddLayer(Effect& effect, Object& object, const Layer& layer) {
    // The object owns the system and the effect only points to it, so the pointers are good only
    // while the object lives. They keep the order of the layers.
    effect.systems.push_back(&object.Add<ParticleSystem>(layer.emission, layer.material));
}

/// White chevrons on a pink band with white edges; it repeats along the line.
Color LinePattern(Vec2 uv) {
    // 0 along the middle of the line and 1 at both edges, which makes the pattern symmetrical.
    const float out = std::abs(uv.x * 2 - 1);
    // The chevron's centre slides from v 0.68 in the middle to about 0.36 at its ends. With its
    // soft edge it stays between 0.22 and 0.82, so it is not cut where the picture repeats.
    const float chevron = 1 - SmoothStep(0.11f, 0.14f, std::abs(uv.y - 0.68f + out * 0.55f));
    // The chevron fades out by 0.58 and the edge begins at 0.76, which leaves a strip of pink
    // between them.
    const float white =
        std::max(SmoothStep(0.76f, 0.82f, out), chevron * (1 - SmoothStep(0.52f, 0.58f, out)));
    return Lerp(Rgb(0xff2f6d, 0.94f), kWhite, white);
}

}  // namespace

Effect BuildExplosion(Scene& scene, float scale) {
    static const std::vector<Layer> layers = ExplosionLayers();
    Effect effect{&scene.Create("Explosion")};
    // Switched off before any system is added, so that the first activation is what starts them.
    effect.root->SetActive(false);
    effect.root->SetLocalScale(Vec3{scale});
    for (const Layer& layer : layers) AddLayer(effect, effect.root->AddChild(layer.name), layer);
    return effect;
}

Effect BuildGlassBreak(Scene& scene) {
    static const std::vector<Layer> layers = GlassLayers();
    Effect effect{&scene.Create(layers.front().name)};
    effect.root->SetActive(false);
    for (const Layer& layer : layers)
        AddLayer(effect, effect.systems.empty() ? *effect.root : effect.root->AddChild(layer.name), layer);
    return effect;
}

MaterialPtr LineMaterial() {
    // One material serves all the lines, so changing it through one of them would change the rest.
    static const MaterialPtr material =
        MakeMaterial({.texture = GenerateTexture(kSpriteSize, kSpriteSize, LinePattern, {.repeat = true}),
                      .shading = Shading::stroke,
                      .blend = Blend::alpha,
                      .twoSided = true,
                      .decal = true,
                      .order = 10});
    return material;
}

void StyleAsDrawnLine(LineRenderer& line) {
    line.material = LineMaterial();
    line.width = kLineWidth;
    line.flat = true;
}

}  // namespace content
