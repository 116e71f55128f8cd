#pragma once

#include <functional>
#include <vector>

#include "content/athlete/Skeleton.h"
#include "engine/modelling/Shape.h"

/// The tools that the athlete is modelled with, in metres from its root and in the skeleton's rest pose.
/// Limbs are made for the right side and mirrored.
namespace content::sculpt {

/// A level slice through a body part.
struct Section {
    float y = 0;
    float halfWidth = 0;
    float halfDepth = 0;
    float z = 0;           ///< Of its centre.
    float squareness = 2;  ///< 2 is an ellipse; more fills out the corners.
};

/// A smooth, upright form through sections listed from the bottom up.
class Form {
public:
    /// `steps` rings are made from each section to the next.
    Form(const std::vector<Section>& sections, int steps);

    Shape Skin(int sides) const;
    /// Lays a flat shape on the form's front (`side` 1) or back (-1), `lift` above the surface, so that it
    /// reads correctly from that side.
    Shape Wrap(Shape flat, float side, float lift) const;
    /// The point of the front surface at x, y.
    Vec3 Front(float x, float y) const { return OnSurface(x, y, 1); }

private:
    Vec3 OnSurface(float x, float y, float side) const;

    std::vector<Section> rings_;
};

/// Below 0 inside a region and above 0 outside it, roughly by the distance to its border.
using Region = std::function<float(Vec3)>;

Region Between(float lowY, float highY);
/// What lies inside the region, cut cleanly along its border.
Shape Cut(const Shape& shape, const Region& region);
/// Gives the region a colour of its own, with a crisp border, that recolouring leaves alone.
Shape Trim(const Shape& shape, const Region& region, Color color);
/// Moves the surface outward by `amount(position)`.
Shape Inflate(Shape shape, const std::function<float(Vec3)>& amount);
/// An egg of those radii in a fixed colour.
Shape Bead(Vec3 centre, Vec3 radii, Color color, int sides = 10);

/// Ties every vertex to one bone.
Shape Attach(Shape shape, Bone bone);
/// Hands `share(position)` of each vertex over to `bone`.
void Share(Shape& shape, Bone bone, const std::function<float(Vec3)>& share);
/// The same for a joint: none of it at height `fromY`, all of it at `toY`.
void Joint(Shape& shape, Bone bone, float fromY, float toY);
/// The right-hand piece together with its mirror image, tied to the left bones.
Shape BothSides(const Shape& right);

}  // namespace content::sculpt
