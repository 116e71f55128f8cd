/*
 * Copies the chosen scenery's light into the scene and hangs a renderer for each piece on a single
 * object, sharing the piece's mesh and material. Any venue but the arena gets the park.
 */
#include "content/arena/Venue.h"

#include "content/arena/Scenery.h"
#include "engine/render/Renderer.h"

namespace content {

void BuildVenue(Scene& scene, world::Venue venue) {
    const Scenery& scenery = venue == world::Venue::arena ? ArenaScenery() : ParkScenery();
    scene.System<Lighting>() = scenery.lighting;

    Object& root = scene.Create("Scenery");
    for (const Scenery::Piece& piece : scenery.pieces) {
        auto& renderer = root.Add<MeshRenderer>(piece.mesh, piece.material);
        renderer.castsShadow = false;
        renderer.alwaysReflected = piece.reflected;
    }
}

}  // namespace content
