#pragma once

#include <functional>
#include <vector>

#include "engine/modelling/Shape.h"

/// The shapes that models start from. They are white, centred on the origin unless their points say
/// otherwise, and round ones stand along y. Triangles are what a frame costs: keep `sides` low on small
/// things.
namespace engine {

Shape Box(Vec3 size);
/// A box with softly shaded, cut edges (44 triangles).
Shape BevelledBox(Vec3 size, float bevel);
/// A box with truly round edges, for cushions and pads (204 triangles).
Shape RoundedBox(Vec3 size, float radius);
/// A square-cut bar between two points; `section` is its width and its height.
Shape Beam(Vec3 from, Vec3 to, Vec2 section, float bevel = 0);

/// u runs around it and v from the bottom to the top.
Shape Sphere(float radius, int sides = 16);
Shape Cylinder(float radius, float height, int sides = 16, float bevel = 0);
/// Stands on y = 0.
Shape Cone(float radius, float height, int sides = 16);
/// `height` includes the round ends.
Shape Capsule(float radius, float height, int sides = 12);
/// Lies level.
Shape Torus(float radius, float tubeRadius, int sides = 24, int tubeSides = 8);
/// A cylinder between two points.
Shape Rod(Vec3 from, Vec3 to, float radius, int sides = 8);

/// Spins a profile of (radius, height) points around y. Listed from the bottom up, it faces outward; start or
/// end at radius 0 to close it. Corners sharper than `creaseDegrees` stay crisp.
Shape Lathe(const std::vector<Vec2>& profile, int sides = 16, float creaseDegrees = 50);
/// A pipe along a path, with closed ends; a path that ends where it starts makes a loop.
Shape Tube(const std::vector<Vec3>& path, float radius, int sides = 8);
/// A smooth skin over rings of equally many points. A capped one faces outward whichever way its rings run;
/// an open one does when rings stacked upward run from +x toward +z.
Shape Loft(const std::vector<std::vector<Vec3>>& rings, bool capped = true);
/// A smooth sheet of `columns` by `rows` cells through `at(uv)`. With u to the right and v up it faces the
/// viewer.
Shape Surface(int columns, int rows, const std::function<Vec3(Vec2 uv)>& at);

// Flat shapes lie in the xy plane and face -z, so they read correctly to a viewer looking along +z.
// Their uvs span their bounds. Turn them 90 degrees about x to lay them on the floor.
Shape Quad(Vec2 size);
/// Corners in the order bottom left, top left, top right, bottom right, as seen from the front.
Shape Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d);
Shape Disc(float radius, int sides = 24);
/// Any outline that does not cross itself.
Shape Polygon(const std::vector<Vec2>& outline);
/// The same with thickness along z.
Shape Extrude(const std::vector<Vec2>& outline, float depth);
/// A band along a path for `Shading::stroke`; a path that ends where it starts makes a loop.
Shape Stroke(const std::vector<Vec2>& path, float width);

// Outlines and paths
/// `segments` + 1 points; angles run from +x toward +y.
std::vector<Vec2> Arc(Vec2 centre, float radius, float fromDegrees, float toDegrees, int segments);
std::vector<Vec2> RoundedRectangle(Vec2 size, float radius, int cornerSegments = 4);
std::vector<Vec2> Star(int points, float outerRadius, float innerRadius);
/// A level ellipse, for `Loft`.
std::vector<Vec3> Ring(Vec3 centre, float radiusX, float radiusZ, int sides = 12);
/// The path with each inner corner bent round, for `Tube`.
std::vector<Vec3> RoundCorners(const std::vector<Vec3>& path, float radius, int segments = 3);

}  // namespace engine
