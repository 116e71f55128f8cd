#pragma once

#include <vector>

#include "content/World.h"

namespace content {

/// A piece of the broken backboard.
struct Shard {
    Object* object;  ///< At the piece's centre.
    Vec3 size;       ///< Of a box that fits it.
};

/// A box that a solid part of the hoop fills, for its collider.
struct HoopBlock {
    Object* parent;
    Vec3 localCentre;
    Vec3 size;
    Quat localRotation;
};

/// The hoop's objects. At rest none is turned or scaled, so local offsets are world offsets, and a negative
/// turn about x dips the rim or the arm toward the court.
struct Hoop {
    static constexpr Vec3 kBoardSize{18, 10.5f, 0.4f};
    static constexpr Vec3 kBoardCentre{world::kRimCentre.x, world::kRimCentre.y + 3.75f,
                                       world::kBackboardZ + kBoardSize.z / 2};
    static constexpr float kRimTubeRadius = 0.2f;
    static constexpr float kNetLength = 4.6f;

    Object* root = nullptr;      ///< The padded base, on the floor behind the baseline.
    Object* goalArm = nullptr;   ///< Pivots at the top of the post; carries both boards and the rim.
    Object* rimPivot = nullptr;  ///< At rim height on the face of the board.
    Object* rim = nullptr;       ///< Child of the pivot, at the ring's centre.
    Object* net = nullptr;
    Object* board = nullptr;        ///< The intact glass, at its centre.
    Object* brokenBoard = nullptr;  ///< Inactive; in the same place, and the parent of the shards.
    std::vector<Shard> shards;
    std::vector<HoopBlock> blocks;  ///< Base, post and arm.

    Object* glassBreak = nullptr;  ///< An inactive root that carries the first of the systems.
    std::vector<ParticleSystem*> glassBreakSystems;
};

Hoop BuildHoop(Scene& scene);

/// Makes the net give way to this ball.
void LetNetFeel(const Hoop& hoop, Transform& ball);

}  // namespace content
