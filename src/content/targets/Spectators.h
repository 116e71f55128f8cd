#pragma once

#include <array>

#include "content/Content.h"
#include "engine/render/Renderer.h"

namespace content {

/// The spectators' picture: a column for each person, and a row for each stance from the bottom up.
namespace portraits {

enum Stance { sitting, gasping, standing, cheering, kStances };
inline constexpr int kPeople = 20;
/// What one cell covers in the world, from the tread up.
inline constexpr Vec2 kCellSize{8, 18};
/// How much of its cell's height a stance fills.
inline constexpr float kFilled[kStances] = {0.72f, 0.72f, 0.88f, 1};

TexturePtr Paint();

/// Where a person lies across its cell, as shares of the cell's width, in the lower and the upper half of the
/// height that its stance fills. Drawing no more than that leaves out most of the clear pixels.
struct Span {
    float left = 0, right = 1;
};
using Outline = std::array<Span, 2>;
using Outlines = std::array<std::array<Outline, kPeople>, kStances>;

/// Measured on the picture that `Paint` made.
Outlines Measure(const Texture& picture);

}  // namespace portraits

struct Spectator {
    Vec3 feet;
    int person;
    float phase;  ///< 0..1: no two move in step.
    Color light;
};

/// Some rows of one side of the stands.
struct Tier {
    std::vector<std::vector<Spectator>> rows;  ///< The back row first, each from end to end.
    Bounds bounds;
};

/// In the order that `FlopCollider::crowd` wants.
enum class Mood { seated, startled, standing, wild };

/// Draws a tier's people as pictures that turn to the camera, all in one batch. They move by the clock alone,
/// so they cost nothing in a frame that is not drawn.
class Spectators : public Renderer {
public:
    /// They duck out of the way of `faller`. `look` shows the picture that `outlines` were measured on.
    Spectators(const Tier& tier, Mood mood, MaterialPtr look, const portraits::Outlines& outlines,
               const Transform& faller);

    Bounds WorldBounds() const override { return tier_.bounds; }
    void Submit(DrawList& list) const override;

private:
    void Draw(const Spectator& spectator, DrawList& list) const;

    const Tier& tier_;
    Mood mood_;
    const portraits::Outlines& outlines_;
    const Transform& faller_;
};

}  // namespace content
