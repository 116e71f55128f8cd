#pragma once

#include <array>

#include "content/Content.h"
#include "engine/render/Renderer.h"

namespace content {

/// The net under its object, the ring. It swings when the ring moves and gives way to the ball, but is only
/// a picture: nothing in the game feels it.
class Net : public Renderer {
public:
    Net();

    Transform* ball = nullptr;

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) const override;
    void OnEnable() override;
    void OnSolve() override;

private:
    static constexpr int kAround = 12;
    static constexpr int kLevels = 6;

    struct Knot {
        Vec3 position, velocity;
    };

    /// Where a knot hangs when nothing disturbs it.
    Vec3 RestPosition(int level, int index) const;
    /// Each knot below the ring is tied to this one and the next, of the level above.
    static int FirstAbove(int level, int index) { return (index + (level % 2 ? 0 : kAround - 1)) % kAround; }
    void GiveWayToBall(Knot& knot, Vec3 ballVelocity) const;

    std::array<std::array<Knot, kAround>, kLevels> knots_;
    Vec3 lastBallPosition_;
};

}  // namespace content
