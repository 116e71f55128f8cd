/*
 * Builds the far surroundings around the floor's centre: a gradient dome, a ring of towers inside
 * it, and flat shapes set at nine tenths of the dome's radius, behind the towers. The towers share
 * one repeating window texture, while their tint, light and haze are in the vertex colours. The
 * random generators have fixed seeds, so adding or reordering a draw changes what follows it.
 */
#include "content/arena/Horizon.h"

#include "engine/math/Random.h"

namespace content {
namespace {

constexpr float kGradientTop = 42;  ///< Degrees above the horizon.
constexpr int kTowers = 64;
constexpr float kSkylineRadius = 1500;
constexpr Vec2 kWindowPitch{17, 24};
constexpr int kWindowsPerTile = 16;

TexturePtr Windows(const Skyline& look) {
    Random random{3};
    std::vector<bool> lit;
    for (int i = 0; i < kWindowsPerTile * kWindowsPerTile; ++i) lit.push_back(random.Float() < look.litShare);
    const auto paint = [&](Vec2 uv) {
        const Vec2 cell = uv * static_cast<float>(kWindowsPerTile);
        const Vec2 within = glm::abs(glm::fract(cell) - 0.5f);
        // A pane fills the middle 52% of its cell each way. The wall's 0.5 comes back to 1 once
        // the towers double it, and an unlit pane ends at 0.88.
        if (within.x > 0.26f || within.y > 0.26f) return Color{}.Shaded(0.5f);
        const bool on = lit[static_cast<int>(cell.y) * kWindowsPerTile + static_cast<int>(cell.x)];
        return on ? look.window : Color{}.Shaded(0.44f);
    };
    return GenerateTexture(8 * kWindowsPerTile, 8 * kWindowsPerTile, paint, {.repeat = true});
}

/// Stands on y = 0, with whole windows on its walls.
Shape Block(Vec2 windows, Vec2 firstWindow) {
    const Vec2 size = windows * kWindowPitch;
    Shape block = Box({size.x, size.y, size.x}).Move(kUp * (size.y / 2));
    for (Vertex& vertex : block.vertices) {
        const bool wall = std::abs(vertex.normal.y) < 0.5f;
        // Five windows from number 14 span 14/16 to 19/16, which relies on the texture repeating.
        // A roof gets the corner of a cell, which is plain wall.
        vertex.uv = wall ? (firstWindow + vertex.uv * windows) / static_cast<float>(kWindowsPerTile) : Vec2{};
    }
    return block;
}

}  // namespace

void AddSky(Scenery& scenery, const std::vector<Color>& colors) {
    constexpr int kSides = 20;
    std::vector<std::pair<float, Color>> bands{{-90, colors.front()}};
    // Needs at least two colours, since it divides by one less than their number. Five fall at 0,
    // 10.5, 21, 31.5 and 42 degrees.
    for (std::size_t i = 0; i < colors.size(); ++i)
        bands.emplace_back(kGradientTop * i / (colors.size() - 1), colors[i]);
    bands.emplace_back(90, colors.back());

    const int rows = static_cast<int>(bands.size()) - 1;
    Shape dome = Surface(kSides, rows, [&](Vec2 uv) {
        return Euler(-bands[std::lround(uv.y * rows)].first, uv.x * 360, 0) * kForward * kSkyRadius;
    });
    for (Vertex& vertex : dome.vertices) vertex.color = bands[std::lround(vertex.uv.y * rows)].second;
    scenery.AddSolid(dome.Move(layout::kFloorCentre), {}, Scenery::sky);
}

void AddSkyline(Scenery& scenery, const Skyline& look) {
    Random random{11};
    Shape city;
    for (int i = 0; i < kTowers; ++i) {
        const Vec2 windows{random.Int(5, 9), i % 3 ? random.Int(8, 18) : random.Int(18, 28)};
        const Vec2 first{random.Int(0, kWindowsPerTile), random.Int(0, kWindowsPerTile)};
        Shape tower = Block(windows, first);
        if (i % 2) tower.Add(Block({windows.x - 2, 3}, first).Move(kUp * (windows.y * kWindowPitch.y)));

        // This turn spins the tower about its own axis, so it comes before the move; the next one
        // carries it around the ring, in slots of 5.625 degrees.
        tower.Turn(random.Float(-35, 35), kUp).Move(kForward * (kSkylineRadius + random.Float(0, 300)));
        tower.Turn(360.0f * (i + random.Float(-0.3f, 0.3f)) / kTowers, kUp);
        const Color wall = look.walls[random.Int(0, static_cast<int>(look.walls.size()))];
        for (Vertex& vertex : tower.vertices) {
            // Twice as bright, since the walls of the texture are grey.
            const Color lit = wall.Shaded(0.9f + 0.14f * Dot(vertex.normal, scenery.lighting.toKey));
            // Only the feet, at y = 0, take the haze; interpolation up the wall makes the fade.
            vertex.color = (vertex.position.y > 1 ? lit : Lerp(lit, look.haze, 0.8f)).Shaded(2);
        }
        city.Add(tower);
    }
    scenery.AddSolid(city.Move(layout::kFloorCentre), Windows(look), Scenery::horizon);
}

Shape InSky(Shape flat, float heading, float elevation) {
    return flat.Move(kForward * (kSkyRadius * 0.9f))
        .Turn(Euler(-elevation, heading, 0))
        .Move(layout::kFloorCentre);
}

}  // namespace content
