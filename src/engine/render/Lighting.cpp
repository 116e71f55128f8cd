/*
 * Adds a fill blended by the normal's height to a wrapped key light that fades out at a dot
 * product of -0.25.
 */
#include "engine/render/Lighting.h"

namespace engine {

Color Lighting::On(Vec3 normal) const {
    const Color fill = Lerp(ground, sky, normal.y * 0.5f + 0.5f);
    const float lit = Clamp01((Dot(normal, toKey) + kKeyWrap) / (1 + kKeyWrap));
    return {fill.r + key.r * lit, fill.g + key.g * lit, fill.b + key.b * lit};
}

}  // namespace engine
