#pragma once

#include <functional>
#include <vector>

#include "content/arena/Layout.h"
#include "content/arena/Palette.h"
#include "engine/modelling/Primitives.h"
#include "engine/render/Lighting.h"
#include "engine/render/Material.h"

namespace content {

/// The unmoving look of a venue, in world space. It fills most of the screen, so it is all drawn unlit, with
/// its light baked into the vertex colours.
struct Scenery {
    struct Piece {
        MeshPtr mesh;
        MaterialPtr material;
        bool reflected = false;
    };

    /// The ground and the sky come late, so that what hides them has been drawn and their pixels are skipped.
    enum Order { standing, ground, horizon, sky };

    Piece& AddSolid(const Shape& shape, TexturePtr texture = {}, Order order = standing);
    void AddGlow(const Shape& shape, TexturePtr texture = {});
    void AddSeeThrough(const Shape& shape, TexturePtr texture = {});
    /// Paint on the floor, over the paint added before it.
    void AddPaint(const Shape& shape, TexturePtr texture = {});
    /// The same for shapes made by `Stroke`.
    void AddLines(const Shape& shape);

    Lighting lighting;
    std::vector<Piece> pieces;

private:
    Piece& Add(const Shape& shape, Material material);
};

const Scenery& ArenaScenery();
const Scenery& ParkScenery();

/// Multiplies a shape's colours by the light at each vertex.
Shape InLight(Shape shape, const std::function<Color(Vec3)>& light);
/// Lays a flat shape on the floor: its y becomes z.
Shape Laid(Shape flat);
/// A level sheet between two corners (x, z), in cells small enough to carry baked light.
Shape GroundSheet(Vec2 min, Vec2 max, float cell);
/// Level sheets that fill what lies between an outer and an inner rectangle.
Shape GroundFrame(Vec2 outerMin, Vec2 outerMax, Vec2 innerMin, Vec2 innerMax, float cell);
/// An upright sheet that faces -z.
Shape Panel(float left, float right, float bottom, float top, float z);

}  // namespace content
