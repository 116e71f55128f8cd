#include "engine/math/Shapes.h"

namespace engine {

bool Bounds::Intersects(const Bounds& other) const {
    return glm::all(glm::lessThanEqual(glm::abs(center - other.center), extents + other.extents));
}

void Bounds::Encapsulate(const Bounds& other) {
    *this = FromCorners(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    Bounds moved{Vec3{matrix * Vec4{center, 1}}, {}};
    for (int axis = 0; axis < 3; ++axis) moved.extents += glm::abs(Vec3{matrix[axis]}) * extents[axis];
    return moved;
}

}  // namespace engine
