#pragma once

#include <vector>

#include "content/World.h"
#include "engine/render/Material.h"

namespace content {

/// An inactive root object that plays from its beginning each time it is activated, for under 2 s.
struct Effect {
    Object* root = nullptr;
    std::vector<ParticleSystem*> systems;
};

/// The systems are on children of the root. At `scale` 1 it is the ball's blast.
Effect BuildExplosion(Scene& scene, float scale = 1);
/// The first system is on the root itself.
Effect BuildGlassBreak(Scene& scene);

/// The material of the line that the player draws.
MaterialPtr LineMaterial();
/// Gives a line the width and material of one drawn on the floor.
void StyleAsDrawnLine(LineRenderer& line);

}  // namespace content
